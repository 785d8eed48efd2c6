// Camera-simulator handlers of mosaikframe on the scripted runtime: register values per select mode
// and rate, sizes as written, getters per mode, node access and maxima, and the guarded faults.
#include <gtest/gtest.h>

#include <cmath>

#include "generated/common/ErrorCodes.h"
#include "generated/common/LoadAccess.h"
#include "generated/common/camsim/CameraSimulatorHandlers.h"
#include "tests/engine/support/HandlerFixture.h"

namespace korv::geometry_testing {
namespace {

using engine::kErrOutOfRange;

// The pixel rate the handlers use, in pixels per second. The tests divide it by clocks per line
// and by lines per frame to get the rate maxima.
constexpr double kPixelRate = 999999999.9999999;

class CameraSimulator : public HandlerFixture {
protected:
    // Access value of a node as the handlers left it; the select mode changes it per rate node.
    int32_t access(int32_t id) { return node(id).access; }
};

TEST_F(CameraSimulator, PlainSettingsWriteTheirRegisters) {
    struct Row {
        const char* name;
        int32_t id;
        int32_t value;
        int code;
        Writes writes;
    };
    const Row rows[] = {
        {"simulator on", sdk::FG_CAMERASIMULATOR_ENABLE, 1, 0, {{"CameraSimulator_Enable_SelectSource", 1}}},
        {"enable outside its table", sdk::FG_CAMERASIMULATOR_ENABLE, 2, kErrOutOfRange, {}},
        {"horizontal pattern",
         sdk::FG_CAMERASIMULATOR_PATTERN,
         1,
         0,
         {{"CameraSimulator_EnableX_Enable_Value", 1}, {"CameraSimulator_Y_Divisor", 1}}},
        {"vertical pattern",
         sdk::FG_CAMERASIMULATOR_PATTERN,
         2,
         0,
         {{"CameraSimulator_EnableX_Enable_Value", 0}, {"CameraSimulator_Y_Divisor", 256}}},
        {"diagonal pattern",
         sdk::FG_CAMERASIMULATOR_PATTERN,
         3,
         0,
         {{"CameraSimulator_EnableX_Enable_Value", 1}, {"CameraSimulator_Y_Divisor", 256}}},
        {"largest pattern offset",
         sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET,
         255,
         0,
         {{"CameraSimulator_Offset_Value", 255}}},
        {"pattern offset 256", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, 256, kErrOutOfRange, {}},
        {"negative pattern offset", sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, -1, kErrOutOfRange, {}},
        {"roll off", sdk::FG_CAMERASIMULATOR_ROLL, 0, 0, {{"CameraSimulator_Frame_Divisor", 1}}},
        {"roll on", sdk::FG_CAMERASIMULATOR_ROLL, 1, 0, {{"CameraSimulator_Frame_Divisor", 256}}},
        {"free run",
         sdk::FG_CAMERASIMULATOR_TRIGGER_MODE,
         0,
         0,
         {{"CameraSimulator_TriggerValve_FreeRun_Select", 1},
          {"CameraSimulator_TriggerValve_TriggerValve_Mode", 2}}},
        {"rising edge triggers a line",
         sdk::FG_CAMERASIMULATOR_TRIGGER_MODE,
         8,
         0,
         {{"CameraSimulator_TriggerValve_FreeRun_Select", 0},
          {"CameraSimulator_TriggerValve_TriggerValve_Mode", 1}}},
        {"rising edge triggers a frame",
         sdk::FG_CAMERASIMULATOR_TRIGGER_MODE,
         9,
         0,
         {{"CameraSimulator_TriggerValve_FreeRun_Select", 0},
          {"CameraSimulator_TriggerValve_TriggerValve_Mode", 2}}},
        {"trigger mode outside its table", sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, 7, kErrOutOfRange, {}},
    };
    // Each row's writes are taken after its set, so a refused value must leave no writes at all.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(set(row.id, row.value), row.code);
        EXPECT_EQ(takeWrites(), row.writes);
    }
}

TEST_F(CameraSimulator, SelectModeWritesSizesAndTheRateOfItsMode) {
    // Size writes shared by all modes. They fit the default 1024 x 1024 with no gaps: ImageWidth
    // 128 and LineGap 128 are 1024 / 8, and ImageHeight and FrameGap are 1024.
    const Writes sizes{{"CameraSimulator_Size_ImageWidth", 128},
                       {"CameraSimulator_LineGap_Number", 128},
                       {"CameraSimulator_Size_ImageHeight", 1024},
                       {"CameraSimulator_FrameGap_Number", 1024}};
    auto concat = [](Writes head, const Writes& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    struct Row {
        const char* name;
        int32_t mode;
        Writes writes;
        int32_t access[5];  // pixel frequency, line rate, frame rate, line gap, frame gap
        double pixelFrequency, lineRate, frameRate;
    };
    // At 40 MHz, 80 of every 2000 clocks are active pixels and the repeat divisor is 2000 / 80 =
    // 25. The line rate is 40e6 / 1024 = 39062.5, and a frame is 1024 of those lines.
    const Row rows[] = {
        {.name = "pixel frequency 40 MHz",
         .mode = 0,
         .writes = concat(concat({{"CameraSimulator_ControlPixelClock_Mode", 0}}, sizes),
                          {{"CameraSimulator_PixelFrequency_ActivePixel_Number", 80},
                           {"CameraSimulator_PixelFrequency_RepeatPat_Divisor", 25},
                           {"CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", 2000}}),
         .access = {7, 1, 1, 7, 7},
         .pixelFrequency = 40.0,
         .lineRate = 39062.5,
         .frameRate = 39062.5 / 1024},
        {.name = "line rate 10240 Hz",
         .mode = 1,
         .writes = concat(concat({{"CameraSimulator_ControlPixelClock_Mode", 1}}, sizes),
                          {{"CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", 12207},
                           {"CameraSimulator_PixelFrequency_ActivePixel_Number", 1},
                           {"CameraSimulator_Size_ImageWidth", 128},
                           {"CameraSimulator_LineGap_Number", 128}}),
         .access = {1, 7, 1, 1, 7},
         .pixelFrequency = 999.9999999999999,
         .lineRate = 10240.026214467109,
         .frameRate = 10240.026214467109 / 1024},
        {.name = "frame rate 10 Hz",
         .mode = 2,
         .writes = concat(concat(concat({{"CameraSimulator_ControlPixelClock_Mode", 1}}, sizes),
                                 {{"CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", 12207},
                                  {"CameraSimulator_PixelFrequency_ActivePixel_Number", 1}}),
                          sizes),
         .access = {1, 1, 7, 1, 1},
         .pixelFrequency = 999.9999999999999,
         .lineRate = 976562.5,
         .frameRate = 10.000025600065536},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, row.mode), 0);
        EXPECT_EQ(takeWrites(), row.writes);
        const int32_t ids[] = {sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, sdk::FG_CAMERASIMULATOR_LINERATE,
                               sdk::FG_CAMERASIMULATOR_FRAMERATE, sdk::FG_CAMERASIMULATOR_LINE_GAP,
                               sdk::FG_CAMERASIMULATOR_FRAME_GAP};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(access(ids[i]), row.access[i]) << ids[i];
        EXPECT_EQ(getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), row.pixelFrequency);
        EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_LINERATE), row.lineRate);
        EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), row.frameRate);
        // ACTIVE and PASSIVE answer only in the pixel-frequency mode; otherwise the cell stays.
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_ACTIVE), row.mode == 0 ? 80 : -1);
        EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_PASSIVE), row.mode == 0 ? 1920 : -1);
    }
}

