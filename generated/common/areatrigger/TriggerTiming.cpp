#include "generated/common/areatrigger/TriggerTiming.h"

#include <limits>

namespace korv::areatrigger {

uint64_t microsecondsToTicks(const AreaTriggerClock& clock, double microseconds) {
    double scaled = clock.tickForm == TickForm::MultiplyByReciprocal
                        ? microseconds * 1000.0 * clock.tickReciprocal
                        : microseconds * 1000.0 / clock.tickNs;
    return static_cast<uint64_t>(scaled + 0.5);
}

double ticksToMicroseconds(const AreaTriggerClock& clock, uint64_t ticks) {
    return static_cast<double>(ticks) * clock.tickNs / 1000.0;
}

uint64_t rateToPeriodRegister(const AreaTriggerClock& clock, double rate) {
    uint64_t period = static_cast<uint64_t>(1.0 / ((rate * clock.tickNs) * 1e-9));
    return period - 9;
}

double readBackRate(const AreaTriggerClock& clock, double rate) {
    if (!(rate > 0.0)) return 0.0;
    double readBack = 1.0 / ((1.0 / ((rate * clock.tickNs) * 1e-9)) * clock.tickNs * 1e-9);
    // At the ends of the range the round trip can step just outside it (the lowest rate reads back a
    // hair below the lowest rate); the design runs the same period either way.
    if (rate >= clock.minRate && readBack < clock.minRate) return clock.minRate;
    if (rate <= clock.maxRate && readBack > clock.maxRate) return clock.maxRate;
    return readBack;
}

uint32_t debounceToRegister(const AreaTriggerClock& clock, double microseconds) {
    return static_cast<uint32_t>(microseconds * 1000.0 / clock.debounceStepNs + 0.5);
}

double debounceFromRegister(const AreaTriggerClock& clock, uint32_t registerValue) {
    return static_cast<double>(registerValue) * clock.tickNs * 3.0 / 1000.0;
}

double periodToFrequency(const AreaTriggerClock& clock, uint64_t periodTicks) {
    if (periodTicks == 0) return std::numeric_limits<double>::infinity();
    return 1.0 / ((static_cast<double>(periodTicks) * clock.tickNs) * 1e-9);
}

bool pulseTimingHolds(std::span<const PulseTiming> generators, double rate) {
    if (!(rate > 0.0)) return false;
    double longest = 0.0;
    for (const PulseTiming& generator : generators) {
        if (generator.downscale == 0) return false;
        double downscale = static_cast<double>(generator.downscale);
        double width = generator.width / downscale;
        if (width > longest) longest = width;
        double delay = generator.delay / downscale;
        if (delay > longest) longest = delay;
    }
    return 1e6 / rate > longest;
}

}  // namespace korv::areatrigger
