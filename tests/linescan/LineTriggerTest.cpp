// Line trigger, ExSync and shaft encoder through each line-scan applet: register values and order,
// node access and maxima, refusals, and what a failed write leaves behind.
#include <limits>

#include "LineScanFixture.h"
#include "generated/common/ErrorCodes.h"

namespace korv::linescan_testing {
namespace {

using engine::kErrOutOfRange;
// An arbitrary code for injected write failures; the setters must return it unchanged.
constexpr int kFailure = -77;

class LineTrigger : public LineScanFixture {};
// Runs every LineTrigger test once per line-scan applet; the macro allows an empty list when none
// is built.
KORV_INSTANTIATE_FOR_LINESCAN_APPLETS(LineTrigger);

// Nodes whose access follows the line trigger mode: 1 in modes 1 and 6, 7 in modes 2 and 5.
const int32_t kLineInputNodes[] = {sdk::FG_LINETRIGGERINSRC,      sdk::FG_LINETRIGGERINPOLARITY,
                                   sdk::FG_LINETRIGGERDEBOUNCING, sdk::FG_LINE_DOWNSCALE,
                                   sdk::FG_LINE_DOWNSCALEINIT,    sdk::FG_SHAFTENCODERON};
// Nodes whose access follows the encoder switch as well as the mode.
const int32_t kEncoderNodes[] = {sdk::FG_SHAFTENCODERMODE, sdk::FG_SHAFTENCODERINSRC,
                                 sdk::FG_SHAFTENCODERLEADING, sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE,
                                 sdk::FG_SHAFTENCODER_COMPENSATION_COUNT};

// The SDK mode is not the register value: 1, 2, 5 and 6 write 0, 1, 3 and 2.
struct ModeCase {
    const char* name;
    int32_t mode;
    bool encoderOn;
    Write write;
    int32_t inputAccess;
    int32_t encoderAccess;
    double exposureMax;  // with the period at its start value 200
};

TEST_P(LineTrigger, ModesWriteTheirRegisterValueAndSetInputAccess) {
    const ModeCase cases[] = {
        {"grabber controlled", 1, false, {"LineTriggerMode", 0}, 1, 5, 200.0},
        {"async trigger", 2, false, {"LineTriggerMode", 1}, 7, 5, 1048.568},
        {"gated external", 5, false, {"LineTriggerMode", 3}, 7, 5, 1048.568},
        {"gated grabber", 6, false, {"LineTriggerMode", 2}, 1, 5, 200.0},
        {"async with encoder", 2, true, {"LineTriggerMode", 1}, 7, 7, 1048.568},
        {"grabber with encoder", 1, true, {"LineTriggerMode", 0}, 1, 1, 200.0},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, c.encoderOn ? 1 : 0), 0);
        // Writing 5 straight into the tree shows which nodes the mode change rewrote: with the
        // encoder off, 5 must survive.
        for (int32_t id : kEncoderNodes) node(id).access = 5;  // a marker: untouched unless the encoder is on
        clearWrites();
        ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, c.mode), 0);
        EXPECT_EQ(writes(), Writes{c.write});
        for (int32_t id : kLineInputNodes) EXPECT_EQ(access(id), c.inputAccess) << id;
        for (int32_t id : kEncoderNodes) EXPECT_EQ(access(id), c.encoderAccess) << id;
        // Grabber-controlled modes bound the exposure by the period of 200; external modes give
        // 1048.568 whatever the period.
        EXPECT_DOUBLE_EQ(floatMax(sdk::FG_LINEEXPOSURE), c.exposureMax);
        EXPECT_EQ(getInt(sdk::FG_LINETRIGGERMODE), c.mode);
    }
}

struct Refusal {
    const char* name;
    int32_t id;
    bool real;
    double value;
};

