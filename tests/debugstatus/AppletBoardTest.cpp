// Debug modules and status of mosaikframe started on the simulated board, as a host reaches them
// through the exports.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "sim/control/SimControl.h"
#include "tests/support/AppletOnBoard.h"
#include "tests/support/ValueRecords.h"

namespace {

using namespace korv::engine;
using namespace korv::sdk;
using korv::testing::sliceOf;

using korv::testing::MosaikframeOnBoard;

TEST_F(MosaikframeOnBoard, StatusValues) {
    double temperature = 0.0;
    ASSERT_EQ(get(FG_SYSTEMMONITOR_FPGA_TEMPERATURE, &temperature, 5), 0);
    EXPECT_EQ(temperature, 47.5);
    IndexedDoubleValue current{.value = 0.0, .index = 0};
    ASSERT_EQ(get(FG_SYSTEMMONITOR_CHANNEL_CURRENT, &current, 5), 0);
    EXPECT_EQ(current.value, 1.5);
    int32_t states[1] = {-1};
    // The channel state is read here through a ValueArray slice over states, so the board answers
    // the array form of the value as well as the indexed struct used for the current.
    ValueArray slice = sliceOf(2, 0, 1, states);
    ASSERT_EQ(get(FG_SYSTEMMONITOR_CHANNEL_STATE, &slice, 0x1000), 0);
    EXPECT_EQ(states[0], 1);
    int32_t detection = -1;
    ASSERT_EQ(get(FG_ALTERNATIVE_BOARD_DETECTION, &detection), 0);
    EXPECT_EQ(detection, 1);

    // Presetting bank 2's fill level to 60 moves both values: the fill level reads 60, and since
    // 60 lies in the 50 to 74 class of the status handler tests, the extended camera status reads
    // 129.
    ASSERT_EQ(korvSimPresetInteger(board, "Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel", 60), 0);
    uint32_t fill = 0;
    ASSERT_EQ(get(FG_FILLLEVEL, &fill), 0);
    EXPECT_EQ(fill, 60u);
    int32_t extended = 0;
    ASSERT_EQ(get(FG_CAMSTATUS_EXTENDED, &extended), 0);
    EXPECT_EQ(extended, 129);
}

// Selecting module 1 names it "Image Monitor". Enabling both input and output sets its operation
// mode to 3, with both enable bits on. Index 2 is refused because the simulated design lists no
// module there.
TEST_F(MosaikframeOnBoard, DebugModules) {
    const int32_t monitor = 1;
    const int32_t on = 1;
    ASSERT_EQ(set(FG_DEBUGSOURCE, &monitor), 0);
    char name[128] = {};
    ASSERT_EQ(get(FG_DEBUGSOURCENAME, name), 0);
    EXPECT_STREQ(name, "Image Monitor");
    ASSERT_EQ(set(FG_DEBUGINENABLE, &on), 0);
    ASSERT_EQ(set(FG_DEBUGOUTENABLE, &on), 0);
    uint64_t mode = 0;
    ASSERT_EQ(korvSimReadInteger(board, "Device1_Process0_Debug_Monitor0_OperationMode", &mode), 0);
    EXPECT_EQ(mode, 3u);
    const int32_t third = 2;
    EXPECT_EQ(set(FG_DEBUGSOURCE, &third), korv::engine::kErrOutOfRange);

    // The runtime saves its own configuration; a save that fails reaches the host.
    const std::string saved =
        (std::filesystem::temp_directory_path() /
         ("korv-runtime-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".cfg"))
            .string();
    // The file name carries the run's random seed, so runs sharing the temporary folder write
    // different files.
    ASSERT_EQ(set(FG_DEBUGSAVECONFIG, saved.c_str(), 6), 0);
    EXPECT_TRUE(std::filesystem::exists(saved));
    std::filesystem::remove(saved);
    const std::string unwritable = saved + ".missing/runtime.cfg";
    // The folder named saved + ".missing" is never created, so this save fails and the nonzero
    // code reaches the host.
    EXPECT_NE(set(FG_DEBUGSAVECONFIG, unwritable.c_str(), 6), 0);
    std::vector<char> path(1024, 0);
    // Reading back gives the last path that was saved, not the one whose save failed.
    ASSERT_EQ(get(FG_DEBUGSAVECONFIG, path.data()), 0);
    EXPECT_EQ(std::string(path.data()), saved);

    ASSERT_EQ(set(FG_DEBUGFILE, "inject.raw", 6), 0);
    char file[256] = {};
    ASSERT_EQ(get(FG_DEBUGFILE, file), 0);
    EXPECT_STREQ(file, "inject.raw");
}

}  // namespace
