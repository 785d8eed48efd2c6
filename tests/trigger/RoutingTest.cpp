// Trigger input, output routing and statistics against the ordered register writes.
#include <cstdint>
#include <limits>
#include <string>

#include "TriggerFixture.h"
#include "generated/common/ErrorCodes.h"

namespace {

using namespace korv::trigger_testing;
using namespace korv::engine;

// Register names after the trigger prefix, in the form writes() reports them.
const std::string kDebounce = "TriggerInput_Debounce8_Prescale_Period";
const std::string kOut3Select = "TriggerOutput_SelectOutput_Select3_Select_Select_Value";
const std::string kOut3Polarity = "TriggerOutput_SelectOutput_Select3_Polarity_Invert";
const std::string kMinMaxClear = "TriggerCam0_InputStatistics_ClearMinMax_Value";

class RoutingTest : public TriggerFixture {};

// Each debounce step is 0.024 us here, since 42 steps read back as 1.008, so the register is
// microseconds over 0.024, rounded: 0.048 gives 2, 1.0 gives 41.67 and so 42, 1.512 gives 63;
// anything below 2 or above 63 steps, and NaN, is refused.
TEST_F(RoutingTest, DebounceInStepsOfThreeTicks) {
    struct Case {
        const char* name;
        double value;
        int code;
        Writes writes;
    };
    const Case cases[] = {
        {.name = "shortest", .value = 0.048, .code = 0, .writes = {{kDebounce, 2}}},
        {.name = "1 us rounds 41.67", .value = 1.0, .code = 0, .writes = {{kDebounce, 42}}},
        {.name = "longest", .value = 1.512, .code = 0, .writes = {{kDebounce, 63}}},
        {.name = "too short", .value = 0.047, .code = kErrOutOfRange, .writes = {}},
        {.name = "too long", .value = 1.513, .code = kErrOutOfRange, .writes = {}},
        {.name = "not a number",
         .value = std::numeric_limits<double>::quiet_NaN(),
         .code = kErrOutOfRange,
         .writes = {}},
    };
    for (const Case& c : cases) {
        // The log is cleared per case so a refused value is seen to write nothing.
        clearWrites();
        EXPECT_EQ(setDouble(sdk::FG_TRIGGERIN_DEBOUNCE, c.value), c.code) << c.name;
        EXPECT_EQ(writes(), c.writes) << c.name;
    }
    preset(kDebounce, 42);
    // The read-back is register times step, 42 × 0.024 = 1.008, not the 1.0 that was set.
    EXPECT_EQ(getDouble(sdk::FG_TRIGGERIN_DEBOUNCE), 1.008);
}

TEST_F(RoutingTest, InputSourcesMapFrontInputs) {
    // Source 18 goes into the input-select register as 10 but reads back as 18.
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_SRC, 18), 0);
    EXPECT_EQ(getInt(sdk::FG_TRIGGERIN_SRC), 18);
    // 8 is refused as a source and 2 as a statistics polarity; the expected log below holds only
    // the three accepted settings.
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_SRC, 8), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_STATS_SOURCE, 3), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_POLARITY, 1), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_STATS_POLARITY, 2), kErrOutOfRange);
    EXPECT_EQ(writes(), (Writes{{"TriggerCam0_InputSelect_Select_Value", 10},
                                {"TriggerCam0_StatisticsSelect_Select_Value", 3},
                                {"TriggerCam0_InputSelect_Polarity_Invert", 1}}));
}

