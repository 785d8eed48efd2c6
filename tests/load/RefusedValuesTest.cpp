// A load sets only what its file holds. Twin instances in the same state load the same file, one of
// them with values that no state takes (a width off its step, a polarity outside its table, values
// loaded without a setter beyond what a SET of them takes, two values that refuse each other) or with
// a lookup-table file that has gone since: that load writes no register more often than the other, so
// it makes no trigger command, counter clear or table write that the file does not ask for, and every
// register ends as the other's. The refused values are the answers afterwards, and nothing that runs
// later, a SET, a trigger start or another load, brings them into the design.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/load/FileEdits.h"
#include "tests/load/SavedState.h"
#include "tests/load/WriteLogs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextFiles.h"
#include "tests/support/WriteLog.h"

namespace {

using korv::loadtest::answersTheDesign;
using korv::loadtest::Edit;
using korv::loadtest::edited;
using korv::loadtest::idOf;
using korv::loadtest::loadLogged;
using korv::loadtest::scalarValue;
using korv::loadtest::writtenMoreOften;
using korv::testing::AppletInstance;
using korv::testing::TestedApplet;
using korv::testing::Write;
using korv::testing::Writes;

struct IntSet {
    const char* name;
    int32_t value;
};

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class RefusedValues : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }

    // The load into `refusing` writes no register more often than the load into `taking`, so it makes
    // no command that load does not make, and every register the latter wrote holds the same on both
    // boards.
    static void expectNothingBeyond(AppletInstance& refusing, const Writes& refused, AppletInstance& taking,
                                    const Writes& taken) {
        EXPECT_LE(refused.size(), taken.size());
        EXPECT_EQ(writtenMoreOften(refused, taken), "");
        for (const Write& write : taken) {
            EXPECT_EQ(scalarValue(refusing.boardHandle(), write.name),
                      scalarValue(taking.boardHandle(), write.name))
                << write.name;
            if (!write.elements.empty()) expectSameEntries(refusing, taking, write.name);
        }
    }

    // A table register holds the same entries on both boards, sampled across its first 4096.
    static void expectSameEntries(AppletInstance& one, AppletInstance& other, const std::string& name) {
        for (uint32_t index : {0u, 1000u, 2048u, 4095u}) {
            uint64_t kept = 0;
            uint64_t loaded = 1;
            ASSERT_EQ(korvSimReadElement(one.boardHandle(), name.c_str(), index, &kept), 0) << name;
            ASSERT_EQ(korvSimReadElement(other.boardHandle(), name.c_str(), index, &loaded), 0) << name;
            EXPECT_EQ(kept, loaded) << name << "[" << index << "]";
        }
    }

    korv::testing::ScratchFolder scratch{"refused"};
};

TEST_P(RefusedValues, ValuesNoStateTakesChangeNothingElse) {
    AppletInstance taking(GetParam());
    AppletInstance refusing(GetParam());
    ASSERT_TRUE(taking.started() && refusing.started());
    ASSERT_EQ(taking.save("probe.tcf"), 0);
    const std::string probe = korv::testing::readText("probe.tcf");
    // The trigger input's polarity has its own key in the line-scan applets.
    const std::string polarity = probe.find("\nFG_IMGTRIGGERINPOLARITY=") != std::string::npos
                                     ? "FG_IMGTRIGGERINPOLARITY"
                                     : "FG_TRIGGERIN_POLARITY";
    std::vector<IntSet> state = {{polarity.c_str(), 1}};
    // An external trigger, running.
    if (idOf(taking, "FG_AREATRIGGERMODE") > 0) {
        state.push_back({"FG_AREATRIGGERMODE", 2});
        state.push_back({"FG_TRIGGERSTATE", 0});
    }
    for (AppletInstance* fg : {&taking, &refusing}) {
        for (const IntSet& set : state) ASSERT_EQ(fg->setInt(idOf(*fg, set.name), set.value), 0) << set.name;
    }
    ASSERT_EQ(taking.save("kept.tcf"), 0);
    const std::string kept = korv::testing::readText("kept.tcf");
    const int32_t width = taking.getInt(idOf(taking, "FG_WIDTH"));
    std::string edited =
        korv::testing::replaced(kept, "\nFG_WIDTH=" + std::to_string(width) + ";", "\nFG_WIDTH=1001;");
    edited = korv::testing::replaced(edited, "\n" + polarity + "=1;", "\n" + polarity + "=7;");
    ASSERT_NE(edited.find("\nFG_WIDTH=1001;"), std::string::npos);
    ASSERT_NE(edited.find("\n" + polarity + "=7;"), std::string::npos);
    korv::testing::writeText("edited.tcf", edited);

    const auto [takenCode, taken] = loadLogged(taking, "kept.tcf");
    const auto [refusedCode, refused] = loadLogged(refusing, "edited.tcf");
    ASSERT_EQ(takenCode, 0);
    ASSERT_EQ(refusedCode, 0);
    expectNothingBeyond(refusing, refused, taking, taken);
    // The answers are the file's values, the others those of the twin.
    EXPECT_EQ(refusing.getInt(idOf(refusing, "FG_WIDTH")), 1001);
    EXPECT_EQ(refusing.getInt(idOf(refusing, polarity)), 7);
    for (const IntSet& set : state) {
        if (set.name != polarity) {
            EXPECT_EQ(refusing.getInt(idOf(refusing, set.name)), set.value) << set.name;
        }
    }
}

