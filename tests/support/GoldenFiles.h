#pragma once

// The golden files of the applets, in tests/golden/ of the source tree: what a fresh instance of each
// applet writes (<applet>-fresh.tcf) and the counts its tables are built to (<applet>-counts.txt).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace korv::testing {

// The path of the golden file of that name; the test fails when the tests were started without
// their source folder.
inline std::string goldenFilePath(const std::string& name) {
    const char* source = std::getenv("KORV_TEST_SOURCE_DIR");
    EXPECT_NE(source, nullptr) << "KORV_TEST_SOURCE_DIR is not set";
    return std::string(source ? source : ".") + "/tests/golden/" + name;
}

}  // namespace korv::testing
