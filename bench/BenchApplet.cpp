#include "bench/BenchApplet.h"

#include <cstdio>
#include <cstdlib>

#include "sim/control/SimControl.h"

namespace korv::bench {

const robustness::AppletExports& applet() {
    static const robustness::AppletExports* exports = robustness::loadApplet(MOSAIKFRAME_FILE_NAME);
    if (exports == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", MOSAIKFRAME_FILE_NAME);
        std::abort();
    }
    return *exports;
}

Session::Session(int flags) {
    int error = 0;
    instance = applet().stdEntry(&board, &error, flags);
    if (instance == nullptr) {
        std::fprintf(stderr, "Std_entry failed: %d\n", error);
        std::abort();
    }
}

Session::~Session() {
    applet().freeGrabber(&instance);
}

void clearWriteLog(benchmark::State& state, void* board) {
    state.PauseTiming();
    korvSimClearWriteLog(board);
    state.ResumeTiming();
}

Session& sharedSession() {
    static Session session;
    return session;
}

}  // namespace korv::bench
