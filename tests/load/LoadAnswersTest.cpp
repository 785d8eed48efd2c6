// What a load leaves where it refuses a value or fails half way, on twins in the same state: one
// loads the edited file, the other the file as saved (or, for a failed load, nothing more). A refused row
// answers as its getter does with the file's value standing as its shadow; a value that its own row
// refuses never reaches a register; a failed load leaves the design, and every later SET, as they
// were, while the rows it read answer the file's values.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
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
using korv::loadtest::kConfigFileRejected;
using korv::loadtest::loadLogged;
using korv::loadtest::logged;
using korv::loadtest::scalarValue;
using korv::loadtest::writesBeyond;
using korv::testing::AppletInstance;
using korv::testing::TestedApplet;
using korv::testing::Write;
using korv::testing::Writes;

class LoadAnswers : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }

    static std::string answer(AppletInstance& fg, const std::string& key) {
        return korv::loadtest::answerOf(fg, korv::loadtest::nodeKinds(fg), {.key = key, .value = ""}).text;
    }

    // Every register either board was written with during the test holds the same on both.
    void expectSameRegisters(AppletInstance& one, AppletInstance& other, const std::string& when) {
        for (const std::string& name : written) {
            EXPECT_EQ(scalarValue(one.boardHandle(), name), scalarValue(other.boardHandle(), name))
                << name << " " << when;
        }
    }
    void note(const Writes& writes) {
        for (const Write& write : writes) written.insert(write.name);
    }

    // The host's SETs on both twins, each to its value or, where it has none, to what the parameter
    // answers on the twin: the writes are the same.
    void expectSameSets(AppletInstance& loaded, AppletInstance& twin, const std::vector<Edit>& sets) {
        for (const Edit& step : sets) {
            const char* name = step.key;
            const int32_t id = idOf(twin, name);
            if (id < 0) continue;
            const double value = std::strtod(step.value ? step.value : answer(twin, name).c_str(), nullptr);
            auto set = [&](AppletInstance& fg) {
                return logged(fg, [&](AppletInstance& on) {
                    const auto kinds = korv::loadtest::nodeKinds(on);
                    const auto kind = kinds.find(id);
                    if (kind != kinds.end() && kind->second == ParameterKind::Float)
                        return on.setDouble(id, value);
                    return on.setInt(id, static_cast<int32_t>(value));
                });
            };
            const auto [twinCode, twinWrites] = set(twin);
            const auto [code, writes] = set(loaded);
            note(writes);
            note(twinWrites);
            EXPECT_EQ(code, twinCode) << "SET " << name;
            EXPECT_EQ(writes, twinWrites) << "SET " << name;
            expectSameRegisters(loaded, twin, std::string("after SET ") + name);
        }
    }

    korv::testing::ScratchFolder scratch{"loadanswers"};
    std::set<std::string> written;
};

// Refused values of rows whose getters answer what the design runs or the routing in force: each row
// answers, and saves, as on the twin that loaded the file as saved.
TEST_P(LoadAnswers, ARefusedRowAnswersAsItsGetterDoesWithTheFilesValue) {
    const std::vector<std::vector<Edit>> cases = {
        {{"FG_TRIGGEROUT_GPO_2_SOURCE", "2100"}},
        {{"FG_SIGNAL_ANALYZER_0_POLARITY", "7"}},
        {{"FG_DIGIO_OUTPUT", "7"}},
        {{"FG_SHAFTENCODER_COMPENSATION_COUNT", "2000000"}},
        {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "40000000"}},
        {{"FG_TRIGGERIN_DEBOUNCE", "99999"}},
        {{"FG_TRIGGEROUT_SELECT_GPO_2", "999"}},
        {{"FG_CAMERASIMULATOR_WIDTH", "0"},
         {"FG_CAMERASIMULATOR_LINE_GAP", "8"},
         {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "50"}},
    };
    for (const std::vector<Edit>& edits : cases) {
        korvSimResetAll();
        AppletInstance taking(GetParam());
        AppletInstance refusing(GetParam());
        ASSERT_TRUE(taking.started() && refusing.started());
        ASSERT_EQ(taking.save("kept.tcf"), 0);
        const std::string file = edited(korv::testing::readText("kept.tcf"), edits);
        if (file.empty()) continue;  // the applet lacks the parameter
        SCOPED_TRACE(std::string(edits.front().key) + "=" + edits.front().value);
        korv::testing::writeText("edited.tcf", file);
        ASSERT_EQ(taking.load("kept.tcf"), 0);
        ASSERT_EQ(refusing.load("edited.tcf"), 0);
        for (const Edit& edit : edits)
            EXPECT_EQ(answer(refusing, edit.key), answer(taking, edit.key)) << edit.key;
        ASSERT_EQ(taking.save("taken.tcf"), 0);
        ASSERT_EQ(refusing.save("refused.tcf"), 0);
        EXPECT_EQ(korv::testing::readText("refused.tcf"), korv::testing::readText("taken.tcf"));
    }
}