TEST_F(CameraSimulator, FrameRateModeKeepsTheRateInForce) {
    // Switching to frame-rate mode keeps the frame rate already in force: 40e6 / 1024 / 1024 =
    // 38.147 Hz, written as 3200 (25.6 us per line over 1024 lines).
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);  // 40 MHz: 38.147 frames of 1024 x 1024
    takeWrites();
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    EXPECT_EQ(host.writtenIntegers(regId("CameraSimulator_PixelFrequency_SequenceLength_ImageWidth")),
              (std::vector<uint64_t>{3200}));
    EXPECT_DOUBLE_EQ(engine.shadow(sdk::FG_CAMERASIMULATOR_FRAMERATE).d, 38.14697265625);
    EXPECT_DOUBLE_EQ(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 38.14697265625);

    // A height change in frame-rate mode re-applies the frame-rate shadow for the new height.
    takeWrites();
    // Halving the height to 512 doubles the sequence length to 6400, which keeps the frame rate
    // unchanged.
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_HEIGHT, 512), 0);
    EXPECT_EQ(host.writtenIntegers(regId("CameraSimulator_PixelFrequency_SequenceLength_ImageWidth")),
              (std::vector<uint64_t>{6400}));
}

// The written values fit a width of 510 rounded up to 512 and a line gap of 16. ImageWidth is (512
// + 16) / 8 = 66 and LineGap is 512 / 8 = 64. Height 256 with frame gap 8 gives ImageHeight 264
// and FrameGap 256.
TEST_F(CameraSimulator, SelectModeBringsLoadedSizesToTheDesign) {
    // Configuration loading stores the sizes only into their shadows, then calls the select-mode setter.
    engine.shadow(sdk::FG_CAMERASIMULATOR_WIDTH).i = 510;
    engine.shadow(sdk::FG_CAMERASIMULATOR_LINE_GAP).i = 16;
    engine.shadow(sdk::FG_CAMERASIMULATOR_HEIGHT).i = 256;
    engine.shadow(sdk::FG_CAMERASIMULATOR_FRAME_GAP).i = 8;
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    const Writes written = takeWrites();
    ASSERT_GE(written.size(), 5u);
    // Element 0 is the mode register write, so elements 1 to 4 are the sizes.
    EXPECT_EQ(Writes(written.begin() + 1, written.begin() + 5),
              (Writes{{"CameraSimulator_Size_ImageWidth", 66},
                      {"CameraSimulator_LineGap_Number", 64},
                      {"CameraSimulator_Size_ImageHeight", 264},
                      {"CameraSimulator_FrameGap_Number", 256}}));
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH), 512);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP), 16);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_HEIGHT), 256);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP), 8);
}

