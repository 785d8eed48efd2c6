#pragma once

// The C interface between a logging client and the logging dispatcher library. The dispatcher
// exports a LoggingDispatcherDescriptor under the symbol named kDispatcherDescriptorSymbol; the
// symbol's address is the record.

#include <cstdint>

extern "C" {

// Called by the dispatcher before it goes away.
typedef void (*LoggingUnloadCallback)();
// Called by the dispatcher when it changes the threshold of a logger id.
typedef void (*LoggingLevelCallback)(std::uint64_t id, std::int32_t level);

// Fills the id and threshold of the named logger.
typedef std::int32_t (*LoggingGetLoggerEntry)(const char* name, std::uint64_t* id, std::int32_t* level);
// Hands over one line of the logger id at the level; the last two values are free for the caller.
typedef std::int32_t (*LoggingLogEntry)(std::uint64_t id, std::int32_t level, const char* text,
                                        std::int32_t value32, std::int64_t value64);

struct LoggingDispatcherDescriptor {
    // Stores the dispatcher's entries into the two out-cells; the dispatcher may call the
    // callbacks from any thread, also from within this call.
    std::int32_t (*registerClient)(void* client, LoggingUnloadCallback onUnload, LoggingLevelCallback onLevel,
                                   LoggingGetLoggerEntry* getLoggerOut, LoggingLogEntry* logOut);
    void (*unregisterClient)(void* client);
};

}  // extern "C"

namespace korv::tools::logging {
inline constexpr const char* kDispatcherLibraryName = "tracehub";
inline constexpr const char* kDispatcherDescriptorSymbol = "logging_dispatcher_descriptor";
}  // namespace korv::tools::logging
