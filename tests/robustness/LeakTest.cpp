// Thousands of starts and frees, with and without defaults, with direct register access, with
// handed-out texts never handed back and with failing starts: the heap returns to its level after
// warm-up (process-wide caches fill during the warm-up) and the simulated board sees every runtime
// handle and design released. LeakSanitizer checks what is left at exit.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>

#include "base/TypedAccess.h"
#include "generated/common/SdkParameterIds.h"
#include "sim/control/SimControl.h"
#include "sim/tracehub/TracehubControl.h"
#include "tests/support/TestedApplets.h"

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

using namespace korv::testing;

constexpr int kWarmUpCycles = 50;
// Allocator bookkeeping noise; a leak of even a few bytes per cycle exceeds it over the cycles.
constexpr std::size_t kAllowedGrowth = 4096;

struct Scenario {
    const char* name;
    int flags;
    bool directAccess;
    bool failInit;
    bool handOutTexts;
    int cycles;
};

void oneCycle(const AppletExports& api, const Scenario& scenario, void* board) {
    int error = 0;
    Instance instance = api.stdEntry(board, &error, scenario.flags);
    // The logging stand-in keeps the lines it received for tests (up to a limit); not the applet's.
    struct ClearCaptured {
        ~ClearCaptured() { tracehubClearLog(); }
    } clearCaptured;
    if (scenario.failInit) {
        ASSERT_EQ(instance, nullptr);
        ASSERT_NE(error, 0);
        return;
    }
    ASSERT_NE(instance, nullptr) << error;
    if (scenario.handOutTexts) {
        for (int i = 0; i < 3; ++i) {
            char* text = nullptr;
            api.getParameterWithType(&instance, korv::sdk::FG_PARAM_DESCR, &text, 0,
                                     korv::typed::kTypeHandOutText);
        }
    }
    ASSERT_EQ(api.freeGrabber(&instance), 0);
    // The simulated board logs every write for tests; that log is the stand-in's, not the applet's.
    korvSimClearWriteLog(board);
}

class StartFreeCycles : public ::testing::TestWithParam<std::tuple<TestedApplet, Scenario>> {
protected:
    void SetUp() override {
        korvSimResetAll();
        // Thousands of starts: one parse of the design image serves them all (the stand-in's own
        // parsing is not what this test watches).
        korvSimKeepParsedDesignImages(1);
    }
    void TearDown() override {
        korvSimKeepParsedDesignImages(0);
        korvSimSetInitFailure(0, 0);
        unsetenv("KORV_ENABLE_DRA");
    }
};

TEST_P(StartFreeCycles, HeapAndBoardReturnToTheirLevel) {
    const AppletExports& api = korv::testing::exportsOf(std::get<0>(GetParam()));
    const Scenario& scenario = std::get<1>(GetParam());
    if (scenario.directAccess) {
        setenv("KORV_ENABLE_DRA", "1", 1);
    }
    korvSimSetInitFailure(scenario.failInit ? 1 : 0, -123);
    int board = 0;
    for (int i = 0; i < kWarmUpCycles; ++i) {
        oneCycle(api, scenario, &board);
    }
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    for (int i = 0; i < scenario.cycles && !HasFatalFailure(); ++i) {
        oneCycle(api, scenario, &board);
    }
    const std::size_t after = __sanitizer_get_current_allocated_bytes();
    EXPECT_LE(after, before + kAllowedGrowth) << "grew by " << (after - before) << " bytes";
    EXPECT_EQ(korvSimOpenHandleCount(), 0);
    EXPECT_EQ(korvSimOpenDesignCount(), 0);
}

// A start with direct register access publishes every design register and costs several times more;
// fewer cycles keep the test within its time and still expose a per-start leak.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, StartFreeCycles,
    ::testing::Combine(
        ::testing::ValuesIn(korv::testing::testedApplets().begin(), korv::testing::testedApplets().end()),
        ::testing::Values(Scenario{"defaults", 0, false, false, false, 1000},
                          Scenario{"noDefaults", kSkipDefaults, false, false, false, 1000},
                          Scenario{"directAccess", 0, true, false, false, 300},
                          Scenario{"textsNotHandedBack", kSkipDefaults, false, false, true, 500},
                          Scenario{"failingInit", 0, false, true, false, 1000})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
