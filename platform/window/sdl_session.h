#pragma once
// SDL for the desktop game, from construction to destruction: its event system, and game
// controllers where they can be had (without them the game still runs, with a warning). Open
// the window inside its lifetime.
#include <string>

namespace hp::platform {

class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  /// False when SDL could not start; `error` says why.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  std::string error_;
};

}  // namespace hp::platform
