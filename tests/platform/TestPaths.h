#pragma once

#include <cstdlib>
#include <filesystem>

// The stage's bin/ (tests run there); the working directory when run by hand.
inline std::filesystem::path testBinDir() {
    const char* dir = std::getenv("KORV_TEST_BIN_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}
