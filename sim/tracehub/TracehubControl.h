#pragma once

// Control interface of the logging dispatcher stand-in, for tests: map logger names to ids and
// thresholds, read back what clients sent, and fire the callbacks that clients registered.
// Lines a client sends are also written to the file named by KORV_TRACEHUB_LOG_FILE, or to
// standard error when it is not set.

#include <cstddef>
#include <cstdint>

#if defined(KORV_TRACEHUB_BUILD)
#include "platform/Export.h"
#define TRACEHUB_CONTROL_API KORV_EXPORT
#else
#define TRACEHUB_CONTROL_API
#endif

extern "C" {

inline constexpr std::size_t kTracehubTextCapacity = 1024;

// One call of a client's log entry, in arrival order.
struct TracehubLogRecord {
    std::uint64_t id;
    std::int32_t level;
    std::int32_t value32;
    std::int64_t value64;
    char text[kTracehubTextCapacity];  // cut to fit, always terminated
};

// Forgets mappings and captured calls and restores the default threshold; clients stay.
TRACEHUB_CONTROL_API void tracehubReset();
// The name resolves to this id and threshold from now on.
TRACEHUB_CONTROL_API void tracehubMapLogger(const char* name, std::uint64_t id, std::int32_t level);
// Threshold handed out for names without a mapping (each such name gets an id of its own).
TRACEHUB_CONTROL_API void tracehubSetDefaultLevel(std::int32_t level);

TRACEHUB_CONTROL_API std::size_t tracehubClientCount();
// Calls of the get-logger entry since the last reset.
TRACEHUB_CONTROL_API std::size_t tracehubLookupCount();
TRACEHUB_CONTROL_API std::size_t tracehubLogCount();
// 0 and the record at index, or -1 when there is none.
TRACEHUB_CONTROL_API int tracehubLogRecord(std::size_t index, TracehubLogRecord* record);
TRACEHUB_CONTROL_API void tracehubClearLog();

// Calls every registered client's level callback; returns how many were called.
TRACEHUB_CONTROL_API std::size_t tracehubFireLevelChange(std::uint64_t id, std::int32_t level);
// Calls every registered client's unload callback; returns how many were called.
TRACEHUB_CONTROL_API std::size_t tracehubFireUnload();

}  // extern "C"
