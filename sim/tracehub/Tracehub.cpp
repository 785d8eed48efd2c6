// Stand-in for the logging dispatcher library: registers clients, hands out logger ids and
// thresholds, and writes the lines it receives where a user can read them.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "interfaces/tracehub/LoggingDispatcher.h"
#include "platform/Export.h"
#include "sim/tracehub/TracehubControl.h"

namespace {

// Level given to loggers created on first lookup, and restored by tracehubReset.
constexpr std::int32_t kStartDefaultLevel = 4;
// Automatic ids count up from 1; ids set by tracehubMapLogger are skipped.
constexpr std::uint64_t kFirstAutomaticId = 1;
// Captured calls kept for tests; the oldest go first.
constexpr std::size_t kCaptureLimit = 4096;
// Read on every written line, so changing it takes effect at the next line.
constexpr const char* kLogFileVariable = "KORV_TRACEHUB_LOG_FILE";

constexpr std::int32_t kFailed = -1;

// Nothing thrown here may cross into a client, which calls through C.
template <typename Result, typename Body>
Result noThrow(Result onFailure, Body body) noexcept {
    // Any exception type, not only std::exception, is caught and turned into onFailure.
    try {
        return body();
    } catch (...) {
        return onFailure;
    }
}

// A registered client with its optional callbacks; the client pointer is what unregisterClient
// matches on.
struct Client {
    void* client;
    LoggingUnloadCallback onUnload;
    LoggingLevelCallback onLevel;
};

struct LoggerEntry {
    std::uint64_t id;
    std::int32_t level;
};

// Process-wide state; every access in this file locks mutex first.
struct Dispatcher {
    std::mutex mutex;
    std::vector<Client> clients;
    std::map<std::string, LoggerEntry> loggers;
    std::map<std::uint64_t, std::string> namesById;
    std::int32_t defaultLevel = kStartDefaultLevel;
    std::uint64_t nextId = kFirstAutomaticId;
    std::size_t lookups = 0;
    std::deque<TracehubLogRecord> captured;
};

Dispatcher& dispatcher() {
    static Dispatcher* instance = new Dispatcher;  // outlives clients that log during exit
    return *instance;
}

std::uint64_t unusedId(Dispatcher& d) {
    // Skips ids already taken. If tracehubMapLogger has mapped ids 1 and 2, the first automatic id
    // is 3 and nextId then stands at 4.
    while (d.namesById.count(d.nextId) != 0) {
        ++d.nextId;
    }
    return d.nextId++;
}

void writeOut(const std::string& loggerName, std::int32_t level, const char* text) {
    const char* path = std::getenv(kLogFileVariable);
    // An unset or empty variable, or a file that fails to open, sends the line to stderr. The file
    // is opened in append mode and closed again for every line.
    std::FILE* stream = (path != nullptr && path[0] != '\0') ? std::fopen(path, "a") : nullptr;
    std::FILE* target = stream != nullptr ? stream : stderr;
    // A line reads like [4] sensor: started.
    std::fprintf(target, "[%d] %s: %s\n", static_cast<int>(level), loggerName.c_str(), text);
    if (stream != nullptr) {
        std::fclose(stream);
    } else {
        std::fflush(stderr);
    }
}

std::int32_t getLoggerUnguarded(const char* name, std::uint64_t* id, std::int32_t* level) {
    if (name == nullptr || id == nullptr || level == nullptr) {
        return kFailed;
    }
    Dispatcher& d = dispatcher();
    std::lock_guard<std::mutex> lock(d.mutex);
    // Every valid lookup counts, new names and repeated ones alike.
    ++d.lookups;
    auto found = d.loggers.find(name);
    // An unknown name gets a fresh id and the current default level, and both maps learn it.
    if (found == d.loggers.end()) {
        LoggerEntry entry{unusedId(d), d.defaultLevel};
        found = d.loggers.emplace(name, entry).first;
        d.namesById.emplace(entry.id, name);
    }
    *id = found->second.id;
    *level = found->second.level;
    return 0;
}

std::int32_t getLogger(const char* name, std::uint64_t* id, std::int32_t* level) {
    return noThrow(kFailed, [&] { return getLoggerUnguarded(name, id, level); });
}

std::int32_t logLineUnguarded(std::uint64_t id, std::int32_t level, const char* text, std::int32_t value32,
                              std::int64_t value64) {
    if (text == nullptr) {
        return kFailed;
    }
    std::string loggerName;
    {
        Dispatcher& d = dispatcher();
        std::lock_guard<std::mutex> lock(d.mutex);
        TracehubLogRecord record{id, level, value32, value64, {}};
        // The %s format keeps the text from being read as a format, and snprintf cuts it to the
        // record's buffer.
        std::snprintf(record.text, sizeof record.text, "%s", text);
        // At kCaptureLimit captured calls, the oldest is dropped before the new one is added.
        if (d.captured.size() == kCaptureLimit) {
            d.captured.pop_front();
        }
        d.captured.push_back(record);
        auto name = d.namesById.find(id);
        // An id without a name is written as its decimal number.
        loggerName = name != d.namesById.end() ? name->second : std::to_string(id);
    }
    // File output happens after the lock is released, so slow I/O does not hold up other threads.
    writeOut(loggerName, level, text);
    return 0;
}

std::int32_t logLine(std::uint64_t id, std::int32_t level, const char* text, std::int32_t value32,
                     std::int64_t value64) {
    return noThrow(kFailed, [&] { return logLineUnguarded(id, level, text, value32, value64); });
}

std::int32_t registerClient(void* client, LoggingUnloadCallback onUnload, LoggingLevelCallback onLevel,
                            LoggingGetLoggerEntry* getLoggerOut, LoggingLogEntry* logOut) {
    // Only the two output pointers are required; the client and both callbacks may be null.
    if (getLoggerOut == nullptr || logOut == nullptr) {
        return kFailed;
    }
    bool added = noThrow(false, [&] {
        Dispatcher& d = dispatcher();
        std::lock_guard<std::mutex> lock(d.mutex);
        d.clients.push_back(Client{client, onUnload, onLevel});
        return true;
    });
    if (!added) {
        return kFailed;
    }
    *getLoggerOut = &getLogger;
    *logOut = &logLine;
    return 0;
}

void unregisterClient(void* client) {
    noThrow(false, [client] {
        Dispatcher& d = dispatcher();
        std::lock_guard<std::mutex> lock(d.mutex);
        // Removes every entry for this client pointer, so a client registered twice is removed
        // entirely.
        std::erase_if(d.clients, [client](const Client& c) { return c.client == client; });
        return true;
    });
}

// Callbacks run without the dispatcher's lock: a client may call back into the dispatcher.
std::vector<Client> clientsSnapshot() {
    Dispatcher& d = dispatcher();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.clients;
}

}  // namespace

