// monokromframe's configuration files: the colour keys a load ignores, and the key it cannot do
// without.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "generated/common/SdkParameterIds.h"
#include "tests/monokromframe/Monokromframe.h"

namespace {

using namespace korv::monokromframe_test;

class MonokromframeLoad : public ::testing::Test {
protected:
    // Each test edits the text that a freshly started instance saves, so a failed save stops the
    // test before any edit.
    void SetUp() override {
        ASSERT_TRUE(fg.started());
        ASSERT_EQ(fg.save(saved), 0);
        text = readText(saved);
    }
    void TearDown() override {
        std::remove(saved.c_str());
        std::remove(edited.c_str());
    }
    // Each call overwrites the edited file, so a load sees only the latest content; returns the
    // load's code.
    int loadEdited(const std::string& content) {
        writeText(edited, content);
        return fg.load(edited);
    }

    FreshBoard fresh;
    Instance fg;
    const std::string saved = "monokromframe-load.tcf";
    const std::string edited = "monokromframe-edited.tcf";
    std::string text;
};

TEST_F(MonokromframeLoad, ColourLinesAreIgnoredAndAMissingTriggerModeFailsAfterPhaseOne) {
    const std::string extra =
        replaced(text, "FG_LUT_TYPE=3;", "FG_LUT_ENABLE=1;\nFG_SCALINGFACTOR_RED=2;\nFG_LUT_TYPE=3;");
    // The anchor line must exist, or the zero below would show nothing about the colour keys being
    // ignored.
    ASSERT_NE(extra, text);
    EXPECT_EQ(loadEdited(extra), 0);

    const std::string noMode =
        withoutLine(replaced(text, "FG_WIDTH=1024;", "FG_WIDTH=2048;"), "FG_AREATRIGGERMODE");
    EXPECT_EQ(loadEdited(noMode), -5000);
    // The load fails, yet the width answers the file's 2048, so the missing key is met after the
    // width was read.
    EXPECT_EQ(fg.getInt(korv::sdk::FG_WIDTH), 2048);
}

}  // namespace
