/*
 * A singleton loads the dispatcher library, registers its two callbacks and receives two entry
 * points. One entry point gives a logger's id and level by name; the other sends lines. Loggers
 * are made once per dispatcher id and kept in a map for the life of the singleton, and the
 * dispatcher pushes later level changes through onLoggerLevel into each logger's atomic threshold.
 * While no dispatcher is connected, loggerByName gives the default logger, whose threshold refuses
 * the levels 4 to 6.
 */
#include "platform/logging/Logging.h"

#include <map>
#include <set>

#include "interfaces/tracehub/LoggingDispatcher.h"
#include "platform/InstallDirectory.h"
#include "platform/os/Os.h"
#include "platform/templates/Guards.h"

namespace korv::tools::logging {

using templates::platform::ReadWriteLock;
using templates::platform::ReadWriteLockGuard;
using templates::platform::RecursiveMutex;
using templates::platform::RecursiveMutexGuard;

struct LoggerState {
    std::uint64_t id;
    RecursiveMutex suppressedLock;
    std::set<std::uint32_t> suppressedThreads;  // under suppressedLock
    // Written by the dispatcher's level callback while other threads test it without a lock.
    std::atomic<std::int32_t> threshold;
};

struct LoggingState {
    Logger defaultLogger{0, kThresholdSilent};
    // Filled by registerClient, which runs under the singleton's creation lock.
    LoggingGetLoggerEntry getLoggerEntry = nullptr;
    LoggingLogEntry logEntry = nullptr;
    // Logging is on exactly while this is set; the dispatcher may clear it from any thread.
    std::atomic<const LoggingDispatcherDescriptor*> descriptor{nullptr};
    std::map<std::uint64_t, std::unique_ptr<Logger>> loggers;  // under mapLock
    std::unique_ptr<platform::DynamicLibrary> dispatcherLibrary;
    ReadWriteLock mapLock;
};

// ---- Logger ----

Logger::Logger(std::uint64_t id, std::int32_t threshold) : state_(new LoggerState{id, {}, {}, {threshold}}) {}

// Defined here, where LoggerState is complete, as unique_ptr's deleter requires.
Logger::~Logger() = default;

bool Logger::isEnabled(std::int32_t level) const {
    // A relaxed load suffices: no other data is ordered with the threshold.
    auto threshold = static_cast<std::uint32_t>(state_->threshold.load(std::memory_order_relaxed));
    // With threshold 4, level 5 passes and level 3 is refused. Level -1 becomes 4294967295 and
    // passes every threshold.
    if (static_cast<std::uint32_t>(level) < threshold) {
        return false;
    }
    // The lock is taken only for levels that passed the threshold.
    RecursiveMutexGuard guard(state_->suppressedLock);
    return state_->suppressedThreads.count(os::currentThreadId()) == 0;
}

void Logger::log(std::int32_t level, const char* text, std::int32_t value32, std::int64_t value64) const {
    Logging::dispatchLog(state_->id, level, text, value32, value64);
}

void Logger::setLevel(std::int32_t level) {
    state_->threshold.store(level, std::memory_order_relaxed);
}

bool Logger::setThreadEnabled(bool enable) {
    RecursiveMutexGuard guard(state_->suppressedLock);
    std::uint32_t self = os::currentThreadId();
    // The old state lets a caller restore it: bool was = setThreadEnabled(false); …
    // setThreadEnabled(was).
    bool wasEnabled = state_->suppressedThreads.count(self) == 0;
    if (enable) {
        state_->suppressedThreads.erase(self);
    } else {
        state_->suppressedThreads.insert(self);
    }
    return wasEnabled;
}

std::uint64_t Logger::id() const {
    return state_->id;
}

std::int32_t Logger::threshold() const {
    return state_->threshold.load(std::memory_order_relaxed);
}

// ---- Logging ----

Logging::Logging() : state_(std::make_unique<LoggingState>()) {}

Logging::~Logging() {
    {
        // Clearing first means a level callback that still arrives finds no logger to update.
        ReadWriteLockGuard guard(&state_->mapLock, ReadWriteLockGuard::kModeWrite);
        state_->loggers.clear();
    }
    // exchange unregisters at most once, and not at all when onDispatcherUnload already cleared
    // the descriptor.
    if (const LoggingDispatcherDescriptor* descriptor = state_->descriptor.exchange(nullptr)) {
        descriptor->unregisterClient(this);
    }
    // The holder does not unload the dispatcher library.
    state_->dispatcherLibrary.reset();
}

void Logging::initialize() {
    std::unique_ptr<platform::DynamicLibrary> library =
        platform::loadFromInstallBin(kDispatcherLibraryName, nullptr);
    if (!library) {
        return;
    }
    auto* descriptor = static_cast<const LoggingDispatcherDescriptor*>(
        platform::lookupSymbol(*library, kDispatcherDescriptorSymbol));
    if (descriptor == nullptr) {
        return;
    }
    // The library is kept only when its descriptor symbol was found. Keeping it holds the
    // descriptor's code loaded.
    state_->dispatcherLibrary = std::move(library);
    state_->descriptor.store(descriptor);
    // The entry pointers stay null until this call fills them, so loggerByName and dispatchLog
    // test them as well as the descriptor.
    descriptor->registerClient(this, &Logging::onDispatcherUnload, &Logging::onLoggerLevel,
                               &state_->getLoggerEntry, &state_->logEntry);
}

Logger* Logging::loggerByName(const char* name) {
    LoggingState& state = *instance()->state_;
    if (state.descriptor.load() == nullptr || state.getLoggerEntry == nullptr || name == nullptr) {
        return &state.defaultLogger;
    }
    std::uint64_t id = 0;
    std::int32_t level = 0;
    // The dispatcher is asked outside the map lock.
    state.getLoggerEntry(name, &id, &level);
    // A write lock, since a logger may be inserted. For an id already in the map, the existing
    // logger is returned and the level just received is not applied.
    ReadWriteLockGuard guard(&state.mapLock, ReadWriteLockGuard::kModeWrite);
    auto found = state.loggers.find(id);
    if (found != state.loggers.end()) {
        return found->second.get();
    }
    auto created = std::make_unique<Logger>(id, level);
    Logger* logger = created.get();
    // Each unique_ptr keeps its Logger at one address however the map grows, so returned pointers
    // stay valid.
    state.loggers.emplace(id, std::move(created));
    return logger;
}

void Logging::dispatchLog(std::uint64_t id, std::int32_t level, const char* text, std::int32_t value32,
                          std::int64_t value64) {
    LoggingState& state = *instance()->state_;
    if (state.descriptor.load() != nullptr && state.logEntry != nullptr) {
        state.logEntry(id, level, text, value32, value64);
    }
}

bool Logging::isConnected() {
    return instance()->state_->descriptor.load() != nullptr;
}

void Logging::onDispatcherUnload() {
    // From here isConnected is false and no entry point is called again.
    instance()->state_->descriptor.store(nullptr);
}

void Logging::onLoggerLevel(std::uint64_t id, std::int32_t level) {
    LoggingState& state = *instance()->state_;
    // A read lock is enough: the map is only searched, and setLevel writes an atomic.
    ReadWriteLockGuard guard(&state.mapLock, ReadWriteLockGuard::kModeRead);
    auto found = state.loggers.find(id);
    if (found != state.loggers.end()) {
        found->second->setLevel(level);
    }
}

// ---- writing lines ----

std::string threadLine(std::uint32_t threadId, std::string_view message) {
    // threadLine(42, "x") gives "thread-id=42|x".
    std::string line = "thread-id=";
    line += std::to_string(threadId);
    line += '|';
    line += message;
    return line;
}

bool logMessage(const Logger* logger, std::int32_t level, std::string_view message) {
    if (logger == nullptr || !logger->isEnabled(level)) {
        return false;
    }
    std::string line = threadLine(os::currentThreadId(), message);
    // The line is built only after the level passed, and its buffer lives until log returns.
    logger->log(level, line.c_str(), 0, 0);
    return true;
}

}  // namespace korv::tools::logging
