/*
 * Maps the ad service's result and error enums to fixed strings. No switch has a default case, so
 * a compiler that warns about unhandled enumerators can point out a newly added one; the return
 * after the switch covers a value outside the enum. The views refer to string literals, so callers
 * may keep them for the whole run.
 */
#include "engine/services/ad_network.h"

namespace hp {

std::string_view toString(ShowResult result) {
  switch (result) {
    case ShowResult::Failed: return "Failed";
    case ShowResult::Skipped: return "Skipped";
    case ShowResult::Finished: return "Finished";
  }
  return "Failed";
}

std::string_view toString(AdInitError error) {
  switch (error) {
    case AdInitError::Unknown: return "UNKNOWN";
    case AdInitError::InternalError: return "INTERNAL_ERROR";
    case AdInitError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdInitError::AdBlockerDetected: return "AD_BLOCKER_DETECTED";
  }
  return "UNKNOWN";
}

std::string_view toString(AdLoadError error) {
  switch (error) {
    case AdLoadError::Unknown: return "UNKNOWN";
    case AdLoadError::InitializeFailed: return "INITIALIZE_FAILED";
    // The text follows the other enums' INTERNAL_ERROR, not this enumerator's shorter name.
    case AdLoadError::Internal: return "INTERNAL_ERROR";
    case AdLoadError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdLoadError::NoFill: return "NO_FILL";
    case AdLoadError::Timeout: return "TIMEOUT";
  }
  return "UNKNOWN";
}

std::string_view toString(AdShowError error) {
  switch (error) {
    case AdShowError::NotInitialized: return "NOT_INITIALIZED";
    case AdShowError::NotReady: return "NOT_READY";
    case AdShowError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
    case AdShowError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdShowError::NoConnection: return "NO_CONNECTION";
    case AdShowError::AlreadyShowing: return "ALREADY_SHOWING";
    case AdShowError::InternalError: return "INTERNAL_ERROR";
  }
  // This enum has no Unknown member, so an out-of-range value reads as an internal error.
  return "INTERNAL_ERROR";
}

}  // namespace hp