TEST_P(LineTrigger, ValuesOutsideTablesAndRangesChangeNothing) {
    const Refusal cases[] = {
        {"mode 3", sdk::FG_LINETRIGGERMODE, false, 3},
        {"mode 4", sdk::FG_LINETRIGGERMODE, false, 4},
        {"input 8", sdk::FG_LINETRIGGERINSRC, false, 8},
        {"debounce above", sdk::FG_LINETRIGGERDEBOUNCING, true, 30.001},
        {"debounce below", sdk::FG_LINETRIGGERDEBOUNCING, true, 0.007},
        {"downscale 0", sdk::FG_LINE_DOWNSCALE, false, 0},
        {"downscale 256", sdk::FG_LINE_DOWNSCALE, false, 256},
        {"phase 0", sdk::FG_LINE_DOWNSCALEINIT, false, 0},
        {"compensation above", sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, false, 0x100000},
        {"compensation negative", sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, false, -1},
        {"encoder mode 0", sdk::FG_SHAFTENCODERMODE, false, 0},
        {"period below", sdk::FG_LINEPERIODE, true, 0.511},
        {"period above", sdk::FG_LINEPERIODE, true, 2097.145},
        {"exposure above period", sdk::FG_LINEEXPOSURE, true, 200.008},
        {"exposure below", sdk::FG_LINEEXPOSURE, true, 0.5},
        {"delay above period", sdk::FG_LINETRIGGERDELAY, true, 200.001},
        {"delay negative", sdk::FG_LINETRIGGERDELAY, true, -0.001},
        {"polarity 2", sdk::FG_EXSYNCPOLARITY, false, 2},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Integer parameters are widened to double so one comparison covers both kinds.
        const double before = c.real ? getDouble(c.id) : getInt(c.id);
        clearWrites();
        // The integer cases hold whole numbers, so the cast is exact, including -1.
        const int code = c.real ? setDouble(c.id, c.value) : set(c.id, static_cast<int32_t>(c.value));
        EXPECT_EQ(code, kErrOutOfRange);
        EXPECT_TRUE(writes().empty());
        EXPECT_EQ(c.real ? getDouble(c.id) : getInt(c.id), before);
    }
}

struct WriteCase {
    const char* name;
    int32_t id;
    bool real;
    double value;
    Writes writes;
};

