#pragma once

// Named loggers whose thresholds come from the logging dispatcher library, loaded from the
// installation's bin directory on first use. Without the dispatcher every logger has threshold
// kThresholdSilent and nothing is written.
//
// Writing a line:
//     Logger* logger = Logging::loggerByName("korv.wrapper.mosaikframe");  // keep the pointer
//     logMessage(logger, kLevelProblem, "parameter 100 refused");
// writes "thread-id=<id>|parameter 100 refused" when level 4 passes the logger's threshold.
// Where building the text costs, test logger->isEnabled(level) first.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/templates/GuardedSingleton.h"

namespace korv::tools::logging {

inline constexpr std::int32_t kLevelProblem = 4;         // parameters, design registers, events
inline constexpr std::int32_t kLevelHandleFailure = 5;   // runtime handle not created
inline constexpr std::int32_t kLevelLibraryMissing = 6;  // runtime library or its init missing
inline constexpr std::int32_t kThresholdSilent = 7;

struct LoggerState;
struct LoggingState;

class Logger {
public:
    Logger(std::uint64_t id, std::int32_t threshold);
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;
    virtual ~Logger();

    // A level passes when, taken as unsigned, it is at or above the threshold and the calling
    // thread is not suppressed. A refused level costs one comparison.
    bool isEnabled(std::int32_t level) const;
    // Hands the text to the dispatcher under this logger's id; does not test the threshold.
    void log(std::int32_t level, const char* text, std::int32_t value32, std::int64_t value64) const;
    void setLevel(std::int32_t level);
    // Takes the calling thread out of (enable) or into the suppressed set; returns whether it was
    // enabled before.
    bool setThreadEnabled(bool enable);

    std::uint64_t id() const;
    std::int32_t threshold() const;

private:
    std::unique_ptr<LoggerState> state_;
};

class Logging : public GuardedSingleton<Logging> {
public:
    Logging();
    ~Logging() override;

    // Loads the dispatcher and registers with it; run once by instance().
    void initialize() override;

    // Never null; the logger lives as long as the process, so callers keep the pointer.
    static Logger* loggerByName(const char* name);
    // Sends a line to the dispatcher while one is connected; nothing otherwise.
    static void dispatchLog(std::uint64_t id, std::int32_t level, const char* text, std::int32_t value32,
                            std::int64_t value64);
    // True while a dispatcher is connected.
    static bool isConnected();

    // The callbacks given to the dispatcher.
    static void onDispatcherUnload();
    static void onLoggerLevel(std::uint64_t id, std::int32_t level);

private:
    std::unique_ptr<LoggingState> state_;
};

// "thread-id=<threadId>|<message>"
std::string threadLine(std::uint32_t threadId, std::string_view message);

// Writes threadLine(calling thread, message) at the level when the level passes; true if sent.
bool logMessage(const Logger* logger, std::int32_t level, std::string_view message);

}  // namespace korv::tools::logging
