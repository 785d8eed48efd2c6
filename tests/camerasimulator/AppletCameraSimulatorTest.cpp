// The camera simulator of mosaikframe as a host drives it: an instance on a simulated board,
// parameters set through the exports, and the simulator's registers read back from the board.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "generated/common/SdkParameterIds.h"
#include "sim/control/SimControl.h"
#include "tests/support/AppletOnBoard.h"
#include "tests/support/WriteLog.h"

namespace {

namespace sdk = korv::sdk;
using namespace korv::testing;

// The code a refused set must return; the last check expects it for a pixel frequency below the
// lowest allowed.
constexpr int kOutOfRange = -6000;
// Every simulator register name on the board is this prefix plus the short name used in the rows.
const std::string kPrefix = "Device1_Process0_";

class AppletCameraSimulatorTest : public AppletOnBoardTest {
protected:
    AppletCameraSimulatorTest() : AppletOnBoardTest("mosaikframe") {}

    // Reads one register from the simulated board. A failed read is reported, and 0 is returned.
    uint64_t boardValue(const std::string& name) {
        uint64_t value = 0;
        EXPECT_EQ(korvSimReadInteger(board, (kPrefix + name).c_str(), &value), 0) << name;
        return value;
    }
};

// Rows run in order on one instance, so each row starts from the state left by the one before. The
// "frame rate in force" row keeps 125000 from the 1000 Hz line rate. The rates fit 8 ns per
// sequence-length unit: 1 / (1000 Hz x 8 ns) = 125000, and 1 / (10 Hz x 8 ns) / 1024 lines is
// about 12207.
TEST_F(AppletCameraSimulatorTest, RegistersPerModeAndRate) {
    struct Row {
        const char* name;
        int32_t mode;
        int32_t rateId;  // 0: the mode's own start rate
        double rate;
        uint64_t controlMode, activePixels, repeat, sequenceLength, imageWidth, lineGapNumber;
    };
    // The repeat divisor is written only by the pixel-frequency setter; other rows keep its last value.
    const Row rows[] = {
        {"pixel frequency 40 MHz", 0, 0, 0.0, 0, 80, 25, 2000, 128, 128},
        {"pixel frequency 125 MHz", 0, sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 125.0, 0, 250, 8, 2000, 128,
         128},
        {"line rate 10240 Hz", 1, 0, 0.0, 1, 1, 8, 12207, 128, 128},
        {"line rate 1000 Hz", 1, sdk::FG_CAMERASIMULATOR_LINERATE, 1000.0, 1, 1, 8, 125000, 128, 128},
        {"frame rate in force", 2, 0, 0.0, 1, 1, 8, 125000, 128, 128},
        {"frame rate 10 Hz", 2, sdk::FG_CAMERASIMULATOR_FRAMERATE, 10.0, 1, 1, 8, 12207, 128, 128},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A mode switch alone is enough for rows whose rate id is 0; they check the registers that
        // switch wrote.
        ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, row.mode), 0);
        if (row.rateId != 0) {
            ASSERT_EQ(setDouble(row.rateId, row.rate), 0);
        }
        EXPECT_EQ(boardValue("CameraSimulator_ControlPixelClock_Mode"), row.controlMode);
        EXPECT_EQ(boardValue("CameraSimulator_PixelFrequency_ActivePixel_Number"), row.activePixels);
        EXPECT_EQ(boardValue("CameraSimulator_PixelFrequency_RepeatPat_Divisor"), row.repeat);
        EXPECT_EQ(boardValue("CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"), row.sequenceLength);
        EXPECT_EQ(boardValue("CameraSimulator_Size_ImageWidth"), row.imageWidth);
        EXPECT_EQ(boardValue("CameraSimulator_LineGap_Number"), row.lineGapNumber);
        // Image height stays at 1024 in every row, since no row changes it.
        EXPECT_EQ(boardValue("CameraSimulator_Size_ImageHeight"), 1024u);
    }
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    // The write log is cleared after selecting mode 0, so the next check sees only writes from the
    // refused set.
    korvSimClearWriteLog(board);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.2), kOutOfRange);
    EXPECT_TRUE(loggedWrites(board).empty());
}

}  // namespace
