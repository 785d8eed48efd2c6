// Many threads set, get, save, load, export XML and take and give back handed-out texts at once,
// on one shared instance and on an instance per thread. Run under ThreadSanitizer
// (tools/robustness-ci.sh): no race may be reported, every read sees a value some writer wrote, and
// afterwards the applet and the board agree.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "base/TypedAccess.h"
#include "generated/common/SdkParameterIds.h"
#include "sim/control/SimControl.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestedApplets.h"

namespace {

using namespace korv::sdk;
using namespace korv::testing;
using korv::typed::kTypeHandOutText;
using korv::typed::kTypeInt32Alt;

constexpr int kThreads = 8;
constexpr int kRounds = 40;
constexpr const char* kPacketModeRegister = "Device1_Process0_Camera_Camera_TxTriggerPacketMode";
constexpr int kWidths[] = {256, 512};
// Texts each applet hands out on a type-22 read.
constexpr int kHandedOutTexts[] = {FG_APPLET_ID, FG_HAP_FILE, FG_APPLET_BUILD_TIME};

// In the test's scratch folder, its working folder.
std::string scratchFile(int thread) {
    return "concurrency-" + std::to_string(thread) + ".tcf";
}

// Several texts are taken before any is given back, so that reads and frees of the threads interleave.
void takeAndGiveBackTexts(const AppletExports& api, Cell cell, std::atomic<int>& failures) {
    char* texts[std::size(kHandedOutTexts)] = {};
    for (std::size_t i = 0; i < std::size(kHandedOutTexts); ++i) {
        const int result = api.getParameterWithType(cell, kHandedOutTexts[i], &texts[i], 0, kTypeHandOutText);
        failures += result != 0 || texts[i] == nullptr ? 1 : 0;
    }
    for (std::size_t i = 0; i < std::size(kHandedOutTexts); ++i) {
        if (texts[i] == nullptr) continue;
        failures +=
            api.freeParameterStringWithType(cell, kHandedOutTexts[i], texts[i], 0, kTypeHandOutText) != 0;
    }
}

// One round of mixed work; failures are counted rather than asserted so that threads never stop early.
void work(const AppletExports& api, Cell cell, int thread, int round, std::atomic<int>& failures) {
    auto fail = [&](bool failed) { failures += failed ? 1 : 0; };
    takeAndGiveBackTexts(api, cell, failures);
    int width = kWidths[(thread + round) % 2];
    fail(api.setParameterWithType(cell, FG_WIDTH, &width, 0, kTypeInt32Alt) != 0);
    int mode = (thread + round) % 2;
    fail(api.setParameterWithType(cell, FG_CXP_TRIGGER_PACKET_MODE, &mode, 0, kTypeInt32Alt) != 0);
    int seen = 0;
    fail(api.getParameterWithType(cell, FG_WIDTH, &seen, 0, kTypeInt32Alt) != 0);
    fail(seen != kWidths[0] && seen != kWidths[1]);
    switch (round % 4) {
        case 0:
            fail(api.saveConfig(cell, scratchFile(thread).c_str()) != 0);
            break;
        case 1:
            fail(api.loadConfig(cell, scratchFile(thread).c_str()) != 0);
            break;
        case 2: {
            std::uint64_t size = 0;
            fail(api.getParameterInfoXML(cell, 0, nullptr, &size) != 0);
            std::vector<char> buffer(size);
            fail(api.getParameterInfoXML(cell, 0, buffer.data(), &size) != 0);
            break;
        }
        default:
            for (int i = 0, n = api.getNrOfParameter(cell); i < n; ++i) {
                fail(api.getParameterIdByName(cell, api.getParameterName(cell, i)) !=
                     api.getParameterId(cell, i));
            }
    }
}

// The applet's shadow of the packet mode equals the board's register.
void expectAppletAndBoardAgree(AppletInstance& live) {
    int mode = -1;
    ASSERT_EQ(live.api.getParameterWithType(live.cell(), FG_CXP_TRIGGER_PACKET_MODE, &mode, 0, kTypeInt32Alt),
              0);
    std::uint64_t onBoard = 99;
    ASSERT_EQ(korvSimReadInteger(live.boardHandle(), kPacketModeRegister, &onBoard), 0);
    EXPECT_EQ(static_cast<std::uint64_t>(mode), onBoard);
}

class Concurrency : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }
    korv::testing::ScratchFolder scratch{"concurrency"};
};

TEST_P(Concurrency, OneInstanceManyThreads) {
    AppletInstance live(GetParam());
    ASSERT_TRUE(live.started());
    for (int thread = 0; thread < kThreads; ++thread) {
        ASSERT_EQ(live.api.saveConfig(live.cell(), scratchFile(thread).c_str()), 0);
    }
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int round = 0; round < kRounds; ++round) {
                work(live.api, live.cell(), thread, round, failures);
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(failures.load(), 0);
    expectAppletAndBoardAgree(live);
}

TEST_P(Concurrency, InstancePerThread) {
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            AppletInstance live(GetParam());
            if (!live.started() || live.api.saveConfig(live.cell(), scratchFile(thread).c_str()) != 0) {
                ++failures;
                return;
            }
            for (int round = 0; round < kRounds; ++round) {
                work(live.api, live.cell(), thread, round, failures);
            }
            expectAppletAndBoardAgree(live);
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(failures.load(), 0);
}

KORV_INSTANTIATE_FOR_APPLETS(Concurrency);

}  // namespace
