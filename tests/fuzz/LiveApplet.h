#pragma once

// A live mosaikframe instance on the simulated board for the fuzz targets that drive the exports.

#include <cstdio>
#include <cstdlib>

#include "sim/control/SimControl.h"
#include "tests/robustness/support/AppletLibrary.h"

namespace korv::fuzz {

// The applet loaded once; each call of start() opens a fresh instance on a freshly reset board, so
// an input's outcome does not depend on the inputs before it.
class LiveApplet {
public:
    static const robustness::AppletExports* exports() {
        // Each instance loads and unloads the runtime library; holding it here keeps its code (and
        // the coverage counters the fuzzing engine clears between inputs) mapped for the process.
        static const bool runtimeHeld = os::loadLibraryByName("grabkit5").module != nullptr;
        return runtimeHeld ? robustness::loadApplet(MOSAIKFRAME_FILE_NAME) : nullptr;
    }

    LiveApplet() {
        api = exports();
        if (api == nullptr) {
            std::fprintf(stderr, "cannot load %s\n", MOSAIKFRAME_FILE_NAME);
            std::abort();
        }
        korvSimResetAll();
        int error = 0;
        instance = api->stdEntry(&board, &error, 0);
        if (instance == nullptr) {
            std::fprintf(stderr, "Std_entry failed: %d\n", error);
            std::abort();
        }
    }
    ~LiveApplet() {
        if (instance != nullptr) {
            api->freeGrabber(&instance);
        }
    }
    LiveApplet(const LiveApplet&) = delete;
    LiveApplet& operator=(const LiveApplet&) = delete;

    const robustness::AppletExports* api = nullptr;
    robustness::Instance instance = nullptr;
    robustness::Cell cell() { return &instance; }

private:
    int board = 0;
};

}  // namespace korv::fuzz