TEST_P(RefusedValues, ACustomTableWhoseFileHasGoneIsKept) {
    AppletInstance taking(GetParam());
    AppletInstance refusing(GetParam());
    ASSERT_TRUE(taking.started() && refusing.started());
    // A custom table that the file's processing values would not give.
    for (AppletInstance* fg : {&taking, &refusing}) {
        ASSERT_EQ(fg->setDouble(idOf(*fg, "FG_PROCESSING_GAIN"), 2.0), 0);
        ASSERT_EQ(fg->setText(idOf(*fg, "FG_LUT_SAVE_FILE"), "custom.lut"), 0);
        ASSERT_EQ(fg->setDouble(idOf(*fg, "FG_PROCESSING_GAIN"), 1.0), 0);
        ASSERT_EQ(fg->setText(idOf(*fg, "FG_LUT_CUSTOM_FILE"), "custom.lut"), 0);
        ASSERT_EQ(fg->setInt(idOf(*fg, "FG_LUT_TYPE"), 0), 0);
    }
    ASSERT_EQ(taking.save("custom.tcf"), 0);
    const auto [takenCode, taken] = loadLogged(taking, "custom.tcf");
    ASSERT_EQ(takenCode, 0);
    ASSERT_EQ(std::remove("custom.lut"), 0);
    const auto [refusedCode, refused] = loadLogged(refusing, "custom.tcf");
    ASSERT_EQ(refusedCode, 0);
    expectNothingBeyond(refusing, refused, taking, taken);
    for (const Write& write : refused) EXPECT_FALSE(endsWith(write.name, "_LUTcontent")) << write.name;
    // The table in the design is the custom one the twin loaded again.
    for (const Write& write : taken) {
        if (!endsWith(write.name, "_LUTcontent")) continue;
        for (uint32_t index : {0u, 1000u, 4095u}) {
            uint64_t kept = 0;
            uint64_t loaded = 1;
            ASSERT_EQ(korvSimReadElement(refusing.boardHandle(), write.name.c_str(), index, &kept), 0);
            ASSERT_EQ(korvSimReadElement(taking.boardHandle(), write.name.c_str(), index, &loaded), 0);
            EXPECT_EQ(kept, loaded) << write.name << "[" << index << "]";
        }
    }
    EXPECT_EQ(refusing.getInt(idOf(refusing, "FG_LUT_TYPE")), 0);
}

