// A configuration file's values are taken into the instance without the setters' checks, so a file
// can leave states no SET reaches. Whatever one line of a saved file holds, the instance either
// refuses the file or takes it; either way every saved parameter then answers a finite value and the
// instance saves again. An instance started without defaults saves as well.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/load/SavedState.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextFiles.h"

namespace {

using korv::loadtest::answerOf;
using korv::loadtest::kConfigFileRejected;
using korv::loadtest::nodeKinds;
using korv::loadtest::portSection;
using korv::loadtest::SavedLine;
using korv::testing::AppletInstance;
using korv::testing::TestedApplet;

// Values no setter takes: zero, a negative value, the largest 32-bit integer, and for doubles values
// whose arithmetic overflows or underflows or that are no number at all.
const std::vector<const char*> kIntegerValues = {"0", "-1", "2147483647"};
const std::vector<const char*> kDoubleValues = {"0", "-1", "1e308", "1e-310", "inf", "nan"};

class LoadedState : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }

    // Saves the instance's state and lists every saved parameter whose answer is not finite.
    static std::string unsavable(AppletInstance& fg, const std::map<int32_t, ParameterKind>& kinds,
                                 const std::vector<SavedLine>& lines) {
        std::string problems;
        for (const SavedLine& line : lines) {
            const korv::loadtest::Answer answer = answerOf(fg, kinds, line);
            if (!answer.finite) problems += " " + line.key + " answers " + answer.text;
        }
        const int saved = fg.save("again.tcf");
        if (saved != 0) problems += " saving failed with " + std::to_string(saved);
        return problems;
    }

    korv::testing::ScratchFolder scratch{"loadedstate"};
};

TEST_P(LoadedState, AnyValueOfOneLineLeavesAStateThatAnswersAndSaves) {
    std::string fresh;
    {
        AppletInstance fg(GetParam());
        ASSERT_TRUE(fg.started()) << fg.startError();
        ASSERT_EQ(fg.save("fresh.tcf"), 0);
        fresh = korv::testing::readText("fresh.tcf");
    }
    // One instance takes every edited file: each load replaces the values of every line.
    AppletInstance fg(GetParam());
    ASSERT_TRUE(fg.started()) << fg.startError();
    const auto kinds = nodeKinds(fg);
    const std::vector<SavedLine> lines = portSection(fresh);
    for (const SavedLine& line : lines) {
        if (line.text) continue;
        const auto kind = kinds.find(korv::loadtest::idOf(fg, line.key));
        const bool floating = kind != kinds.end() && kind->second == ParameterKind::Float;
        for (const char* value : floating ? kDoubleValues : kIntegerValues) {
            const std::string from = "\n" + line.key + "=" + line.value + ";";
            korv::testing::writeText(
                "edited.tcf", korv::testing::replaced(fresh, from, "\n" + line.key + "=" + value + ";"));
            const int loaded = fg.load("edited.tcf");
            EXPECT_TRUE(loaded == 0 || loaded == kConfigFileRejected)
                << line.key << "=" << value << " loads with " << loaded;
            const std::string problems = unsavable(fg, kinds, lines);
            EXPECT_TRUE(problems.empty())
                << "after loading " << line.key << "=" << value << " (" << loaded << "):" << problems;
        }
    }
}

TEST_P(LoadedState, ASelectModeOutsideItsTableRefusesTheFile) {
    AppletInstance fg(GetParam());
    ASSERT_TRUE(fg.started()) << fg.startError();
    ASSERT_EQ(fg.save("fresh.tcf"), 0);
    const std::string fresh = korv::testing::readText("fresh.tcf");
    const int32_t mode = korv::loadtest::idOf(fg, "FG_CAMERASIMULATOR_SELECT_MODE");
    ASSERT_GT(mode, 0);
    const int32_t modeInForce = fg.getInt(mode);
    const std::string line = "\nFG_CAMERASIMULATOR_SELECT_MODE=";
    for (const char* value : {"-1", "3", "5"}) {
        const std::string edited =
            korv::testing::replaced(fresh, line + std::to_string(modeInForce) + ";", line + value + ";");
        ASSERT_NE(edited, fresh);
        korv::testing::writeText("edited.tcf", edited);
        EXPECT_EQ(fg.load("edited.tcf"), kConfigFileRejected) << value;
        // The mode in force stays, and so do the rates it gives.
        EXPECT_EQ(fg.getInt(mode), modeInForce) << value;
        for (const char* rate : {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "FG_CAMERASIMULATOR_LINERATE",
                                 "FG_CAMERASIMULATOR_FRAMERATE"}) {
            double answer = 0.0;
            EXPECT_EQ(fg.get(korv::loadtest::idOf(fg, rate), &answer, korv::typed::kTypeDouble), 0) << rate;
        }
    }
}

TEST_P(LoadedState, AnInstanceStartedWithoutDefaultsSaves) {
    AppletInstance fg(GetParam(), korv::testing::kSkipDefaults);
    ASSERT_TRUE(fg.started()) << fg.startError();
    EXPECT_EQ(fg.save("bare.tcf"), 0);
    // Its file loads into a fresh instance.
    AppletInstance second(GetParam());
    EXPECT_EQ(second.load("bare.tcf"), 0);
}

KORV_INSTANTIATE_FOR_APPLETS(LoadedState);

}  // namespace
