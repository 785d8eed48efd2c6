/*
 * Exercises the logging object against the dispatcher that the stage puts in bin/. It covers
 * registration, name lookups that map names to logger ids and thresholds, level changes pushed per
 * id, the threshold test, message lines carrying the thread id, per-thread suppression and
 * concurrent lookups. tracehubMapLogger sets what a later lookup of a name answers.
 * tracehubFireLevelChange pushes a threshold for an id. capturedLines reads what the dispatcher
 * received since tracehubClearLog, so each test clears before it logs.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/logging/Logging.h"
#include "platform/os/Os.h"
#include "tests/platform/LoggingTestSupport.h"

namespace {

using korv::tools::logging::Logger;
using korv::tools::logging::Logging;

// The stage holds the dispatcher in its bin/, so the logging object connects for real. Each test
// uses logger ids of its own, as loggers live as long as the process.
class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dispatcher's counters and mappings are reset before each test, so the counts checked
        // below belong to that test alone.
        tracehubReset();
        // Every case here needs a live dispatcher, so a failed connection stops the test at once
        // rather than producing misleading failures.
        ASSERT_TRUE(Logging::isConnected());
    }
};

TEST_F(LoggingTest, RegistersOnceWithTheDispatcher) {
    // Asking for the instance again must not register a second time, so the client count stays at
    // 1.
    Logging::instance();
    EXPECT_EQ(tracehubClientCount(), 1u);
}

TEST_F(LoggingTest, NamesOfOneIdShareALoggerWhoseThresholdComesFromTheFirstLookup) {
    tracehubMapLogger("korv.wrapper.FgTwWrapper", 101, 3);
    Logger* first = Logging::loggerByName("korv.wrapper.FgTwWrapper");
    // The second name maps to the same id but with threshold 6; the test then shows that the
    // existing logger keeps the 3 it got first.
    tracehubMapLogger("korv.wrapper.mosaikframe", 101, 6);
    Logger* second = Logging::loggerByName("korv.wrapper.mosaikframe");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->id(), 101u);
    EXPECT_EQ(first->threshold(), 3);
    // Each distinct name is still looked up at the dispatcher once, so two names give two lookups
    // even though they share a logger.
    EXPECT_EQ(tracehubLookupCount(), 2u);

    tracehubMapLogger("korv.other", 102, 2);
    // A different id yields a different logger object, even though all three lookups went through
    // the same call.
    EXPECT_NE(Logging::loggerByName("korv.other"), first);
}

TEST_F(LoggingTest, LevelChangesReachOnlyTheLoggerOfTheirId) {
    tracehubMapLogger("level.a", 201, 4);
    tracehubMapLogger("level.b", 202, 4);
    Logger* a = Logging::loggerByName("level.a");
    Logger* b = Logging::loggerByName("level.b");

    // The change for id 201 reaches exactly one logger, and b, holding id 202, keeps its threshold
    // of 4.
    EXPECT_EQ(tracehubFireLevelChange(201, 6), 1u);
    // The answer is not checked; the point is that an unmatched id changes neither logger.
    tracehubFireLevelChange(299, 0);  // no logger has this id
    EXPECT_EQ(a->threshold(), 6);
    EXPECT_EQ(b->threshold(), 4);
}

// With threshold 4, level -1 read as unsigned is 0xFFFFFFFF, which is above 4, so it passes.
TEST_F(LoggingTest, LevelPassesAtOrAboveTheThresholdComparedUnsigned) {
    tracehubMapLogger("threshold", 301, 4);
    Logger* logger = Logging::loggerByName("threshold");
    const struct {
        const char* name;
        std::int32_t level;
        bool enabled;
    } cases[] = {
        {.name = "below", .level = 3, .enabled = false},
        {.name = "at", .level = 4, .enabled = true},
        {.name = "above", .level = 6, .enabled = true},
        {.name = "negative is a large unsigned level", .level = -1, .enabled = true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(logger->isEnabled(c.level), c.enabled) << c.name;
    }
}

TEST_F(LoggingTest, MessageCarriesTheThreadIdAndReachesTheDispatcherOnlyWhenEnabled) {
    // The line format is the prefix thread-id=, then the numeric id, then a bar and the text.
    EXPECT_EQ(korv::tools::logging::threadLine(1234, "x"), "thread-id=1234|x");

    tracehubMapLogger("lines", 401, 4);
    Logger* logger = Logging::loggerByName("lines");
    tracehubClearLog();
    // Level 3 is below threshold 4, so the call answers false and nothing reaches the dispatcher.
    EXPECT_FALSE(korv::tools::logging::logMessage(logger, 3, "hidden"));
    EXPECT_TRUE(korv::tools::logging::logMessage(logger, 4, "FG_WIDTH refused"));

    auto lines = capturedLines();
    // Only the enabled message arrives, which confirms that the refused one was never sent.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].id, 401u);
    EXPECT_EQ(lines[0].level, 4);
    EXPECT_STREQ(lines[0].text,
                 ("thread-id=" + std::to_string(korv::os::currentThreadId()) + "|FG_WIDTH refused").c_str());
    // A plain message carries no numeric payload, so both value fields are 0.
    EXPECT_EQ(lines[0].value32, 0);
    EXPECT_EQ(lines[0].value64, 0);
}

TEST_F(LoggingTest, SuppressedThreadIsRefusedWhileOthersPass) {
    // Threshold 0 lets every level pass, so only the thread switch can refuse level 5.
    tracehubMapLogger("threads", 501, 0);
    Logger* logger = Logging::loggerByName("threads");
    // setThreadEnabled answers the previous state: true here, since the thread was enabled, and
    // false in the call further down.
    EXPECT_TRUE(logger->setThreadEnabled(false));
    EXPECT_FALSE(logger->isEnabled(5));
    bool otherEnabled = false;
    // A fresh thread is unaffected by the suppression on this one and still sees level 5 enabled.
    std::thread([&] { otherEnabled = logger->isEnabled(5); }).join();
    EXPECT_TRUE(otherEnabled);
    EXPECT_FALSE(logger->setThreadEnabled(true));
    EXPECT_TRUE(logger->isEnabled(5));
}

TEST_F(LoggingTest, LookupsAndLevelChangesFromManyThreads) {
    tracehubMapLogger("busy", 601, 4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop variable changes while the threads are still
        // running.
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                Logger* logger = Logging::loggerByName("busy");
                if (t % 2 == 0) {
                    // Even threads alternate the threshold of id 601 between 4 and 5, while odd
                    // threads only test a level.
                    tracehubFireLevelChange(601, 4 + i % 2);
                } else {
                    logger->isEnabled(4);
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    Logger* logger = Logging::loggerByName("busy");
    EXPECT_EQ(logger->id(), 601u);
    // The final threshold is whichever change came last, so either value is accepted.
    EXPECT_TRUE(logger->threshold() == 4 || logger->threshold() == 5);
}

}  // namespace
