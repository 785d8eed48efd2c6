#include "generated/common/areatrigger/TriggerTiming.h"

#include <cmath>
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

namespace {

// Ulps on either side of a read-back rate searched for one that reads back as itself.
constexpr int kSettleUlps = 16;

double readBackOnce(const AreaTriggerClock& clock, double rate) {
    if (!(rate > 0.0)) return 0.0;
    // A loaded rate far outside the range overflows the period or underflows it to 0: no period of
    // the design stands for it, so it answers as it was stored.
    const double period = (rate * clock.tickNs) * 1e-9;
    if (!(period > 0.0 && std::isfinite(period))) return rate;
    double readBack = 1.0 / ((1.0 / period) * clock.tickNs * 1e-9);
    if (!(readBack > 0.0)) return rate;
    // At the ends of the range the round trip can step just outside it (the lowest rate reads back a
    // hair below the lowest rate); the design runs the same period either way.
    if (rate >= clock.minRate && readBack < clock.minRate) return clock.minRate;
    if (rate <= clock.maxRate && readBack > clock.maxRate) return clock.maxRate;
    return readBack;
}

}  // namespace

double readBackRate(const AreaTriggerClock& clock, double rate) {
    // About one rate in ten reads back as a rate that itself reads back an ulp or a few away: a saved
    // rate would load as another answer, and each re-arm would walk the rate further. Answer the
    // nearest rate that reads back as itself, the lower one first; the design's period is the same.
    const double readBack = readBackOnce(clock, rate);
    if (readBackOnce(clock, readBack) == readBack) return readBack;
    double below = readBack;
    double above = readBack;
    for (int ulps = 0; ulps < kSettleUlps; ++ulps) {
        below = std::nextafter(below, 0.0);
        if (readBackOnce(clock, below) == below) return below;
        above = std::nextafter(above, std::numeric_limits<double>::infinity());
        if (readBackOnce(clock, above) == above) return above;
    }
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
