// trikromframe's configuration files: the file a fresh instance writes, byte for byte (as text), and
// files of another applet, which each applet refuses. On a difference from the fixture the test
// leaves the written file in the working directory; copy it over the fixture only when the change
// is meant.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "LoadedApplet.h"

namespace {

using namespace korv::trikrom_test;

TEST_F(TrikromframeTest, FreshInstanceWritesTheFixture) {
    ASSERT_TRUE(fg.started());
    const char* source = std::getenv("KORV_TEST_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string golden =
        readText(std::string(source) + "/tests/trikromframe/data/trikromframe-fresh.tcf");
    const std::string saved = "trikromframe-fresh.tcf";
    ASSERT_EQ(fg.save(saved), 0);
    const std::string text = readText(saved);
    EXPECT_EQ(text, golden) << "written file kept as " << saved;
    if (text == golden) std::remove(saved.c_str());
}

TEST(TrikromframeConfigFile, EachAppletRefusesTheOthersFile) {
    korvSimResetAll();
    LoadedApplet trikrom("trikromframe");
    LoadedApplet mosaik("mosaikframe");
    ASSERT_TRUE(trikrom.started());
    ASSERT_TRUE(mosaik.started());
    ASSERT_EQ(trikrom.save("trikrom-own.tcf"), 0);
    ASSERT_EQ(mosaik.save("mosaik-own.tcf"), 0);
    EXPECT_EQ(trikrom.load("trikrom-own.tcf"), 0);
    EXPECT_EQ(mosaik.load("mosaik-own.tcf"), 0);
    EXPECT_EQ(trikrom.load("mosaik-own.tcf"), -5000);
    EXPECT_EQ(mosaik.load("trikrom-own.tcf"), -5000);
    std::remove("trikrom-own.tcf");
    std::remove("mosaik-own.tcf");
}

TEST_F(TrikromframeTest, LoadingSetsTheSwitchBeforeTheType) {
    ASSERT_TRUE(fg.started());
    ASSERT_EQ(fg.save("trikrom-switch.tcf"), 0);
    std::string text = readText("trikrom-switch.tcf");
    const std::string off = "FG_LUT_ENABLE=0;";
    ASSERT_NE(text.find(off), std::string::npos);
    text.replace(text.find(off), off.size(), "FG_LUT_ENABLE=1;");
    writeText("trikrom-switch.tcf", text);
    fg.clearWrites();
    ASSERT_EQ(fg.load("trikrom-switch.tcf"), 0);
    EXPECT_EQ(fg.getInt(12030), 1);
    EXPECT_EQ(fg.access(300002), 7) << "the access rule saw the loaded switch and type";
    EXPECT_EQ(fg.writes("Device1_Process0_LookupTable_EnableLUT_Value").size(), 1u);

    // Without the switch's key the load stops there.
    writeText("trikrom-switch.tcf", text.replace(text.find("FG_LUT_ENABLE=1;"), 16, ""));
    EXPECT_EQ(fg.load("trikrom-switch.tcf"), -5000);
    std::remove("trikrom-switch.tcf");
}

}  // namespace
