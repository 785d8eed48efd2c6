#include "tests/support/TestFolders.h"

#include <cstdlib>

namespace korv::testing {

namespace {

std::string environmentOr(const char* name, const char* builtIn) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : builtIn;
}

}  // namespace

// The build defines both defaults (korv_test_folders in cmake/KorvBuild.cmake).
std::string testSourceFolder() {
    return environmentOr("KORV_TEST_SOURCE_DIR", KORV_BUILD_SOURCE_DIR);
}

std::string testStageBinFolder() {
    return environmentOr("KORV_TEST_BIN_DIR", KORV_BUILD_STAGE_BIN_DIR);
}

}  // namespace korv::testing
