// The configuration file a fresh mosaikframe writes right after start on the simulated board, byte
// for byte (as text). It is what every saved configuration holds until a parameter changes: a change
// to it must be deliberate. On a difference the test leaves the written file in the working
// directory; copy it over the fixture only when the change is meant.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "EndToEnd.h"

namespace {

using namespace korv::endtoend;

TEST(GoldenFile, FreshInstanceWritesTheFixture) {
    korvSimResetAll();
    const char* source = std::getenv("KORV_TEST_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string golden = readText(std::string(source) + "/tests/endtoend/data/mosaikframe-fresh.tcf");
    const std::string saved = "mosaikframe-fresh.tcf";
    {
        Instance fg;
        ASSERT_EQ(fg.save(saved), 0);
    }
    const std::string text = readText(saved);
    EXPECT_EQ(text, golden) << "written file kept as " << saved;
    if (text == golden) std::remove(saved.c_str());
}

}  // namespace