// Setting an output select writes a source index, then a polarity; reading it gives the camera-A
// form, while the engine's shadow keeps the value as set.
TEST_F(RoutingTest, OutputSelectsReportTheCameraAForm) {
    struct Case {
        const char* name;
        int32_t value;
        uint64_t source;
        uint64_t polarity;
        int32_t reported;
    };
    // Pulse generator values report as 50 upward (0 as 50, 8 as 62); GND and VCC share source 20
    // and differ only in polarity; bypass values report unchanged.
    const Case cases[] = {
        {.name = "NOT_PULSEGEN2", .value = 8, .source = 2, .polarity = 1, .reported = 62},
        {.name = "PULSEGEN0", .value = 0, .source = 0, .polarity = 0, .reported = 50},
        {.name = "VCC", .value = 5, .source = 20, .polarity = 1, .reported = 5},
        {.name = "GND", .value = 4, .source = 20, .polarity = 0, .reported = 4},
        {.name = "NOT_BYPASS_FRONT_GPI_3", .value = 43, .source = 19, .polarity = 1, .reported = 43},
    };
    for (const Case& c : cases) {
        clearWrites();
        EXPECT_EQ(set(sdk::FG_TRIGGEROUT_SELECT_GPO_3, c.value), 0) << c.name;
        EXPECT_EQ(writes(), (Writes{{kOut3Select, c.source}, {kOut3Polarity, c.polarity}})) << c.name;
        EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_SELECT_GPO_3), c.reported) << c.name;
        EXPECT_EQ(engine.shadow(sdk::FG_TRIGGEROUT_SELECT_GPO_3).i, c.value) << c.name;
    }
    // 44 lies past the values this output accepts.
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_SELECT_GPO_3, 44), kErrOutOfRange);
    // An output left untouched reports 61 even though no read-out has run.
    EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1), 61) << "start value before any read-out";

    // The camera signals keep the value as given.
    clearWrites();
    // Camera signals report the value unchanged: GPO0 set to 1 writes select 1 without inversion,
    // and OUT_SELECT 61 writes select 1 inverted.
    EXPECT_EQ(set(sdk::FG_TRIGGERCAMERA_GPO0, 1), 0);
    EXPECT_EQ(getInt(sdk::FG_TRIGGERCAMERA_GPO0), 1);
    EXPECT_EQ(set(sdk::FG_TRIGGERCAMERA_OUT_SELECT, 61), 0);
    EXPECT_EQ(writes(), (Writes{{"TriggerOutput_CameraControl0_Select0_Select_Select_Value", 1},
                                {"TriggerOutput_CameraControl0_Select0_Polarity_Invert", 0},
                                {"TriggerOutput_CameraControl0_SelectTrigger_Select_Select_Value", 1},
                                {"TriggerOutput_CameraControl0_SelectTrigger_Polarity_Invert", 1}}));
}

TEST_F(RoutingTest, FailedPolarityWriteRestoresTheReportedValue) {
    ASSERT_EQ(set(sdk::FG_TRIGGEROUT_SELECT_GPO_3, 1), 0);
    // Every write to the polarity register of output 3 now returns -9.
    failWrites("TriggerOutput_SelectOutput_Select3_Polarity_Invert", -9);
    clearWrites();
    // Value 9 maps to source 3, which is written before the polarity write fails, and -9 comes
    // back from set.
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_SELECT_GPO_3, 9), -9);
    EXPECT_EQ(writes(), (Writes{{kOut3Select, 3}})) << "the select register keeps the new source";
    // The reported value goes back to 51, the camera-A form of the earlier 1, and the shadow back
    // to 1.
    EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_SELECT_GPO_3), 51);
    EXPECT_EQ(engine.shadow(sdk::FG_TRIGGEROUT_SELECT_GPO_3).i, 1);
}

TEST_F(RoutingTest, StatisticsClearsAndReadings) {
    // Two min/max clears; the expected log holds the clear register raised to 1 and lowered to 0.
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1), 0);
    // A pulse-count clear of 1 is written as mode 2.
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1), 0);
    // Output pulse-count clear refuses 0, and the output statistics source refuses 4 but takes 3.
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 0), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_STATS_SOURCE, 4), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGEROUT_STATS_SOURCE, 3), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT, 2), 0);
    EXPECT_EQ(writes(), (Writes{{kMinMaxClear, 1},
                                {kMinMaxClear, 0},
                                {"TriggerCam0_InputStatistics_ClearPulses_Mode", 2},
                                {"TriggerCam0_OutputStatistics_Select_Select", 3},
                                {"TriggerCam0_OutputEvent_Select_Select", 2}}));

    preset("TriggerCam0_InputStatistics_ReadPeriod_Status", 125000);
    preset("TriggerCam0_InputStatistics_ReadMax_Status", 0);
    preset("TriggerCam0_InputStatistics_ReadMin_Status", 62500);
    // 125000 ticks of 8 ns is 1 ms, so 1000 Hz; the minimum frequency comes from the largest
    // period, so a zero maximum gives infinity, and the smallest period 62500 gives 2000 Hz.
    EXPECT_EQ(getDouble(sdk::FG_TRIGGERIN_STATS_FREQUENCY), 1000.0);
    EXPECT_EQ(getDouble(sdk::FG_TRIGGERIN_STATS_MINFREQUENCY), std::numeric_limits<double>::infinity());
    EXPECT_EQ(getDouble(sdk::FG_TRIGGERIN_STATS_MAXFREQUENCY), 2000.0);
    preset("TriggerInput_InputStatusFrontGPI_Status", 0b1010);
    preset("TriggerCam0_OutputStatistics_ReadPulses_Status", 77);
    // The front input status bits and the output pulse count are reported unchanged.
    EXPECT_EQ(getInt(sdk::FG_FRONT_GPI), 0b1010);
    EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_STATS_PULSECOUNT), 77);
}

}  // namespace