// Values that their own row refuses in every state (off the step, beyond every limit, below the
// least): the load never writes them, not even for a moment, and the rows answer them.
TEST_P(LoadAnswers, AValueItsOwnRowRefusesNeverReachesTheBoard) {
    const std::vector<Edit> cases = {
        {"FG_WIDTH", "1026"},     {"FG_WIDTH", "1001"},
        {"FG_XOFFSET", "3"},      {"FG_YOFFSET", "99999999"},
        {"FG_HEIGHT", "0"},       {"FG_SENSORWIDTH", "99999999"},
        {"FG_SENSORHEIGHT", "0"}, {"FG_IMG_SELECT_PERIOD", "0"},
    };
    for (const Edit& edit : cases) {
        korvSimResetAll();
        AppletInstance taking(GetParam());
        AppletInstance refusing(GetParam());
        ASSERT_TRUE(taking.started() && refusing.started());
        ASSERT_EQ(taking.save("kept.tcf"), 0);
        const std::string file = edited(korv::testing::readText("kept.tcf"), {edit});
        if (file.empty()) continue;
        SCOPED_TRACE(std::string(edit.key) + "=" + edit.value);
        korv::testing::writeText("edited.tcf", file);
        const auto [takenCode, taken] = loadLogged(taking, "kept.tcf");
        const auto [refusedCode, refused] = loadLogged(refusing, "edited.tcf");
        ASSERT_EQ(takenCode, 0);
        ASSERT_EQ(refusedCode, 0);
        EXPECT_EQ(writesBeyond(refused, taken), "");
        EXPECT_EQ(answer(refusing, edit.key), edit.value);
        note(taken);
        note(refused);
        expectSameRegisters(refusing, taking, "after the load");
        expectSameSets(refusing, taking,
                       {{"FG_HEIGHT", nullptr},
                        {"FG_XOFFSET", nullptr},
                        {"FG_YOFFSET", nullptr},
                        {"FG_WIDTH", nullptr}});
    }
}

// A value that its own row refuses holds back no other row's retry: the vantage point, checked
// against the sensor width, is taken once the refused sensor width is out of the way.
TEST_P(LoadAnswers, ARetryWaitsOnlyForValuesStillRefused) {
    AppletInstance taking(GetParam());
    AppletInstance refusing(GetParam());
    ASSERT_TRUE(taking.started() && refusing.started());
    ASSERT_EQ(taking.save("kept.tcf"), 0);
    const std::vector<Edit> mirrored = {{"FG_VANTAGEPOINT", "1"}, {"FG_WIDTH", "16"}};
    std::vector<Edit> refusedWidth = mirrored;
    refusedWidth.push_back({"FG_SENSORWIDTH", "65544"});
    korv::testing::writeText("mirrored.tcf", edited(korv::testing::readText("kept.tcf"), mirrored));
    korv::testing::writeText("refused.tcf", edited(korv::testing::readText("kept.tcf"), refusedWidth));
    const auto [takenCode, taken] = loadLogged(taking, "mirrored.tcf");
    const auto [refusedCode, refused] = loadLogged(refusing, "refused.tcf");
    ASSERT_EQ(takenCode, 0);
    ASSERT_EQ(refusedCode, 0);
    EXPECT_EQ(answer(taking, "FG_VANTAGEPOINT"), "1");
    EXPECT_EQ(answer(refusing, "FG_VANTAGEPOINT"), "1");
    EXPECT_EQ(answer(refusing, "FG_SENSORWIDTH"), "65544");
    EXPECT_EQ(writesBeyond(refused, taken), "");
    note(taken);
    note(refused);
    expectSameRegisters(refusing, taking, "after the load");
}

// The last key of the saved file that a load cannot do without: a file without it fails with -5000
// after every other row was read.
std::string lastNeededKey(const TestedApplet& applet, const std::string& file) {
    const std::vector<korv::loadtest::SavedLine> lines = korv::loadtest::portSection(file);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        AppletInstance probe(applet);
        korv::testing::writeText("probe.tcf", korv::testing::withoutLine(file, line->key + "="));
        if (probe.load("probe.tcf") == kConfigFileRejected) return line->key;
    }
    return "";
}