// Values that a SET of their parameter refuses: each row answers as its getter does with the value
// standing as its shadow, while the design keeps what it runs. The rows loaded without a setter reach
// the design through the setter of another row, which checks them first; the image selector's period
// and position refuse each other.
const std::vector<std::vector<Edit>> kRefusedEdits = {
    {{"FG_PROCESSING_GAIN", "-3"}},
    {{"FG_PROCESSING_GAIN", "1000000000"}},
    {{"FG_PROCESSING_GAMMA", "5000"}},
    {{"FG_PROCESSING_OFFSET", "7"}},
    {{"FG_CAMERASIMULATOR_WIDTH", "0"}},
    {{"FG_CAMERASIMULATOR_HEIGHT", "0"}},
    {{"FG_CAMERASIMULATOR_FRAME_GAP", "2000000000"}},
    {{"FG_CAMERASIMULATOR_FRAMERATE", "1000000000"}},
    {{"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "-1"}},
    {{"FG_IMG_SELECT", "5"}},
};

TEST_P(RefusedValues, RefusedFileValuesChangeNoRegister) {
    for (const std::vector<Edit>& edits : kRefusedEdits) {
        korvSimResetAll();
        AppletInstance taking(GetParam());
        AppletInstance refusing(GetParam());
        ASSERT_TRUE(taking.started() && refusing.started());
        ASSERT_EQ(taking.save("kept.tcf"), 0);
        const std::string file = edited(korv::testing::readText("kept.tcf"), edits);
        const std::string what = std::string(edits.front().key) + "=" + edits.front().value;
        if (file.empty()) continue;  // the applet lacks the parameter
        korv::testing::writeText("edited.tcf", file);
        const auto [takenCode, taken] = loadLogged(taking, "kept.tcf");
        const auto [refusedCode, refused] = loadLogged(refusing, "edited.tcf");
        ASSERT_EQ(takenCode, 0) << what;
        ASSERT_EQ(refusedCode, 0) << what;
        SCOPED_TRACE(what);
        expectNothingBeyond(refusing, refused, taking, taken);
        const auto kinds = korv::loadtest::nodeKinds(refusing);
        std::vector<Edit> answered;
        for (const Edit& edit : edits) {
            const korv::loadtest::Answer answer =
                korv::loadtest::answerOf(refusing, kinds, {.key = edit.key, .value = edit.value});
            if (answersTheDesign(edit.key)) {
                EXPECT_EQ(answer.text,
                          korv::loadtest::answerOf(taking, kinds, {.key = edit.key, .value = ""}).text)
                    << edit.key;
                continue;
            }
            answered.push_back(edit);
            EXPECT_EQ(std::strtod(answer.text.c_str(), nullptr), std::strtod(edit.value, nullptr))
                << edit.key << " answers " << answer.text;
        }
        // A save writes the answers.
        ASSERT_EQ(refusing.save("again.tcf"), 0);
        EXPECT_EQ(edited(korv::testing::readText("kept.tcf"), answered),
                  korv::testing::readText("again.tcf"));
    }
}

TEST_P(RefusedValues, ARefusedWidthReachesTheDesignThroughNothingThatFollows) {
    AppletInstance fg(GetParam());
    ASSERT_TRUE(fg.started());
    ASSERT_EQ(fg.save("fresh.tcf"), 0);
    const std::string fresh = korv::testing::readText("fresh.tcf");
    auto fileWithWidth = [&](const char* width) {
        const std::string path = std::string("width") + width + ".tcf";
        korv::testing::writeText(path, edited(fresh, {{"FG_WIDTH", width}}));
        return path;
    };
    const int32_t widthId = idOf(fg, "FG_WIDTH");
    const int32_t heightId = idOf(fg, "FG_HEIGHT");
    const int32_t xOffsetId = idOf(fg, "FG_XOFFSET");
    const int32_t width = fg.getInt(widthId);
    const int32_t height = fg.getInt(heightId);
    const int32_t xOffset = fg.getInt(xOffsetId);
    const std::string widthText = std::to_string(width);
    auto load = [&](const char* value) {
        return [&fg, path = fileWithWidth(value)] { return fg.load(path); };
    };
    auto set = [&fg](int32_t id, int32_t value) { return [&fg, id, value] { return fg.setInt(id, value); }; };
    struct Step {
        const char* what;
        std::function<int()> run;
        int32_t design;  // the width the design runs afterwards
        int32_t answer;  // what FG_WIDTH answers
    };
    const std::vector<Step> steps = {
        {"load 1001", load("1001"), width, 1001},
        {"SET x offset", set(xOffsetId, xOffset), width, 1001},
        {"SET height", set(heightId, height), width, 1001},
        {"load 1001 again", load("1001"), width, 1001},
        {"SET width 1008", set(widthId, 1008), 1008, 1008},
        {"load 1001 after it", load("1001"), 1008, 1001},
        {"SET height", set(heightId, height), 1008, 1001},
        {"load 1025", load("1025"), 1008, 1025},
        {"SET height", set(heightId, height), 1008, 1025},
        {"load 99999999", load("99999999"), 1008, 99999999},
        {"SET x offset", set(xOffsetId, xOffset), 1008, 99999999},
        {"load the width it ran first", load(widthText.c_str()), width, width},
    };
    const std::string xLength = "Device1_Process0_Buffer_0_XLength";
    const std::string sensorWidth = "Device1_Process0_Buffer_0_SensorWidth";
    for (const Step& step : steps) {
        korvSimClearWriteLog(fg.boardHandle());
        ASSERT_EQ(step.run(), 0) << step.what;
        // A load's setters before the width may write the file's width; nothing after it does.
        const bool load = std::string(step.what).starts_with("load");
        for (const Write& write : korv::testing::loggedWrites(fg.boardHandle())) {
            if (load) continue;
            if (write.name == xLength) {
                EXPECT_EQ(write.value, uint64_t(step.design)) << step.what;
            }
            if (write.name == sensorWidth) {
                EXPECT_EQ(write.value, uint64_t(xOffset + step.design)) << step.what;
            }
        }
        EXPECT_EQ(scalarValue(fg.boardHandle(), xLength), std::to_string(step.design)) << step.what;
        EXPECT_EQ(scalarValue(fg.boardHandle(), sensorWidth), std::to_string(xOffset + step.design))
            << step.what;
        EXPECT_EQ(fg.getInt(widthId), step.answer) << step.what;
    }
}

// A trigger rate that its setter refuses: the answer is the file's, while the design, and every later
// start of the trigger, keeps the rate it ran, in the instance that ran another rate and in a fresh one.
TEST_P(RefusedValues, ARefusedTriggerRateLeavesEveryLaterStartItsRate) {
    AppletInstance fg(GetParam());
    AppletInstance fresh(GetParam());
    ASSERT_TRUE(fg.started() && fresh.started());
    const int32_t rate = idOf(fg, "FG_TRIGGER_FRAMESPERSECOND");
    const int32_t state = idOf(fg, "FG_TRIGGERSTATE");
    if (rate < 0 || state < 0) GTEST_SKIP() << "no area trigger";
    ASSERT_EQ(fg.setDouble(rate, 20.0), 0);
    ASSERT_EQ(fg.save("rate.tcf"), 0);
    korv::testing::writeText(
        "rate0.tcf", edited(korv::testing::readText("rate.tcf"), {{"FG_TRIGGER_FRAMESPERSECOND", "0"}}));
    for (AppletInstance* instance : {&fg, &fresh}) {
        // The writes of a stop and a start of the trigger before and after the load.
        auto restart = [&] {
            korvSimClearWriteLog(instance->boardHandle());
            EXPECT_EQ(instance->setInt(state, 2), 0);
            EXPECT_EQ(instance->setInt(state, 0), 0);
            return korv::testing::loggedWrites(instance->boardHandle());
        };
        const double before = instance->getDouble(rate);
        const Writes started = restart();
        ASSERT_EQ(instance->load("rate0.tcf"), 0);
        EXPECT_EQ(instance->getDouble(rate), 0.0);
        EXPECT_EQ(restart(), started);
        EXPECT_EQ(instance->getDouble(rate), 0.0);
        // The host's SET ends the file's answer.
        ASSERT_EQ(instance->setDouble(rate, before), 0);
        EXPECT_EQ(instance->getDouble(rate), before);
    }
}

KORV_INSTANTIATE_FOR_APPLETS(RefusedValues);

}  // namespace