// Cases share one instance in order, so the exposure and delay of 300 are accepted only because
// the period case before raised the period to 300.
TEST_P(LineTrigger, SettersWriteTheirRegistersInOrder) {
    const WriteCase cases[] = {
        {"debounce shortest",
         sdk::FG_LINETRIGGERDEBOUNCING,
         true,
         0.008,
         {{"LineTrgDebouncingTime", 0.008}, {"Inputs_Debounce8_Prescale_Period", 0}}},
        {"debounce one step",
         sdk::FG_LINETRIGGERDEBOUNCING,
         true,
         0.016,
         {{"LineTrgDebouncingTime", 0.016}, {"Inputs_Debounce8_Prescale_Period", 1}}},
        {"debounce start",
         sdk::FG_LINETRIGGERDEBOUNCING,
         true,
         0.112,
         {{"LineTrgDebouncingTime", 0.112}, {"Inputs_Debounce8_Prescale_Period", 5}}},
        {"debounce longest",
         sdk::FG_LINETRIGGERDEBOUNCING,
         true,
         30.0,
         {{"LineTrgDebouncingTime", 30.0}, {"Inputs_Debounce8_Prescale_Period", 1250}}},
        {"source A on GPI 1",
         sdk::FG_LINETRIGGERINSRC,
         false,
         1,
         {{"LineTrgInSourceA", 0}, {"InputSignal_LineTrgInSourceA_Input_Select", 1}}},
        {"source B on front GPI 2",
         sdk::FG_SHAFTENCODERINSRC,
         false,
         18,
         {{"LineTrgInSourceB", 1}, {"InputSignal_LineTrgInSourceB_Input_Select", 10}}},
        {"ExSync low active", sdk::FG_EXSYNCPOLARITY, false, 0, {{"ExsyncPolarity", 1}}},
        {"ExSync high active", sdk::FG_EXSYNCPOLARITY, false, 1, {{"ExsyncPolarity", 0}}},
        {"input low active", sdk::FG_LINETRIGGERINPOLARITY, false, 1, {{"LineTrgInPolarity", 1}}},
        {"ExSync off", sdk::FG_EXSYNCON, false, 0, {{"ExsyncEnable", 0}}},
        {"downscale", sdk::FG_LINE_DOWNSCALE, false, 255, {{"LineTrgDownscaler", 255}}},
        {"phase", sdk::FG_LINE_DOWNSCALEINIT, false, 7, {{"LineTrgPhase", 7}}},
        {"leading B", sdk::FG_SHAFTENCODERLEADING, false, 1, {{"EncoderABLead", 1}}},
        {"compensation off",
         sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE,
         false,
         0,
         {{"EncoderCompensation", 0}}},
        {"compensation count",
         sdk::FG_SHAFTENCODER_COMPENSATION_COUNT,
         false,
         0xFFFFF,
         {{"EncoderCompensationCount", 1048575}}},
        {"period", sdk::FG_LINEPERIODE, true, 300.0, {{"ExsyncPeriod", 300.0}}},
        {"exposure at the period", sdk::FG_LINEEXPOSURE, true, 300.0, {{"ExsyncExposure", 300.0}}},
        {"delay at the period", sdk::FG_LINETRIGGERDELAY, true, 300.0, {{"Exsync2Delay", 300.0}}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearWrites();
        ASSERT_EQ(c.real ? setDouble(c.id, c.value) : set(c.id, static_cast<int32_t>(c.value)), 0);
        EXPECT_EQ(writes(), c.writes);
        // The read-back must equal the value set exactly, with no rounding through the register.
        if (c.real)
            EXPECT_EQ(getDouble(c.id), c.value);
        else
            EXPECT_EQ(getInt(c.id), static_cast<int32_t>(c.value));
    }
}

// Times halfway between two 24 ns steps, across the range, where the order of the arithmetic decides
// the step: clocks first, then steps, gives the upper one; the ratio 125 / 3 as one rounded factor
// gives the lower.
TEST_P(LineTrigger, DebounceHalfwayBetweenStepsTakesTheUpperStep) {
    const struct {
        double microseconds;
        uint32_t prescale;
    } cases[] = {
        {0.036, 2},
        {0.060, 3},
        {1.476, 62},
        {29.964, 1249},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.microseconds);
        clearWrites();
        ASSERT_EQ(setDouble(sdk::FG_LINETRIGGERDEBOUNCING, c.microseconds), 0);
        const Writes logged = writes();
        ASSERT_EQ(logged.size(), 2u);
        // The first write is the time itself, and the prescale follows as the second.
        EXPECT_EQ(logged[1], Write("Inputs_Debounce8_Prescale_Period", c.prescale));
    }
}

TEST_P(LineTrigger, ExposureLimitFollowsModeAndPeriod) {
    // The tree's maximum of 1048.0 at start differs from the 1048.568 the setter accepts in
    // external modes.
    EXPECT_DOUBLE_EQ(floatMax(sdk::FG_LINEEXPOSURE), 1048.0) << "the tree's maximum, below the setter's";
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, 1), 0);
    EXPECT_EQ(setDouble(sdk::FG_LINEEXPOSURE, 200.0), 0);
    EXPECT_EQ(setDouble(sdk::FG_LINEEXPOSURE, 200.008), kErrOutOfRange);
    // In mode 1 the exposure maximum follows the period only up to 1048.568; the delay maximum
    // follows it fully, to 2000.
    ASSERT_EQ(setDouble(sdk::FG_LINEPERIODE, 2000.0), 0);
    EXPECT_DOUBLE_EQ(floatMax(sdk::FG_LINEEXPOSURE), 1048.568);
    EXPECT_DOUBLE_EQ(floatMax(sdk::FG_LINETRIGGERDELAY), 2000.0);
    EXPECT_EQ(setDouble(sdk::FG_LINEEXPOSURE, 1048.568), 0);
    EXPECT_EQ(setDouble(sdk::FG_LINEEXPOSURE, 1048.576), kErrOutOfRange);
    ASSERT_EQ(setDouble(sdk::FG_LINEPERIODE, 100.0), 0);
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, 2), 0);
    // In external mode 2 the exposure may exceed the period of 100, up to the same cap of
    // 1048.568.
    EXPECT_EQ(setDouble(sdk::FG_LINEEXPOSURE, 1048.568), 0);
    EXPECT_EQ(setDouble(sdk::FG_LINEEXPOSURE, 1048.576), kErrOutOfRange);
}

