#include <gtest/gtest.h>

#include "platform/logging/Logging.h"

namespace {

using korv::tools::logging::Logger;
using korv::tools::logging::Logging;

// This executable sits in an installation root whose bin/ holds no dispatcher, or one without
// its descriptor.
TEST(LoggingSilentTest, WithoutDispatcherEveryNameGivesTheSameSilentLogger) {
    Logger* wrapper = Logging::loggerByName("korv.wrapper.FgTwWrapper");
    Logger* applet = Logging::loggerByName("korv.wrapper.mosaikframe");
    EXPECT_FALSE(Logging::isConnected());
    EXPECT_EQ(wrapper, applet);
    EXPECT_EQ(wrapper->threshold(), korv::tools::logging::kThresholdSilent);
    for (std::int32_t level = 0; level <= 6; ++level) {
        EXPECT_FALSE(wrapper->isEnabled(level)) << level;
    }
    EXPECT_FALSE(korv::tools::logging::logMessage(wrapper, 6, "nowhere"));
    wrapper->log(6, "nowhere", 0, 0);  // sent past the threshold test, still goes nowhere
}

}  // namespace
