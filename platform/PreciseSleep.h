#pragma once

// A busy wait of microsecond resolution, for pauses far shorter than a system sleep can give.

#include <cstdint>

namespace korv::platform {

struct TimeSpan {
    std::int64_t seconds = 0;
    std::int32_t nanoseconds = 0;
};

// Always 0. Keeps the thread busy for the span (cut to whole microseconds); falls back to a
// millisecond sleep only when the system has no high-resolution counter.
int preciseSleep(const TimeSpan& span);

// Counter ticks that preciseSleep waits for the span at the given frequency.
std::int64_t preciseSleepTicks(std::int64_t frequency, const TimeSpan& span);

}  // namespace korv::platform
