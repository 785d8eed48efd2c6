#pragma once

// A live applet instance on the simulated board for the fuzz targets that drive the exports; each
// input goes through every tested applet in turn.

#include <cstdio>
#include <cstdlib>

#include "sim/control/SimControl.h"
#include "tests/support/AppletLibrary.h"
#include "tests/support/AppletList.h"

namespace korv::fuzz {

// The applet loaded once; each call of start() opens a fresh instance on a freshly reset board, so
// an input's outcome does not depend on the inputs before it.
class LiveApplet {
public:
    static const testing::AppletExports* exports(const testing::TestedApplet& applet) {
        // Each instance loads and unloads the runtime library; holding it here keeps its code (and
        // the coverage counters the fuzzing engine clears between inputs) mapped for the process.
        static const bool runtimeHeld = os::loadLibraryByName("grabkit5").module != nullptr;
        return runtimeHeld ? testing::loadApplet(applet.fileName) : nullptr;
    }

    explicit LiveApplet(const testing::TestedApplet& applet) {
        api = exports(applet);
        if (api == nullptr) {
            std::fprintf(stderr, "cannot load %s\n", applet.fileName);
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

    const testing::AppletExports* api = nullptr;
    testing::Instance instance = nullptr;
    testing::Cell cell() { return &instance; }

private:
    int board = 0;
};

}  // namespace korv::fuzz
