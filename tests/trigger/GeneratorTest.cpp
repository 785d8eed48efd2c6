// Trigger generator, pulse-form generators, sequencer, queue and software trigger, through the
// engine's dispatch, against the ordered register writes.
#include <cstdint>
#include <string>

#include "TriggerFixture.h"
#include "generated/common/ErrorCodes.h"

namespace {

using namespace korv::trigger_testing;
using namespace korv::engine;

// Register names as they appear in the fixture's write log. Delays and widths count 125 ticks per
// microsecond, as the 1 us and 4 us cases show.
const std::string kPeriod = "TriggerCam0_Generators_Generator_MinimumPeriod_Number";
const std::string kDelay0 = "TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width";
const std::string kWidth0 = "TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width";
const std::string kDownscale0 = "TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale";
const std::string kSelected0 = "TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse";
const std::string kSeqDownscale = "TriggerCam0_Generators_Sequence_Downscale";
const std::string kSeqSelected = "TriggerCam0_Generators_Sequence_SelectedPulse";
const std::string kClearDownscale = "TriggerCam0_Generators_ClearDownscale_Mode";
const std::string kSoftwarePulse = "TriggerCam0_TriggerMode_SoftwareTrigger_Mode";
const std::string kQueueStatus = "Monitoring_ReadQueueStatus_Status";
const std::string kQueueValue = "TriggerCam0_Generators_QueueValue_Status";
const std::string kMaximumReached = "TriggerCam0_Generators_Generator_MaximumReached_Status";

class GeneratorTest : public TriggerFixture {};

// One setDouble call: the value in, and the expected return code and writes out.
struct DoubleCase {
    const char* name;
    double value;
    int code;
    Writes writes;
};

TEST_F(GeneratorTest, RateWritesThePeriodRegister) {
    // The period register gets the period in ticks less 10. At 8 Hz, 125 ms is 15625000 ticks, so
    // 15624990 is written; 1 kHz gives 125000, written as 124990. A fraction of a tick rounds up:
    // 249999 Hz is 500.002 ticks, written as 491. The pulse-form width is 4 us, so 250000 Hz,
    // exactly 4 us, is refused and 249999 Hz is taken. The highest rate fails on timing, not on
    // range.
    const DoubleCase cases[] = {
        {.name = "highest, with 4 us pulses", .value = 12500000.0, .code = kErrPulseTiming, .writes = {}},
        {.name = "8 Hz", .value = 8.0, .code = 0, .writes = {{kPeriod, 15624990}}},
        {.name = "1 kHz", .value = 1000.0, .code = 0, .writes = {{kPeriod, 124990}}},
        {.name = "above the range", .value = 12500000.5, .code = kErrOutOfRange, .writes = {}},
        {.name = "below the range", .value = 0.029, .code = kErrOutOfRange, .writes = {}},
        {.name = "period equals the width", .value = 250000.0, .code = kErrPulseTiming, .writes = {}},
        {.name = "period above the width", .value = 249999.0, .code = 0, .writes = {{kPeriod, 491}}},
    };
    for (const DoubleCase& c : cases) {
        clearWrites();
        // Resetting the shadow to 8.0 each time gives the check below a known old value: a refused
        // set must leave 8.0 and an accepted one must leave the new value.
        engine.shadow(sdk::FG_TRIGGER_FRAMESPERSECOND).d = 8.0;
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, c.value), c.code) << c.name;
        EXPECT_EQ(writes(), c.writes) << c.name;
        EXPECT_EQ(engine.shadow(sdk::FG_TRIGGER_FRAMESPERSECOND).d, c.code == 0 ? c.value : 8.0) << c.name;
    }
    // The lowest accepted rate is a period of about 2^32 ticks, written as 4294967287, which still
    // fits in 32 bits.
    EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 0.0291038304567337), 0);
    EXPECT_EQ(writes().back(), Write(kPeriod, 4294967287u));
    EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 8.0), 0);
    // The value set, 8.0, reads back as 8.000000000000002.
    EXPECT_EQ(getDouble(sdk::FG_TRIGGER_FRAMESPERSECOND), 8.000000000000002);
}

TEST_F(GeneratorTest, DelayAndWidthWriteTicks) {
    // Ticks are rounded and a result of zero is written as 1. 0.003 us is 0.375 ticks, which
    // rounds to 0 and is written as 1; 0.004 us is 0.5 ticks, written as 1; 1 us is 125.
    const DoubleCase delays[] = {
        {.name = "zero becomes one tick", .value = 0.0, .code = 0, .writes = {{kDelay0, 1}}},
        {.name = "0.003 rounds to 0, written as 1", .value = 0.003, .code = 0, .writes = {{kDelay0, 1}}},
        {.name = "0.004", .value = 0.004, .code = 0, .writes = {{kDelay0, 1}}},
        {.name = "1 us", .value = 1.0, .code = 0, .writes = {{kDelay0, 125}}},
        {.name = "negative", .value = -0.5, .code = kErrOutOfRange, .writes = {}},
        {.name = "above the range", .value = 34000000.5, .code = kErrOutOfRange, .writes = {}},
    };
    for (const DoubleCase& c : delays) {
        clearWrites();
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, c.value), c.code) << c.name;
        EXPECT_EQ(writes(), c.writes) << c.name;
    }
    EXPECT_EQ(setDouble(sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0), 0);
    // One tick at 125 per microsecond reads back as 0.008 us.
    EXPECT_EQ(getDouble(sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY), 0.008) << "the getter answers the register";

    // At 8 Hz the period is 125000 us, so a width of 125000 us is not shorter than it and is
    // refused, until the downscale below lets it pass.
    const DoubleCase widths[] = {
        {.name = "4 us", .value = 4.0, .code = 0, .writes = {{kWidth0, 500}}},
        {.name = "below 1 us", .value = 0.5, .code = kErrOutOfRange, .writes = {}},
        {.name = "longer than the period at 8 Hz", .value = 125000.0, .code = kErrPulseTiming, .writes = {}},
    };
    for (const DoubleCase& c : widths) {
        clearWrites();
        EXPECT_EQ(setDouble(sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH, c.value), c.code) << c.name;
        EXPECT_EQ(writes(), c.writes) << c.name;
    }
    EXPECT_EQ(set(sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 2), 0);
    EXPECT_EQ(setDouble(sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 125000.0), 0)
        << "every second pulse leaves room";
}

TEST_F(GeneratorTest, TickCountsBeyond32BitsAreRefusedNotTruncated) {
    // At the lowest rate and downscale 7 the timing rule admits a 40 s width: 5e9 ticks, which a
    // 32-bit register value cannot carry.
    ASSERT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 0.0291038304567337), 0);
    ASSERT_EQ(set(sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 7), 0);
    clearWrites();
    // 40 s is 5e9 ticks, and 34359738.368 us is exactly 2^32 ticks. Both are refused without a
    // write, and the shadow keeps its 4.0.
    EXPECT_EQ(setDouble(sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 40000000.0), kErrOutOfRange);
    EXPECT_EQ(setDouble(sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 34359738.368), kErrOutOfRange);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(engine.shadow(sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH).d, 4.0);
    EXPECT_EQ(setDouble(sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 34359738.36), 0) << "2^32 - 1 ticks fit";
    EXPECT_EQ(writes().back(),
              Write("TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", 4294967295u));
}

TEST_F(GeneratorTest, DownscaleAndPhaseKeepEachOtherInRange) {
    // Downscale and phase bound each other: the phase must stay below the downscale, so each
    // accepted set moves the other node's limit.
    ParameterNode& phaseNode = node(sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE);
    ParameterNode& downscaleNode = node(sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE);
    // Downscale 8 is above the range. Phase 1 is refused because the downscale at this point
    // leaves no room for it.
    EXPECT_EQ(set(sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 8), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 1), kErrOutOfRange)
        << "phase below downscale";
    EXPECT_TRUE(writes().empty());

    EXPECT_EQ(set(sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 4), 0);
    EXPECT_EQ(phaseNode.data.integer.max, 3);
    EXPECT_EQ(set(sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 3), 0);
    EXPECT_EQ(downscaleNode.data.integer.min, 4);
    EXPECT_EQ(set(sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 3), kErrOutOfRange);
    // Only the downscale set wrote: it writes both the downscale and the selected pulse, here 4,
    // and the phase set adds nothing to the log.
    EXPECT_EQ(writes(), (Writes{{kDownscale0, 4}, {kSelected0, 4}}));

    // A downscale that leaves the width longer than the period breaks the timing rule.
    engine.shadow(sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE).i = 2;
    // 15625000 ticks is one full period at 8 Hz, so downscale 1 would make the width equal the
    // period.
    preset("TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", 15625000);  // 125 ms
    clearWrites();
    // This refusal has its own code and leaves the shadow at the preset 2.
    EXPECT_EQ(set(sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1), kErrDownscaleOrStringType);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(engine.shadow(sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE).i, 2);
}

TEST_F(GeneratorTest, MultiplyPulsesOrdersTheSequencerWrites) {
    EXPECT_EQ(set(sdk::FG_TRIGGER_MULTIPLY_PULSES, 0), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGER_MULTIPLY_PULSES, 65536), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGER_MULTIPLY_PULSES, 5), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGER_MULTIPLY_PULSES, 2), 0);
    // Raising the count to 5 writes the downscale before the selected pulse, while lowering it to
    // 2 writes the selected pulse first. Each change ends with a clear-downscale write of 2.
    EXPECT_EQ(writes(), (Writes{{kSeqDownscale, 5},
                                {kSeqSelected, 5},
                                {kClearDownscale, 2},
                                {kSeqSelected, 2},
                                {kSeqDownscale, 2},
                                {kClearDownscale, 2}}));
}

TEST_F(GeneratorTest, TriggerInputDownscaleAndThresholds) {
    // The trigger input follows the same downscale-phase rule: phase 3 is refused under downscale
    // 3, downscale 2 is refused over phase 2, and -1 is out of range.
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, 3), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 3), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, 2), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, 2), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGERIN_DOWNSCALE, -1), kErrOutOfRange);
    // Fill-level thresholds: on at 1 and off at 2048 are refused, while on at 2047 and off at 2
    // are accepted.
    EXPECT_EQ(set(sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 1), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2048), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2047), 0);
    EXPECT_EQ(set(sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2), 0);
    // The clear parameters refuse 0 and take 1, and each accepted clear writes 2 to its mode
    // register.
    EXPECT_EQ(set(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, 0), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, 1), 0);
    EXPECT_EQ(set(sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, 1), 0);
    // The phase set adds no writes, so the log holds the input downscale and selected pulse, both
    // thresholds and the two clears.
    EXPECT_EQ(writes(), (Writes{{"TriggerCam0_Downscale_Downscale_Downscale", 3},
                                {"TriggerCam0_Downscale_Downscale_SelectedPulse", 3},
                                {"TriggerCam0_Hysteresis_OnLevel_Number", 2047},
                                {"TriggerCam0_Hysteresis_OffLevel_Number", 2},
                                {"Monitoring_ClearOverrideCam0_Mode", 2},
                                {"Monitoring_ClearMissingFrame_Cam0_Mode", 2}}));
}

TEST_F(GeneratorTest, SoftwareTriggerRefusesOutsideActiveSoftwareMode) {
    node(sdk::FG_SENDSOFTWARETRIGGER);
    // With the queue off the count is at most 1, so 2 fails on range before any mode check is
    // reached.
    EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 2), kErrOutOfRange) << "queue off: one pulse at a time";
    EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1), kErrTriggerModeNotSoftware);
    // place(4, 2) puts software mode at sync stop, so the trigger is not active; place(4, 0) below
    // makes it active.
    place(4, 2);
    EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1), kErrTriggerNotActive);
    place(4, 0);
    // MaximumReached 0 counts as a busy generator, so even a single pulse is refused; none of
    // these refusals writes.
    preset("TriggerCam0_Generators_Generator_MaximumReached_Status", 0);
    EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1), kErrGeneratorBusy);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(engine.shadow(sdk::FG_SENDSOFTWARETRIGGER).i, 1);

    preset(kMaximumReached, 1);
    // A pulse is one write of 2 to the software trigger mode register.
    EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 1), 0);
    EXPECT_EQ(writes(), (Writes{{kSoftwarePulse, 2}}));

    // With the queue on the generator may be busy, and up to 2040 pulses go at once.
    engine.shadow(sdk::FG_TRIGGERQUEUE_MODE).i = 1;
    preset(kMaximumReached, 0);
    clearWrites();
    // With the queue on, a count of 3 goes out as three pulse writes even though MaximumReached is
    // 0, and 2041 is above the queue limit of 2040.
    EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 3), 0);
    EXPECT_EQ(writes(), (Writes{{kSoftwarePulse, 2}, {kSoftwarePulse, 2}, {kSoftwarePulse, 2}}));
    EXPECT_EQ(set(sdk::FG_SENDSOFTWARETRIGGER, 2041), kErrOutOfRange);
}

TEST_F(GeneratorTest, QueueAndMonitorReadings) {
    // In generator mode these readings return 0 without reading any register.
    EXPECT_EQ(getInt(sdk::FG_TRIGGERQUEUE_FILLLEVEL), 0) << "generator mode reads nothing";
    EXPECT_EQ(getInt(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS), 0);
    EXPECT_TRUE(host.reads.empty());

    place(4, 0);
    // Queue status 0b110 makes the fill level read 2040 and the missing-frame response 1; 0b001
    // further down turns on the exceeded-limits reading.
    preset(kQueueStatus, 0b110);
    preset(kQueueValue, 7);
    EXPECT_EQ(getInt(sdk::FG_TRIGGERQUEUE_FILLLEVEL), 2040) << "queue full, whatever the queue value";
    EXPECT_EQ(getInt(sdk::FG_MISSING_CAMERA_FRAME_RESPONSE), 1);
    EXPECT_EQ(getInt(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS), 0);
    preset(kQueueStatus, 0b001);
    EXPECT_EQ(getInt(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS), 1);
    preset(kQueueValue, 4);
    // The software-trigger fill level is the queue value times the pulse multiplier: 4 times 3
    // gives 12.
    engine.shadow(sdk::FG_TRIGGER_MULTIPLY_PULSES).i = 3;
    EXPECT_EQ(getInt(sdk::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL), 12);
    // With the queue value at 0 but MaximumReached at 0, the fill level reads 1 and busy reads 1;
    // MaximumReached 1 gives 0 for both.
    preset(kQueueValue, 0);
    preset(kMaximumReached, 0);
    EXPECT_EQ(getInt(sdk::FG_TRIGGERQUEUE_FILLLEVEL), 1) << "a pulse still waits in the generator";
    EXPECT_EQ(getInt(sdk::FG_SOFTWARETRIGGER_IS_BUSY), 1);
    preset(kMaximumReached, 1);
    EXPECT_EQ(getInt(sdk::FG_TRIGGERQUEUE_FILLLEVEL), 0);
    EXPECT_EQ(getInt(sdk::FG_SOFTWARETRIGGER_IS_BUSY), 0);
}

TEST_F(GeneratorTest, FailedWriteRestoresTheShadow) {
    // The failing period write's code is returned as it is, and the shadow stays at its earlier
    // 8.0.
    failWrites(kPeriod, -7);
    EXPECT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 1000.0), -7);
    EXPECT_EQ(engine.shadow(sdk::FG_TRIGGER_FRAMESPERSECOND).d, 8.0);
}

}  // namespace
