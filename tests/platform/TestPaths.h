#pragma once

#include <filesystem>

#include "tests/support/TestFolders.h"

// The stage's bin/ (tests run there).
inline std::filesystem::path testBinDir() {
    return korv::testing::testStageBinFolder();
}
