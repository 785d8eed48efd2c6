#pragma once

// The applets the applet-level tests, fuzz targets and benchmarks run over: KORV_APPLETS in
// cmake/KorvApplets.cmake, those that are built. Each is loaded by path from the stage folder.

#include <span>

namespace korv::testing {

struct TestedApplet {
    const char* name;      // the applet's fixed name, such as "mosaikframe"
    const char* fileName;  // its library file in the stage folder
};

std::span<const TestedApplet> testedApplets();

}  // namespace korv::testing
