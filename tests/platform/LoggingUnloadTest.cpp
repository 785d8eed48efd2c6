/*
 * Checks what happens after the dispatcher signals unload. Existing loggers keep their thresholds,
 * but their lines reach nowhere. New lookups get a logger with id 0 that refuses every level and
 * is handed out without asking the dispatcher.
 */
#include <gtest/gtest.h>

#include "platform/logging/Logging.h"
#include "tests/platform/LoggingTestSupport.h"

namespace {

using korv::tools::logging::Logger;
using korv::tools::logging::Logging;

TEST(LoggingUnloadTest, AfterUnloadLoggersKeepThresholdsButLinesGoNowhere) {
    tracehubReset();
    tracehubMapLogger("korv.wrapper.mosaikframe", 11, 4);
    Logger* before = Logging::loggerByName("korv.wrapper.mosaikframe");
    ASSERT_TRUE(Logging::isConnected());
    ASSERT_EQ(before->id(), 11u);

    // The unload notice reaches the one registered client.
    EXPECT_EQ(tracehubFireUnload(), 1u);
    // The log is cleared so that any line arriving after the unload would be counted.
    tracehubClearLog();

    EXPECT_FALSE(Logging::isConnected());
    EXPECT_TRUE(before->isEnabled(4));
    // The level still passes the threshold test, yet the count below shows that the line never
    // arrives.
    korv::tools::logging::logMessage(before, 4, "after unload");
    EXPECT_EQ(tracehubLogCount(), 0u);

    // New lookups get the default logger without asking the dispatcher.
    std::size_t lookups = tracehubLookupCount();
    Logger* after = Logging::loggerByName("korv.wrapper.mosaikframe");
    EXPECT_NE(after, before);
    EXPECT_EQ(after->id(), 0u);
    EXPECT_FALSE(after->isEnabled(6));
    // An unchanged lookup count proves that the dispatcher was not consulted.
    EXPECT_EQ(tracehubLookupCount(), lookups);
}

}  // namespace
