#pragma once

// A started mosaikframe instance for the robustness tests: the library loaded once by path, the
// instance opened on its own simulated board and freed with the object.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/robustness/support/AppletLibrary.h"

namespace korv::robustness {

inline const AppletExports& mosaikframe() {
    static const AppletExports* exports = loadApplet(MOSAIKFRAME_FILE_NAME);
    if (exports == nullptr) {
        ADD_FAILURE() << "cannot load " << MOSAIKFRAME_FILE_NAME;
        std::abort();
    }
    return *exports;
}

class LiveInstance {
public:
    explicit LiveInstance(int flags = 0) { instance = mosaikframe().stdEntry(&board, &error, flags); }
    ~LiveInstance() {
        if (instance != nullptr) {
            mosaikframe().freeGrabber(&instance);
        }
    }
    LiveInstance(const LiveInstance&) = delete;
    LiveInstance& operator=(const LiveInstance&) = delete;

    bool started() const { return instance != nullptr; }
    Cell cell() { return &instance; }
    void* boardHandle() { return &board; }
    int startError() const { return error; }

private:
    int board = 0;
    int error = 0;
    Instance instance = nullptr;
};

}  // namespace korv::robustness
