// Many threads set, get, save, load and export XML at once, on one shared instance and on an
// instance per thread. Run under ThreadSanitizer (tools/robustness-ci.sh): no race may be reported,
// every read sees a value some writer wrote, and afterwards the applet and the board agree.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/robustness/support/LiveInstance.h"

namespace {

using korv::robustness::Cell;
using korv::robustness::LiveInstance;
using korv::robustness::mosaikframe;

constexpr int kThreads = 8;
constexpr int kRounds = 40;
constexpr int kTypeInt32 = 1;
constexpr int kFgWidth = 100;
constexpr int kFgCxpTriggerPacketMode = 200369;
constexpr const char* kPacketModeRegister = "Device1_Process0_Camera_Camera_TxTriggerPacketMode";
constexpr int kWidths[] = {256, 512};

// Unique to this run: test runs of several checkouts may share the temporary folder.
const std::string& runTag() {
    static const std::string tag =
        std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    return tag;
}

std::string scratchFile(int thread) {
    const std::string name = "korv-concurrency-" + runTag() + "-" + std::to_string(thread) + ".tcf";
    return (std::filesystem::temp_directory_path() / name).string();
}

// One round of mixed work; failures are counted rather than asserted so that threads never stop early.
void work(Cell cell, int thread, int round, std::atomic<int>& failures) {
    const auto& api = mosaikframe();
    auto fail = [&](bool failed) { failures += failed ? 1 : 0; };
    int width = kWidths[(thread + round) % 2];
    fail(api.setParameterWithType(cell, kFgWidth, &width, 0, kTypeInt32) != 0);
    int mode = (thread + round) % 2;
    fail(api.setParameterWithType(cell, kFgCxpTriggerPacketMode, &mode, 0, kTypeInt32) != 0);
    int seen = 0;
    fail(api.getParameterWithType(cell, kFgWidth, &seen, 0, kTypeInt32) != 0);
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
void expectAppletAndBoardAgree(LiveInstance& live) {
    int mode = -1;
    ASSERT_EQ(mosaikframe().getParameterWithType(live.cell(), kFgCxpTriggerPacketMode, &mode, 0, kTypeInt32),
              0);
    std::uint64_t onBoard = 99;
    ASSERT_EQ(korvSimReadInteger(live.boardHandle(), kPacketModeRegister, &onBoard), 0);
    EXPECT_EQ(static_cast<std::uint64_t>(mode), onBoard);
}

class Concurrency : public ::testing::Test {
protected:
    void SetUp() override { korvSimResetAll(); }
    void TearDown() override {
        for (int thread = 0; thread < kThreads; ++thread) {
            std::error_code ignored;
            std::filesystem::remove(scratchFile(thread), ignored);
        }
    }
};

TEST_F(Concurrency, OneInstanceManyThreads) {
    LiveInstance live;
    ASSERT_TRUE(live.started());
    for (int thread = 0; thread < kThreads; ++thread) {
        ASSERT_EQ(mosaikframe().saveConfig(live.cell(), scratchFile(thread).c_str()), 0);
    }
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int round = 0; round < kRounds; ++round) {
                work(live.cell(), thread, round, failures);
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(failures.load(), 0);
    expectAppletAndBoardAgree(live);
}

TEST_F(Concurrency, InstancePerThread) {
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            LiveInstance live;
            if (!live.started() || mosaikframe().saveConfig(live.cell(), scratchFile(thread).c_str()) != 0) {
                ++failures;
                return;
            }
            for (int round = 0; round < kRounds; ++round) {
                work(live.cell(), thread, round, failures);
            }
            expectAppletAndBoardAgree(live);
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace
