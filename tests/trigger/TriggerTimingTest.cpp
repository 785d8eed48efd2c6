// Conversions of the trigger block against both design clocks: the order of the floating-point
// operations decides the last tick, so every value here is exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "generated/common/areatrigger/OutputSources.h"
#include "generated/common/areatrigger/TriggerTiming.h"
#include "generated/mosaikframe/Tables.h"

namespace {

using namespace korv::areatrigger;

// The profile clock of the mosaikframe tables; one tick converts to 0.008 us, so 8 ns per tick.
const AreaTriggerClock& clock125() {
    return korv::mosaikframe::areaTriggerProfile.clock;
}

// The 160 MHz clock as the gray applet states it.
constexpr AreaTriggerClock kClock160{
    .tickNs = 6.25,
    .tickForm = TickForm::DivideByTick,
    .tickReciprocal = 0.0,
    .debounceStepNs = 18.75,
    .minRate = 0.03725290298461914,
    .maxRate = 15999999.999999998,
    .softwareTriggerPauseNs = 60,
};

// One rate case; fastClock picks kClock160 instead of the profile clock.
struct RateCase {
    const char* name;
    bool fastClock;
    double rate;
    uint64_t periodRegister;
};

// Each clock maps its maxRate to register 1 and its minRate to 4294967287; the 8 Hz name records a
// quotient of 15624999.999999998 that truncates instead of rounding, so any change in operation
// order moves the register.
TEST(TriggerTiming, RateToPeriodRegister) {
    const RateCase cases[] = {
        {.name = "highest 125", .fastClock = false, .rate = 12500000.0, .periodRegister = 1},
        {.name = "lowest 125", .fastClock = false, .rate = 0.0291038304567337, .periodRegister = 4294967287},
        {.name = "8 Hz truncates 15624999.999999998",
         .fastClock = false,
         .rate = 8.0,
         .periodRegister = 15624990},
        {.name = "1 kHz", .fastClock = false, .rate = 1000.0, .periodRegister = 124990},
        {.name = "highest 160", .fastClock = true, .rate = 15999999.999999998, .periodRegister = 1},
        {.name = "lowest 160", .fastClock = true, .rate = 0.03725290298461914, .periodRegister = 4294967287},
    };
    for (const RateCase& c : cases) {
        EXPECT_EQ(rateToPeriodRegister(c.fastClock ? kClock160 : clock125(), c.rate), c.periodRegister)
            << c.name;
    }
}

struct TickCase {
    const char* name;
    bool fastClock;
    double microseconds;
    uint64_t ticks;
};

// At 8 ns, 0.004 us is exactly half a tick and rounds up to 1 while 0.003 us (0.375 tick) gives 0;
// 34000000 us gives 4250000000, beyond the signed 32-bit range. At 6.25 ns, 1 us is 160 ticks and
// 0.003 us (0.48 tick) gives 0.
TEST(TriggerTiming, MicrosecondsToTicksRoundsHalfUp) {
    const TickCase cases[] = {
        {.name = "zero", .fastClock = false, .microseconds = 0.0, .ticks = 0},
        {.name = "below half a tick", .fastClock = false, .microseconds = 0.003, .ticks = 0},
        {.name = "half a tick", .fastClock = false, .microseconds = 0.004, .ticks = 1},
        {.name = "1 us", .fastClock = false, .microseconds = 1.0, .ticks = 125},
        {.name = "start width", .fastClock = false, .microseconds = 4.0, .ticks = 500},
        {.name = "longest delay", .fastClock = false, .microseconds = 34000000.0, .ticks = 4250000000},
        {.name = "1 us at 160", .fastClock = true, .microseconds = 1.0, .ticks = 160},
        {.name = "below half a tick at 160", .fastClock = true, .microseconds = 0.003, .ticks = 0},
    };
    for (const TickCase& c : cases) {
        EXPECT_EQ(microsecondsToTicks(c.fastClock ? kClock160 : clock125(), c.microseconds), c.ticks)
            << c.name;
    }
    EXPECT_EQ(ticksToMicroseconds(clock125(), 1), 0.008);
    EXPECT_EQ(ticksToMicroseconds(kClock160, 160), 1.0);
}

TEST(TriggerTiming, ReadBackRateIsStableAndStaysInRange) {
    // 8 Hz reads back as 8.000000000000002, which reads back to itself and maps to the same
    // register 15624990, so setting the read-back value again changes nothing.
    EXPECT_EQ(readBackRate(clock125(), 8.0), 8.000000000000002);
    EXPECT_EQ(readBackRate(clock125(), 8.000000000000002), 8.000000000000002);
    EXPECT_EQ(rateToPeriodRegister(clock125(), 8.000000000000002), 15624990u);
    // At the ends of the range the round trip would leave it; an accepted rate must stay acceptable.
    for (const AreaTriggerClock* clock : {&clock125(), &kClock160}) {
        for (double rate : {clock->minRate, clock->maxRate}) {
            double readBack = readBackRate(*clock, rate);
            EXPECT_GE(readBack, clock->minRate) << rate;
            EXPECT_LE(readBack, clock->maxRate) << rate;
            EXPECT_EQ(rateToPeriodRegister(*clock, readBack), rateToPeriodRegister(*clock, rate)) << rate;
        }
    }
    // A zero rate reads back as zero.
    EXPECT_EQ(readBackRate(clock125(), 0.0), 0.0);
}

TEST(TriggerTiming, DebounceAndPeriodConversions) {
    // At 125 MHz a step is 0.024 us (0.048 gives 2, 1.0 gives 42); at 160 MHz it is 0.01875 us:
    // 0.048 gives 2.56 and so 3, read back as 0.05625, and 1.512 gives 80.64 and so 81, read back
    // as 1.51875.
    EXPECT_EQ(debounceToRegister(clock125(), 0.048), 2u);
    EXPECT_EQ(debounceToRegister(clock125(), 1.0), 42u);
    EXPECT_EQ(debounceToRegister(clock125(), 1.512), 63u);
    EXPECT_EQ(debounceFromRegister(clock125(), 42), 1.008);
    EXPECT_EQ(debounceToRegister(kClock160, 0.048), 3u);
    EXPECT_EQ(debounceFromRegister(kClock160, 3), 0.05625);
    EXPECT_EQ(debounceToRegister(kClock160, 1.512), 81u);
    EXPECT_EQ(debounceFromRegister(kClock160, 81), 1.51875);

    // 125000 × 8 ns = 1 ms gives 1000 Hz; 160 × 6.25 ns = 1 us gives 999999.9999999999 from the
    // float steps; a zero period gives infinity.
    EXPECT_EQ(periodToFrequency(clock125(), 125000), 1000.0);
    EXPECT_EQ(periodToFrequency(kClock160, 160), 999999.9999999999);
    EXPECT_EQ(periodToFrequency(clock125(), 0), std::numeric_limits<double>::infinity());
}

TEST(TriggerTiming, TimingRuleIsStrictAndRefusesZeroDivisors) {
    // At 250000 Hz the period is 4 us, equal to the width, which fails because the rule is strict;
    // 249999 Hz gives a slightly longer period and passes.
    const PulseTiming startValues[] = {{.delay = 0.008, .width = 4.0, .downscale = 1}};
    EXPECT_FALSE(pulseTimingHolds(startValues, 250000.0)) << "period equal to the width fails";
    EXPECT_TRUE(pulseTimingHolds(startValues, 249999.0));
    const PulseTiming longWidth[] = {{.delay = 0.0, .width = 125000.0, .downscale = 1}};
    // A 125000 us width against a period of about 0.125 s at 8 Hz fails; the same width with
    // downscale 2 passes.
    EXPECT_FALSE(pulseTimingHolds(longWidth, 8.000000000000002));
    const PulseTiming halved[] = {{.delay = 0.0, .width = 125000.0, .downscale = 2}};
    EXPECT_TRUE(pulseTimingHolds(halved, 8.000000000000002));
    // A zero downscale and a zero rate are both refused.
    const PulseTiming zeroDownscale[] = {{.delay = 0.0, .width = 0.0, .downscale = 0}};
    EXPECT_FALSE(pulseTimingHolds(zeroDownscale, 8.0));
    EXPECT_FALSE(pulseTimingHolds(startValues, 0.0));
}

struct SourceCase {
    const char* name;
    int32_t value;
    int32_t index;
    int32_t inverted;
    int32_t camA;
};

// GND and VCC share index 20 and differ only in inversion; pulse generators report camera-A forms
// 51 and 62, and a value outside the set gives index -1 and reports unchanged.
TEST(OutputSources, MapToSourcePolarityAndReportedForm) {
    const SourceCase cases[] = {
        {.name = "PULSEGEN1", .value = 1, .index = 1, .inverted = 0, .camA = 51},
        {.name = "NOT_PULSEGEN2", .value = 8, .index = 2, .inverted = 1, .camA = 62},
        {.name = "CAM_A_NOT_PULSEGEN3", .value = 63, .index = 3, .inverted = 1, .camA = 63},
        {.name = "GND", .value = 4, .index = 20, .inverted = 0, .camA = 4},
        {.name = "VCC", .value = 5, .index = 20, .inverted = 1, .camA = 5},
        {.name = "BYPASS_GPI_2", .value = 12, .index = 10, .inverted = 0, .camA = 12},
        {.name = "NOT_BYPASS_GPI_7", .value = 27, .index = 15, .inverted = 1, .camA = 27},
        {.name = "NOT_BYPASS_FRONT_GPI_1", .value = 41, .index = 17, .inverted = 1, .camA = 41},
        {.name = "outside the set", .value = 99, .index = -1, .inverted = 0, .camA = 99},
    };
    for (const SourceCase& c : cases) {
        EXPECT_EQ(outputSourceIndex(c.value), c.index) << c.name;
        EXPECT_EQ(outputSourceInverted(c.value), c.inverted) << c.name;
        EXPECT_EQ(toCamASource(c.value), c.camA) << c.name;
    }
}

}  // namespace
