/*
 * Hands out the build's version and commit values as strings and joins the two into one line.
 */
#include "app/build_info.h"

#include "app/build_info_values.h"

namespace hp::app {

std::string buildVersion() { return HALFPIPE_VERSION; }

std::string buildCommit() { return HALFPIPE_COMMIT; }

std::string versionLine() { return "Halfpipe " + buildVersion() + " (commit " + buildCommit() + ")"; }

}  // namespace hp::app
