// A load on one thread while another thread sets a parameter of the same instance: the load runs
// whole under the instance lock, so no write of the other thread lands among the load's writes. Loads
// of a file while another instance saves it, hundreds of times, all find it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "EndToEnd.h"
#include "base/ErrorCodes.h"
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

// A second instance loads the file again and again while the first saves it: the name holds the old
// file or the new one at every moment, so every load answers 0. A save may fail where a load holds the
// file through its whole wait (Windows replaces no open file), never with another code.
TEST(ConcurrentLoad, LoadsWhileTheFileIsSavedAllAnswerZero) {
    constexpr int kSaves = 200;
    korvSimResetAll();
    const korv::testing::ScratchFolder scratch("endtoend");
    const std::string path = "endtoend-saved.tcf";
    Instance saver;
    ASSERT_EQ(saver.save(path), 0);
    Instance loader;
    std::atomic<bool> saving{true};
    std::vector<int> saveCodes;
    std::thread saves([&] {
        for (int save = 0; save < kSaves; ++save) saveCodes.push_back(saver.save(path));
        saving = false;
    });
    int loads = 0;
    std::vector<int> failedLoads;
    while (saving) {
        ++loads;
        if (const int code = loader.load(path); code != 0) failedLoads.push_back(code);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    saves.join();
    EXPECT_GT(loads, 0);
    EXPECT_TRUE(failedLoads.empty()) << failedLoads.size() << " of " << loads
                                     << " loads failed, the first with " << failedLoads.front();
    for (const int code : saveCodes)
        EXPECT_TRUE(code == 0 || code == korv::errors::kErrFileNotWritable) << code;
    EXPECT_EQ(loader.load(path), 0);
}

}  // namespace
