// The 160 MHz design clock as a host meets it: times and rates set through the exports, the tick
// counts the board receives, and the values read back. Each case starts a fresh instance.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Monokromframe.h"
#include "generated/common/SdkParameterIds.h"

namespace {

using namespace korv::monokromframe_test;
namespace sdk = korv::sdk;

const std::string kTrigger = "Device1_Process1_Trigger_";
const std::string kPeriod = kTrigger + "TriggerCam0_Generators_Generator_MinimumPeriod_Number";
const std::string kDebounce = kTrigger + "TriggerInput_Debounce8_Prescale_Period";
const std::string kDelay0 =
    kTrigger + "TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width";
const std::string kWidth0 = kTrigger + "TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width";
const std::string kSimulator = "Device1_Process0_CameraSimulator_";
const std::string kActive = kSimulator + "PixelFrequency_ActivePixel_Number";
const std::string kDivisor = kSimulator + "PixelFrequency_RepeatPat_Divisor";
const std::string kSequence = kSimulator + "PixelFrequency_SequenceLength_ImageWidth";

// A setting made before the one under test, which must succeed.
struct Preset {
    int32_t id;
    double value;
};

// One host setting: what the board receives and what reads back.
struct ClockCase {
    const char* name;
    std::vector<Preset> before;  // settings made first (integers go as int32)
    int32_t id;
    double value;
    int code;
    std::string reg;  // register that receives the ticks; empty: nothing is checked
    // For the minimum period, the register receives the period in 6.25 ns ticks minus 9. 8 Hz is
    // 20000000 ticks and writes 19999991, the highest rate is 10 ticks and writes 1, and the
    // lowest, 160000000/2^32 Hz, is 2^32 ticks and writes 4294967287.
    uint64_t ticks;
    // Debounce answers whole steps of 18.75 ns: 0.048 µs rounds up to 3 steps, so 3 is written and
    // 0.05625 µs reads back.
    double readBack;  // value the getter answers afterwards; < 0: not checked
    // Passed to the Instance constructor. Only HighestRate sets it.
    int startFlags = 0;
};

// Only these two ids are set as int32. Every other id in the cases goes as a double.
bool isIntegerParameter(int32_t id) {
    return id == sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE || id == sdk::FG_CAMERASIMULATOR_SELECT_MODE;
}

// Narrows the double to int32 for the integer ids, so presets such as select mode 0 or downscale 2
// pass exactly.
int setValue(Instance& fg, int32_t id, double value) {
    return isIntegerParameter(id) ? fg.setInt(id, static_cast<int32_t>(value)) : fg.setDouble(id, value);
}

class Clock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(Clock, TicksOfSixPointTwoFiveNanoseconds) {
    const ClockCase& c = GetParam();
    // Resets the simulated boards, so each case starts from a fresh instance and write log.
    korvSimResetAll();
    Instance fg(c.startFlags);
    ASSERT_TRUE(fg.started());
    for (const Preset& setup : c.before) {
        ASSERT_EQ(setValue(fg, setup.id, setup.value), 0) << setup.id;
    }
    // Clears the log after the presets, so lastWrite sees only the writes caused by the setting
    // under test.
    korvSimClearWriteLog(fg.boardHandle());
    EXPECT_EQ(setValue(fg, c.id, c.value), c.code);
    if (!c.reg.empty()) {
        const auto written = lastWrite(fg, c.reg);
        if (c.code == 0) {
            ASSERT_TRUE(written.has_value()) << c.reg;
            EXPECT_EQ(written->value, c.ticks);
        } else {
            // A refused setting must leave the register unwritten.
            EXPECT_FALSE(written.has_value()) << c.reg;
        }
    }
    // A readBack below zero skips this check.
    if (c.readBack >= 0.0) {
        EXPECT_EQ(fg.getDouble(c.id), c.readBack);
    }
}

// The lowest rate spans 2^32 ticks: a pulse of up to 2^32 - 1 ticks fits its period at downscale 2.
const std::vector<Preset> kLongPeriod = {{sdk::FG_TRIGGER_FRAMESPERSECOND, 0.03725290298461914},
                                         {sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 2}};

// A delay of 1 µs is 160 ticks, and 26843545.59 µs is 4294967294.4 ticks, writing 4294967294,
// while 26843545.6 µs is exactly 2^32 ticks and is refused. The active pixel count is 2000·f/1280:
// 4000 gives 6250, and 0.32 gives 0.5, which rounds to 1 and reads back as 1280/2000 = 0.64.
// 0.3199 gives 0 and is refused. A line rate of 1000000 is 160 ticks per line.
INSTANTIATE_TEST_SUITE_P(
    Monokromframe, Clock,
    ::testing::Values(
        // Ten ticks leave no room for a pulse: only generators without delay and width (defaults
        // skipped) let the highest rate through.
        ClockCase{
            "HighestRate", {}, sdk::FG_TRIGGER_FRAMESPERSECOND, 15999999.999999998, 0, kPeriod, 1, -1, 1},
        ClockCase{"SixteenMegahertzRefused",
                  {},
                  sdk::FG_TRIGGER_FRAMESPERSECOND,
                  16000000.0,
                  -6000,
                  kPeriod,
                  0,
                  -1},
        ClockCase{"LowestRate",
                  {},
                  sdk::FG_TRIGGER_FRAMESPERSECOND,
                  0.03725290298461914,
                  0,
                  kPeriod,
                  4294967287,
                  -1},
        ClockCase{
            "BelowLowestRateRefused", {}, sdk::FG_TRIGGER_FRAMESPERSECOND, 0.0372, -6000, kPeriod, 0, -1},
        ClockCase{"EightHertz", {}, sdk::FG_TRIGGER_FRAMESPERSECOND, 8.0, 0, kPeriod, 19999991, 8.0},
        ClockCase{"DebounceLowest", {}, sdk::FG_TRIGGERIN_DEBOUNCE, 0.048, 0, kDebounce, 3, 0.05625},
        // 81 steps run 1.51875 us, past the range: the answer stays one the setter takes back.
        ClockCase{"DebounceHighest", {}, sdk::FG_TRIGGERIN_DEBOUNCE, 1.512, 0, kDebounce, 81, 1.512},
        ClockCase{
            "DelayBelowOneTickWritesOne", {}, sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.003, 0, kDelay0, 1, -1},
        ClockCase{"DelayOneMicrosecond", {}, sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, 1.0, 0, kDelay0, 160, 1.0},
        ClockCase{"WidthOneMicrosecond", {}, sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.0, 0, kWidth0, 160, 1.0},
        ClockCase{"DelayOfTheLargestTickCount", kLongPeriod, sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, 26843545.59,
                  0, kDelay0, 4294967294, -1},
        ClockCase{"DelayOfTwoToThe32TicksRefused", kLongPeriod, sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY,
                  26843545.6, -6000, kDelay0, 0, -1},
        ClockCase{"WidthOfTwoToThe32TicksRefused", kLongPeriod, sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH,
                  26843545.6, -6000, kWidth0, 0, -1},
        ClockCase{"PixelFrequencyOfTheClock",
                  {{sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0}},
                  sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                  1280.0,
                  0,
                  kDivisor,
                  1,
                  1280.0},
        // The setter keeps the common range: above the clock's rate more than the 2000 clocks of a
        // sequence are active, and the divisor 2000 / n written is 0.
        ClockCase{"PixelFrequencyAboveTheClock",
                  {{sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0}},
                  sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                  1280.5,
                  0,
                  kDivisor,
                  0,
                  -1},
        ClockCase{"HighestPixelFrequency",
                  {{sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0}},
                  sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                  4000.0,
                  0,
                  kActive,
                  6250,
                  -1},
        ClockCase{"PixelFrequencyAboveTheRangeRefused",
                  {{sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0}},
                  sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                  4000.5,
                  -6000,
                  kActive,
                  0,
                  -1},
        ClockCase{"PixelFrequencyWithoutActiveClockRefused",
                  {{sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0}},
                  sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                  0.3199,
                  -6000,
                  kActive,
                  0,
                  -1},
        ClockCase{"SmallestPixelFrequency",
                  {{sdk::FG_CAMERASIMULATOR_SELECT_MODE, 0}},
                  sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                  0.32,
                  0,
                  kActive,
                  1,
                  0.64},
        ClockCase{"LineRateOneMegahertz",
                  {{sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1}},
                  sdk::FG_CAMERASIMULATOR_LINERATE,
                  1000000.0,
                  0,
                  kSequence,
                  160,
                  1000000.0},
        ClockCase{"LineRateAboveThePixelRateRefused",
                  {{sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1}},
                  sdk::FG_CAMERASIMULATOR_LINERATE,
                  1240310.08,
                  -6000,
                  kSequence,
                  0,
                  -1}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

// In modes 1 and 2 the pixel frequency getter answers 1280. The line rate exactly at
// 1280000000/1032 is accepted, while 1240310.08 in the refused case lies just above it.
TEST(MonokromframeClock, RatesOutsideThePixelFrequencyModeAnswerTheClock) {
    korvSimResetAll();
    Instance fg;
    ASSERT_TRUE(fg.started());
    for (int mode : {1, 2}) {
        ASSERT_EQ(fg.setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, mode), 0);
        EXPECT_EQ(fg.getDouble(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 1280.0) << mode;
    }
    // The line rate may reach the pixel rate over the line: 1280000000 / (1024 + 8).
    ASSERT_EQ(fg.setInt(sdk::FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    EXPECT_EQ(fg.setDouble(sdk::FG_CAMERASIMULATOR_LINERATE, 1240310.0775193798), 0);
}

// The status registers hold tick counts. 160 ticks is 1 µs, so the frequency is 1 MHz up to the
// rounding of 160·6.25e-9, and a maximum of 1600 ticks (10 µs) gives the minimum frequency.
TEST(MonokromframeClock, StatisticsCountPeriodsOfTheClock) {
    korvSimResetAll();
    Instance fg;
    ASSERT_TRUE(fg.started());
    ASSERT_EQ(korvSimPresetInteger(fg.boardHandle(),
                                   (kTrigger + "TriggerCam0_InputStatistics_ReadPeriod_Status").c_str(), 160),
              0);
    ASSERT_EQ(korvSimPresetInteger(fg.boardHandle(),
                                   (kTrigger + "TriggerCam0_InputStatistics_ReadMax_Status").c_str(), 1600),
              0);
    EXPECT_EQ(fg.getDouble(sdk::FG_TRIGGERIN_STATS_FREQUENCY), 999999.9999999999);
    EXPECT_EQ(fg.getDouble(sdk::FG_TRIGGERIN_STATS_MINFREQUENCY), 1.0 / ((1600 * 6.25) * 1e-9));
}

}  // namespace
