/*
 * Turns a span into high-resolution counter ticks and spins on the counter until that many have
 * passed. Without a counter it falls back to a system sleep in whole milliseconds.
 */
#include "platform/PreciseSleep.h"

#include "platform/os/Os.h"

namespace korv::platform {

namespace {
constexpr std::int64_t kNanosecondsPerMicrosecond = 1000;
constexpr std::int64_t kMicrosecondsPerSecond = 1000000;
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kNanosecondsPerMillisecond = 1000000;
}  // namespace

std::int64_t preciseSleepTicks(std::int64_t frequency, const TimeSpan& span) {
    std::int64_t microseconds = span.nanoseconds / kNanosecondsPerMicrosecond;
    // Multiplies before dividing so no precision is lost. With frequency 10,000,000 and span {1,
    // 2,500,999}, 2500 µs gives 25,000 ticks, plus 10,000,000 for the second, so 10,025,000; the
    // 999 ns are dropped.
    return frequency * microseconds / kMicrosecondsPerSecond + frequency * span.seconds;
}

int preciseSleep(const TimeSpan& span) {
    std::optional<std::int64_t> frequency = os::counterFrequency();
    if (!frequency) {
        // Nanoseconds are cut to whole milliseconds: {2, 1,500,000} sleeps 2001 ms.
        auto milliseconds = static_cast<std::uint32_t>(span.seconds) * kMillisecondsPerSecond +
                            span.nanoseconds / kNanosecondsPerMillisecond;
        os::sleepMilliseconds(static_cast<std::uint32_t>(milliseconds));
        return 0;
    }
    std::int64_t start = os::counterValue();
    std::int64_t ticks = preciseSleepTicks(*frequency, span);
    // Subtracting the start value measures elapsed ticks whatever the counter's origin.
    while (os::counterValue() - start < ticks) {
    }
    return 0;
}

}  // namespace korv::platform
