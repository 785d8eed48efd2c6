// trikromframe's configuration files: a load sets the lookup-table switch before the table type.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/trikromframe/LoadedApplet.h"

namespace {

using namespace korv::trikrom_test;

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
