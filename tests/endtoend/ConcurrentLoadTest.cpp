// A load on one thread while another thread sets a parameter of the same instance: the load runs
// whole under the instance lock, so no write of the other thread lands among the load's writes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "EndToEnd.h"
#include "generated/common/SdkParameterIds.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace korv::sdk;
using namespace korv::endtoend;

constexpr int kLoads = 20;
constexpr int32_t kApply = 1;

std::vector<std::string> writeLog(void* board) {
    std::vector<std::string> names;
    for (const korv::testing::Write& write : korv::testing::loggedWrites(board)) names.push_back(write.name);
    return names;
}

TEST(ConcurrentLoad, NoSetLandsInsideALoad) {
    korvSimResetAll();
    const korv::testing::ScratchFolder scratch("endtoend");
    const std::string path = "endtoend-concurrent.tcf";
    Instance fg;
    ASSERT_EQ(fg.save(path), 0);

    // The writes of one load, and the one register the other thread writes (a parameter that no
    // configuration file holds).
    korvSimClearWriteLog(fg.boardHandle());
    ASSERT_EQ(fg.load(path), 0);
    const size_t loadWrites = writeLog(fg.boardHandle()).size();
    ASSERT_GT(loadWrites, 0u);
    korvSimClearWriteLog(fg.boardHandle());
    ASSERT_EQ(fg.setInt(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, kApply), 0);
    const std::vector<std::string> setWrites = writeLog(fg.boardHandle());
    ASSERT_FALSE(setWrites.empty());
    const std::string setRegister = setWrites.front();
    korvSimClearWriteLog(fg.boardHandle());

    std::atomic<bool> loading{true};
    std::atomic<int> failedLoads{0};
    std::thread loader([&] {
        for (int i = 0; i < kLoads; ++i) failedLoads += fg.load(path) != 0;
        loading = false;
    });
    int sets = 0;
    int failedSets = 0;
    while (loading) {
        failedSets += fg.setInt(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, kApply) != 0;
        ++sets;
    }
    loader.join();
    std::remove(path.c_str());
    EXPECT_EQ(failedLoads, 0);
    EXPECT_EQ(failedSets, 0);

    // Between two writes of the other thread lie only whole loads.
    size_t run = 0;
    size_t loadsSeen = 0;
    int setsInsideALoad = 0;
    for (const std::string& name : writeLog(fg.boardHandle())) {
        if (name != setRegister) {
            ++run;
            continue;
        }
        setsInsideALoad += run % loadWrites != 0;
        loadsSeen += run / loadWrites;
        run = 0;
    }
    EXPECT_EQ(setsInsideALoad, 0);
    EXPECT_EQ(run % loadWrites, 0u);
    EXPECT_EQ(loadsSeen + run / loadWrites, static_cast<size_t>(kLoads));
    EXPECT_GT(sets, 0);
}

}  // namespace