TEST_F(CameraSimulator, LoadedFrameRateIsKeptByTheSelectMode) {
    // A load stores the file's rate only into its shadow; the select mode applies it, while a host's
    // switch to the frame-rate mode keeps the rate in force.
    engine.shadow(sdk::FG_CAMERASIMULATOR_FRAMERATE).d = 20.0;
    {
        // While the file-load scope is alive, the select-mode setter applies the shadow's 20 Hz
        // rather than keeping the rate in force.
        const engine::LoadAccess::FileLoad loading(engine);
        takeWrites();
        ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    }
    EXPECT_EQ(host.writtenIntegers(regId("CameraSimulator_PixelFrequency_SequenceLength_ImageWidth")),
              (std::vector<uint64_t>{6104}));  // 1 / (20 Hz x 8 ns) / 1024 lines
    EXPECT_NEAR(getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE), 20.0, 0.01);

    // Outside a load, a host's switch to frame-rate mode ignores the new 30 Hz shadow and keeps
    // the 20 Hz already in force, so 6104 is written again.
    engine.shadow(sdk::FG_CAMERASIMULATOR_FRAMERATE).d = 30.0;
    takeWrites();
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    EXPECT_EQ(host.writtenIntegers(regId("CameraSimulator_PixelFrequency_SequenceLength_ImageWidth")),
              (std::vector<uint64_t>{6104}));
}

TEST_F(CameraSimulator, SizesAsWrittenAndTheGapsOfEachMode) {
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    takeWrites();
    // Width 1001 is rounded up to 1008. It is written as 1008 / 8 = 126 into both registers, while
    // the shadow keeps the 1001 that was given.
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_WIDTH, 1001), 0);
    EXPECT_EQ(takeWrites(),
              (Writes{{"CameraSimulator_Size_ImageWidth", 126}, {"CameraSimulator_LineGap_Number", 126}}));
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_WIDTH), 1008);
    EXPECT_EQ(engine.shadow(sdk::FG_CAMERASIMULATOR_WIDTH).i, 1001);

    // Line gap 10 reads back as 16, the next multiple of 8; frame gap 8 is kept as given.
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_LINE_GAP, 10), 0);
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 8), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP), 16);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP), 8);
    // The width maximum is 131088 minus the current line gap of 16.
    EXPECT_EQ(node(sdk::FG_CAMERASIMULATOR_WIDTH).data.integer.max, 131088 - 16);

    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_WIDTH, 131000), 0);
    EXPECT_EQ(set(sdk::FG_CAMERASIMULATOR_LINE_GAP, 100), kErrOutOfRange);  // 131000 + 104 > 131088

    // In line-rate mode the line gap reads 0. The frame-gap node stays writable but accepts only
    // 0.
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP), 0);
    EXPECT_EQ(set(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 1), kErrOutOfRange);  // writable node, only 0 allowed
    EXPECT_EQ(set(sdk::FG_CAMERASIMULATOR_FRAME_GAP, 0), 0);

    // In frame-rate mode both gaps read 0 and the line gap's maximum drops to 0, so 1 is refused.
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_LINE_GAP), 0);
    EXPECT_EQ(getInt(sdk::FG_CAMERASIMULATOR_FRAME_GAP), 0);
    EXPECT_EQ(node(sdk::FG_CAMERASIMULATOR_LINE_GAP).data.integer.max, 0);
    EXPECT_EQ(set(sdk::FG_CAMERASIMULATOR_LINE_GAP, 1), kErrOutOfRange);
}

