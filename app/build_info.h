#pragma once
// Which build this is: the release version and the commit it was built from. The --version
// output, the window title and the first line of the log all say it, so a report or a
// screenshot tells which game it came from.
#include <string>

namespace hp::app {

/// The release version, e.g. "0.1.0".
std::string buildVersion();
/// The abbreviated commit, with "-dirty" when built from changed files; "unknown" when the
/// sources came without their history.
std::string buildCommit();
/// "Halfpipe 0.1.0 (commit 1a2b3c4d5e6f)".
std::string versionLine();

}  // namespace hp::app