KORV_C_EXPORT const LoggingDispatcherDescriptor logging_dispatcher_descriptor = {
    &registerClient,
    &unregisterClient,
};

extern "C" {

// Clients stay registered; only loggers, default level, ids, the lookup count and captures return
// to their start.
void tracehubReset() {
    Dispatcher& d = dispatcher();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.loggers.clear();
    d.namesById.clear();
    d.defaultLevel = kStartDefaultLevel;
    d.nextId = kFirstAutomaticId;
    d.lookups = 0;
    d.captured.clear();
}

void tracehubMapLogger(const char* name, std::uint64_t id, std::int32_t level) {
    if (name == nullptr) {
        return;
    }
    noThrow(false, [&] {
        Dispatcher& d = dispatcher();
        std::lock_guard<std::mutex> lock(d.mutex);
        // Overwrites any existing mapping for the name and for the id.
        d.loggers[name] = LoggerEntry{id, level};
        d.namesById[id] = name;
        return true;
    });
}

void tracehubSetDefaultLevel(std::int32_t level) {
    Dispatcher& d = dispatcher();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.defaultLevel = level;
}

std::size_t tracehubClientCount() {
    Dispatcher& d = dispatcher();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.clients.size();
}

std::size_t tracehubLookupCount() {
    Dispatcher& d = dispatcher();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.lookups;
}

std::size_t tracehubLogCount() {
    Dispatcher& d = dispatcher();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.captured.size();
}

// Index 0 is the oldest kept call.
int tracehubLogRecord(std::size_t index, TracehubLogRecord* record) {
    Dispatcher& d = dispatcher();
    std::lock_guard<std::mutex> lock(d.mutex);
    if (record == nullptr || index >= d.captured.size()) {
        return -1;
    }
    *record = d.captured[index];
    return 0;
}

void tracehubClearLog() {
    Dispatcher& d = dispatcher();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.captured.clear();
}

std::size_t tracehubFireLevelChange(std::uint64_t id, std::int32_t level) {
    // Callbacks run on a snapshot, so a client that registers or unregisters from a callback does
    // not disturb this loop, and only clients with a level callback count. An exception from a
    // callback returns 0 even if some callbacks ran.
    return noThrow<std::size_t>(0, [&] {
        std::size_t called = 0;
        for (const Client& client : clientsSnapshot()) {
            if (client.onLevel != nullptr) {
                client.onLevel(id, level);
                ++called;
            }
        }
        return called;
    });
}

std::size_t tracehubFireUnload() {
    // Works like the level change, but with the unload callback.
    return noThrow<std::size_t>(0, [] {
        std::size_t called = 0;
        for (const Client& client : clientsSnapshot()) {
            if (client.onUnload != nullptr) {
                client.onUnload();
                ++called;
            }
        }
        return called;
    });
}

}  // extern "C"
