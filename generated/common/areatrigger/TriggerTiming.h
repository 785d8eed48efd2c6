#pragma once

#include <cstdint>
#include <span>

#include "generated/common/areatrigger/AreaTriggerClock.h"

// Conversions between host units (microseconds, Hz) and ticks of the design clock, and the rule that
// every pulse-form generator's delay and width must keep against the trigger period.
namespace korv::areatrigger {

// Microseconds to ticks, rounded half up: trunc(x * 1000 * 0.125 + 0.5) or trunc(x * 1000 / 6.25 + 0.5).
uint64_t microsecondsToTicks(const AreaTriggerClock& clock, double microseconds);

// Ticks to microseconds as the delay and width getters answer them: ticks * tick / 1000.
double ticksToMicroseconds(const AreaTriggerClock& clock, uint64_t ticks);

// Value of the minimum-period register for a rate in Hz: trunc(1 / ((f * tick) * 1e-9)) - 9.
// The rate must lie within the clock's range (the setter checks it first).
uint64_t rateToPeriodRegister(const AreaTriggerClock& clock, double rate);

// The rate as the design runs it, without rounding to whole ticks:
// 1 / ((1 / ((f * tick) * 1e-9)) * tick * 1e-9). The result is kept within the clock's rate range,
// so a rate that the setter accepted reads back as a rate that it accepts again. Where that result
// does not read back as itself, the nearest rate within a few ulps that does is answered, so that
// reading back is stable. A loaded rate that no period stands for (the arithmetic overflows or
// underflows) answers as stored; 0 or less answers 0.
double readBackRate(const AreaTriggerClock& clock, double rate);

// Debounce time in microseconds to the prescale register: trunc(x * 1000 / step + 0.5).
uint32_t debounceToRegister(const AreaTriggerClock& clock, double microseconds);

// Debounce register to microseconds: register * tick * 3 / 1000.
double debounceFromRegister(const AreaTriggerClock& clock, uint32_t registerValue);

// Frequency of a measured period in ticks: 1 / ((p * tick) * 1e-9). A period of 0 (nothing
// measured yet) answers positive infinity without dividing.
double periodToFrequency(const AreaTriggerClock& clock, uint64_t periodTicks);

// One pulse-form generator as the timing rule sees it.
struct PulseTiming {
    double delay;        // microseconds
    double width;        // microseconds
    uint32_t downscale;  // every n-th pulse
};

// The timing rule: 1e6 / rate must be strictly greater than the largest of width / d and delay / d
// over the given generators (and 0). A downscale or rate of 0 never holds.
bool pulseTimingHolds(std::span<const PulseTiming> generators, double rate);

}  // namespace korv::areatrigger