TEST_F(CameraSimulator, RateLimitsAndTheGuardedFaults) {
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    takeWrites();
    // At 4000 MHz there would be 8000 active clocks of 2000, and the integer divisor 2000 / 8000
    // is written as 0.
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 4000.0), 0);
    EXPECT_EQ(host.writtenIntegers(regId("CameraSimulator_PixelFrequency_RepeatPat_Divisor")),
              (std::vector<uint64_t>{0}));

    // Below 0.25 MHz no clock of a sequence is active and 2000 / n has no value.
    takeWrites();
    // Below 0.25 MHz, or with NaN, the set is refused before any write, and the shadow keeps the
    // last accepted 4000.
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.2), kErrOutOfRange);
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, std::nan("")), kErrOutOfRange);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(engine.shadow(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY).d, 4000.0);

    // A line of 1024 pixels takes 1032 clocks here. Setting the width to 1024 leaves the maximum
    // as the select mode set it.
    const double fastestLine = kPixelRate / 1032;
    EXPECT_EQ(node(sdk::FG_CAMERASIMULATOR_LINERATE).data.floating.max, fastestLine);  // by the select mode
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    EXPECT_EQ(node(sdk::FG_CAMERASIMULATOR_LINERATE).data.floating.max, fastestLine);
    EXPECT_EQ(node(sdk::FG_CAMERASIMULATOR_FRAMERATE).data.floating.max, kPixelRate / (1032.0 * 1024));
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, 0.09), kErrOutOfRange);
    // Just above the maximum is refused. The maximum itself is accepted and written as 1032 / 8 =
    // 129.
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, fastestLine * 1.0000001), kErrOutOfRange);
    takeWrites();
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, fastestLine), 0);
    EXPECT_EQ(takeWrites().front(), (Write{"CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", 129}));

    // A frame of 65536 x 65536 pixels has 2^32 pixels: the rate stays finite.
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_WIDTH, 65536), 0);
    ASSERT_EQ(set(sdk::FG_CAMERASIMULATOR_HEIGHT, 65536), 0);
    ASSERT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    // 40e6 pixels per second over 2^32 pixels per frame is 0.0093132 frames per second.
    const double frameRate = getDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE);
    EXPECT_TRUE(std::isfinite(frameRate));
    EXPECT_DOUBLE_EQ(frameRate, 0.009313225746154785);

    // A height of 0, which only a refused configuration value leaves, is refused by the frame rate.
    engine.shadow(sdk::FG_CAMERASIMULATOR_HEIGHT).i = 0;
    // The frame-rate setter refuses instead of dividing by a zero height.
    EXPECT_EQ(setDouble(sdk::FG_CAMERASIMULATOR_FRAMERATE, 10.0), kErrOutOfRange);
}

TEST_F(CameraSimulator, FailedWriteRestoresTheModeButKeepsWhatWasDone) {
    // The simulated write of the mode register fails with code 3, which the setter returns. The
    // mode shadow goes back to its earlier value 2, but the node access already set for mode 0
    // stays.
    fail("CameraSimulator_ControlPixelClock_Mode", 3);
    EXPECT_EQ(set(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0), 3);
    EXPECT_EQ(engine.shadow(sdk::FG_CAMERASIMULATOR_SELECT_MODE).i, 2);
    EXPECT_EQ(access(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 7);  // node access was set before the write
}

}  // namespace
}  // namespace korv::geometry_testing