// A load that fails half way: the rows it read answer the file's values (and a save writes them),
// while the design, and everything a later SET, trigger start or load writes, stays as on a twin that
// never loaded it (both loaded the file as saved before, one with a value refused, whose answer gives
// way to the failed load's value).
TEST_P(LoadAnswers, AFailedLoadLeavesTheDesignAndAnswersWhatItRead) {
    struct Case {
        std::vector<Edit> edits;
        std::vector<Edit> later;  // the host's SETs afterwards (no value: to what it answers)
    };
    const Edit triggerStart{"FG_TRIGGERSTATE", "0"};
    const Edit triggerStop{"FG_TRIGGERSTATE", "2"};
    const Edit frameRateMode{"FG_CAMERASIMULATOR_SELECT_MODE", "2"};
    const std::vector<Case> cases = {
        {{{"FG_WIDTH", "512"}}, {{"FG_YOFFSET", nullptr}, {"FG_HEIGHT", nullptr}, {"FG_XOFFSET", nullptr}}},
        {{{"FG_PROCESSING_GAIN", "2"}}, {{"FG_PROCESSING_GAMMA", nullptr}, {"FG_LUT_TYPE", nullptr}}},
        {{{"FG_PROCESSING_GAIN", "1000000000"}},
         {{"FG_PROCESSING_GAMMA", nullptr}, {"FG_LUT_TYPE", nullptr}}},
        {{{"FG_TRIGGER_FRAMESPERSECOND", "5"}}, {triggerStart, triggerStop, triggerStart}},
        {{{"FG_TRIGGER_FRAMESPERSECOND", "0"}}, {triggerStart, triggerStop, triggerStart}},
        {{{"FG_CAMERASIMULATOR_FRAMERATE", "5"}}, {{"FG_CAMERASIMULATOR_SELECT_MODE", "1"}, frameRateMode}},
        {{{"FG_CAMERASIMULATOR_FRAMERATE", "-5"}}, {{"FG_CAMERASIMULATOR_SELECT_MODE", "1"}, frameRateMode}},
        {{{"FG_LINEPERIODE", "400"}}, {{"FG_LINEEXPOSURE", nullptr}, {"FG_LINETRIGGERMODE", nullptr}}},
    };
    for (const Case& c : cases) {
        korvSimResetAll();
        written.clear();
        AppletInstance loaded(GetParam());
        AppletInstance twin(GetParam());
        ASSERT_TRUE(loaded.started() && twin.started());
        ASSERT_EQ(twin.save("kept.tcf"), 0);
        const std::string kept = korv::testing::readText("kept.tcf");
        std::string file = edited(kept, c.edits);
        if (file.empty()) continue;
        SCOPED_TRACE(std::string(c.edits.front().key) + "=" + c.edits.front().value);
        const std::string missing = lastNeededKey(GetParam(), file);
        ASSERT_FALSE(missing.empty());
        korv::testing::writeText("failing.tcf", korv::testing::withoutLine(file, missing + "="));
        // An earlier load left a value of the row refused: the failed load's value replaces it.
        korv::testing::writeText("refused.tcf", edited(kept, {{c.edits.front().key, "-7"}}));
        ASSERT_EQ(loaded.load("refused.tcf"), 0);
        ASSERT_EQ(twin.load("kept.tcf"), 0);
        const auto [code, writes] = loadLogged(loaded, "failing.tcf");
        EXPECT_EQ(code, kConfigFileRejected);
        note(writes);
        for (const Edit& edit : c.edits) {
            const std::string expected = answersTheDesign(edit.key) ? answer(twin, edit.key) : edit.value;
            EXPECT_EQ(std::strtod(answer(loaded, edit.key).c_str(), nullptr),
                      std::strtod(expected.c_str(), nullptr))
                << edit.key;
        }
        ASSERT_EQ(loaded.save("answered.tcf"), 0);
        const std::string answered = korv::testing::readText("answered.tcf");
        for (const Edit& edit : c.edits) {
            if (answersTheDesign(edit.key)) continue;
            EXPECT_NE(answered.find("\n" + std::string(edit.key) + "=" + edit.value + ";"), std::string::npos)
                << edit.key;
        }
        expectSameRegisters(loaded, twin, "after the failed load");
        expectSameSets(loaded, twin, c.later);
        // The next load of the file as saved leaves both alike.
        const auto [loadedCode, loadedWrites] = loadLogged(loaded, "kept.tcf");
        const auto [twinCode, twinWrites] = loadLogged(twin, "kept.tcf");
        EXPECT_EQ(loadedCode, 0);
        EXPECT_EQ(twinCode, 0);
        EXPECT_EQ(loadedWrites, twinWrites);
        note(loadedWrites);
        expectSameRegisters(loaded, twin, "after the next load");
    }
}

KORV_INSTANTIATE_FOR_APPLETS(LoadAnswers);

}  // namespace