// A lower period re-checks neither the exposure nor the delay: both stay in the design, only the node
// maxima follow.
TEST_P(LineTrigger, LoweredPeriodLeavesExposureAndDelayAndLowersMaxima) {
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, 1), 0);
    ASSERT_EQ(setDouble(sdk::FG_LINEEXPOSURE, 150.0), 0);
    ASSERT_EQ(setDouble(sdk::FG_LINETRIGGERDELAY, 120.0), 0);
    clearWrites();
    ASSERT_EQ(setDouble(sdk::FG_LINEPERIODE, 100.0), 0);
    // Only the period register is written; the exposure and delay registers keep 150 and 120.
    EXPECT_EQ(writes(), Writes{Write("ExsyncPeriod", 100.0)});
    EXPECT_EQ(getDouble(sdk::FG_LINEEXPOSURE), 150.0);
    EXPECT_EQ(getDouble(sdk::FG_LINETRIGGERDELAY), 120.0);
    EXPECT_DOUBLE_EQ(floatMax(sdk::FG_LINEEXPOSURE), 100.0);
    EXPECT_DOUBLE_EQ(floatMax(sdk::FG_LINETRIGGERDELAY), 100.0);
}

// A period of 0, as a configuration file leaves it in the shadow, gives the smallest positive maxima.
TEST_P(LineTrigger, ZeroPeriodShadowGivesTheSmallestMaximum) {
    // The load puts 0 into the period shadow, a value the setter itself would refuse since 0.511
    // already is.
    loadEdited({{"FG_LINEPERIODE", "0"}});
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, 6), 0);
    // In grabber mode 6 the maximum follows the period, which is 0 here, and the smallest positive
    // double is used instead of 0.
    EXPECT_EQ(floatMax(sdk::FG_LINEEXPOSURE), std::numeric_limits<double>::min());
    EXPECT_EQ(setDouble(sdk::FG_LINEEXPOSURE, 0.512), kErrOutOfRange);
}

TEST_P(LineTrigger, ShaftEncoderSwitchAndModeShareOneRegister) {
    // The filter mode waits while the encoder is off.
    ASSERT_EQ(set(sdk::FG_SHAFTENCODERMODE, 3), 0);
    // Mode 3 is kept in the shadow only; the register gets it when the encoder is switched on.
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(getInt(sdk::FG_SHAFTENCODERMODE), 3);

    // Switched on in an external mode, the encoder's nodes take the switch's own access.
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, 2), 0);
    clearWrites();
    ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, 1), 0);
    // Switching on writes the stored mode 3, not the value 1.
    EXPECT_EQ(writes(), Writes{Write("EncoderABMode", 3)});
    for (int32_t id : kEncoderNodes) EXPECT_EQ(access(id), 7);

    clearWrites();
    ASSERT_EQ(set(sdk::FG_SHAFTENCODERMODE, 2), 0);
    EXPECT_EQ(writes(), Writes{Write("EncoderABMode", 2)});

    // Off: register 0 and read-only nodes.
    clearWrites();
    ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, 0), 0);
    // The switch and the mode share EncoderABMode, so off is the value 0 in that register.
    EXPECT_EQ(writes(), Writes{Write("EncoderABMode", 0)});
    for (int32_t id : kEncoderNodes) EXPECT_EQ(access(id), 1);

    // On again in a grabber-controlled mode: the nodes stay read only with the switch.
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, 1), 0);
    ASSERT_EQ(set(sdk::FG_SHAFTENCODERON, 1), 0);
    for (int32_t id : kEncoderNodes) EXPECT_EQ(access(id), 1);
}

