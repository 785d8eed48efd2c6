#pragma once

// Where a test finds the source tree (its golden files and designs) and the stage's bin folder (the
// applets, the stand-ins, the built designs): KORV_TEST_SOURCE_DIR and KORV_TEST_BIN_DIR when set, as
// CTest sets them, else the folders of the build that made the test, so that a test executable
// started by hand (from stage/bin, with --gtest_filter) finds them as well.

#include <string>

namespace korv::testing {

std::string testSourceFolder();
std::string testStageBinFolder();

}  // namespace korv::testing
