#pragma once

// The golden files of the applets, in tests/golden/ of the source tree: what a fresh instance of each
// applet writes (<applet>-fresh.tcf) and the counts its tables are built to (<applet>-counts.txt).

#include <string>

#include "tests/support/TestFolders.h"

namespace korv::testing {

// The path of the golden file of that name.
inline std::string goldenFilePath(const std::string& name) {
    return testSourceFolder() + "/tests/golden/" + name;
}

}  // namespace korv::testing