// A filter mode that a configuration file left outside its table never reaches the encoder register.
TEST_P(LineTrigger, EncoderRefusesToSwitchOnWithAModeOutsideItsTable) {
    loadEdited({{"FG_SHAFTENCODERMODE", "7"}});
    // Mode 7 from the file is outside the table, so switching on is refused before any write and
    // the switch stays 0.
    EXPECT_EQ(set(sdk::FG_SHAFTENCODERON, 1), kErrOutOfRange);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(getInt(sdk::FG_SHAFTENCODERON), 0);
    // Switching off needs no mode, so it still writes 0.
    EXPECT_EQ(set(sdk::FG_SHAFTENCODERON, 0), 0);
    EXPECT_EQ(writes(), Writes{Write("EncoderABMode", 0)});
}

TEST_P(LineTrigger, FailedWritesRestoreTheShadowAndKeepEarlierChanges) {
    // The mode's node changes come before its write and stay; the exposure maximum is not updated.
    ASSERT_EQ(set(sdk::FG_LINETRIGGERMODE, 1), 0);
    for (int32_t id : kLineInputNodes) ASSERT_EQ(access(id), 1);
    failWrites("Device1_Process0_Trigger_Trigger_LineTriggerMode", kFailure);
    // The write fails, so the shadow stays 1, but the input nodes were already set to mode 2's
    // access 7.
    EXPECT_EQ(set(sdk::FG_LINETRIGGERMODE, 2), kFailure);
    EXPECT_EQ(getInt(sdk::FG_LINETRIGGERMODE), 1);
    for (int32_t id : kLineInputNodes) EXPECT_EQ(access(id), 7);
    // The exposure maximum stays at the mode-1 value of 200, since it is only updated after a
    // successful write.
    EXPECT_DOUBLE_EQ(floatMax(sdk::FG_LINEEXPOSURE), 200.0);

    // A failing second write leaves the first one made.
    clearWrites();
    // This register sits under Process1, and the short names strip that prefix just like Process0.
    failWrites("Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period", kFailure);
    EXPECT_EQ(setDouble(sdk::FG_LINETRIGGERDEBOUNCING, 1.0), kFailure);
    EXPECT_EQ(writes(), Writes{Write("LineTrgDebouncingTime", 1.0)});
    // 0.112 µs is the start value, so the shadow is restored even though the first register write
    // went through.
    EXPECT_EQ(getDouble(sdk::FG_LINETRIGGERDEBOUNCING), 0.112);

    // A failed period write leaves both maxima as they were.
    failWrites("Device1_Process0_Trigger_Trigger_ExsyncPeriod", kFailure);
    EXPECT_EQ(setDouble(sdk::FG_LINEPERIODE, 100.0), kFailure);
    EXPECT_EQ(getDouble(sdk::FG_LINEPERIODE), 200.0);
    // The failed period write did not lower the delay maximum towards 100, as a successful one
    // would.
    EXPECT_DOUBLE_EQ(floatMax(sdk::FG_LINETRIGGERDELAY), 1048.568);
}

TEST_P(LineTrigger, CompensationCountReadsTheDesignsCounter) {
    ASSERT_EQ(set(sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, 10), 0);
    // The getter reads the counter from the design, not the shadow: 10 was set, and the 4 preset
    // on the board is returned.
    preset("Device1_Process0_Trigger_Trigger_EncoderCompensationCount", 4);
    EXPECT_EQ(getInt(sdk::FG_SHAFTENCODER_COMPENSATION_COUNT), 4);
}

}  // namespace
}  // namespace korv::linescan_testing
