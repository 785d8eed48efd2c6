#pragma once

// Live applet instances on the simulated board for the fuzz targets that drive the exports; each input
// goes through every tested applet in turn. An instance is started once per process, on the first
// input, and reset after each input, so that an input's outcome does not depend on the inputs before
// it: an input that may have changed the instance gets a fresh instance on a freshly powered board.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/support/AppletLibrary.h"
#include "tests/support/AppletList.h"
#include "tests/support/ParameterAnswers.h"

namespace korv::fuzz {

class LiveApplet {
public:
    // Every tested applet, started; the caller resets each after its input.
    static std::vector<std::unique_ptr<LiveApplet>>& all() {
        static std::vector<std::unique_ptr<LiveApplet>> applets = startAll();
        return applets;
    }

    LiveApplet(const LiveApplet&) = delete;
    LiveApplet& operator=(const LiveApplet&) = delete;
    ~LiveApplet() { api->freeGrabber(&instance); }

    testing::Cell cell() { return &instance; }

    // Runs a call that may change the instance. One refused before it reached the runtime changed
    // nothing (a refusal leaves every parameter as it was; the fault sweep holds the applets to that);
    // any other makes the next reset start the instance anew. Reads never change the instance.
    template <typename Call>
    int change(Call call) {
        const std::uint32_t accesses = korvSimAccessCount(&board);
        const int result = call();
        changed = changed || result == 0 || korvSimAccessCount(&board) != accesses;
        return result;
    }

    void reset() {
        if (changed) {
            api->freeGrabber(&instance);
            korvSimResetBoard(&board);
            start();
            return;
        }
        // The replay of the corpus (KORV_FUZZ_CHECK_RESET set) checks that an unchanged instance answers
        // every parameter as it did fresh.
        if (checkResets() && testing::readAnswers(*api, &instance, parameters) != fresh) {
            fail(std::string(name) +
                 ": an input left the instance changed although no call of it changed anything");
        }
    }

    const testing::AppletExports* api = nullptr;
    const char* name = nullptr;

private:
    static std::vector<std::unique_ptr<LiveApplet>> startAll() {
        // Each instance loads and unloads the runtime library; holding it here keeps its code (and the
        // coverage counters the fuzzing engine clears between inputs) mapped for the process.
        static const bool runtimeHeld = os::loadLibraryByName("grabkit5").module != nullptr;
        if (!runtimeHeld) fail("cannot load the runtime library");
        korvSimResetAll();
        // Only the first start of each applet parses its design image; the targets read no write log.
        korvSimKeepParsedDesignImages(1);
        korvSimKeepWriteLog(0);
        std::vector<std::unique_ptr<LiveApplet>> applets;
        for (const testing::TestedApplet& tested : testing::testedApplets())
            applets.push_back(std::unique_ptr<LiveApplet>(new LiveApplet(tested)));
        return applets;
    }

    static bool checkResets() {
        static const bool check = std::getenv("KORV_FUZZ_CHECK_RESET") != nullptr;
        return check;
    }

    explicit LiveApplet(const testing::TestedApplet& applet) : name(applet.name) {
        api = testing::loadApplet(applet.fileName);
        if (api == nullptr) fail(std::string("cannot load ") + applet.fileName);
        start();
        if (checkResets()) {
            // From a second instance: the checked one is not asked for its tree, as a fresh one is not.
            testing::Instance probe = api->stdEntry(&probeBoard, &probeError, 0);
            if (probe == nullptr) fail(std::string(name) + ": cannot start a second instance");
            parameters = testing::describedParameters(*api, &probe);
            api->freeGrabber(&probe);
            fresh = testing::readAnswers(*api, &instance, parameters);
        }
    }

    void start() {
        int error = 0;
        instance = api->stdEntry(&board, &error, 0);
        if (instance == nullptr) fail(std::string(name) + ": Std_entry failed: " + std::to_string(error));
        changed = false;
    }

    [[noreturn]] static void fail(const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        std::abort();
    }

    int board = 0;
    int probeBoard = 0;
    int probeError = 0;
    testing::Instance instance = nullptr;
    bool changed = false;
    std::vector<testing::DescribedParameter> parameters;
    testing::ParameterAnswers fresh;
};

}  // namespace korv::fuzz
