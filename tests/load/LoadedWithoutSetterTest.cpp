// The camera simulator's sizes, gaps and rates reach the design in a load only through the select
// mode's setter. A file value that the load refuses (a rate its own SET refuses alone, a frame rate that
// gives no sequence length, gaps the file's mode does not take) leaves no trace for later: twin
// instances load the file and the same file edited, and the edited load writes no simulator register
// value that the other does not, while the next switch to the frame-rate mode writes in both what the
// design ran before; values beside it that the load takes run as in the twin's file. Every frame rate a
// state saves, past the bounds a SET of the rate keeps to or not, loads back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/ParameterNode.h"
#include "sim/control/SimControl.h"
#include "tests/load/FileEdits.h"
#include "tests/load/SavedState.h"
#include "tests/load/WriteLogs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TextFiles.h"
#include "tests/support/TreeNodes.h"
#include "tests/support/WriteLog.h"

namespace {

using korv::loadtest::idOf;
using korv::loadtest::integerValue;
using korv::loadtest::writesBeyond;
using korv::testing::AppletInstance;
using korv::testing::TestedApplet;
using korv::testing::Write;
using korv::testing::Writes;

const std::string kSimulator = "CameraSimulator";

// A number, or the frame rate's largest value for the sizes in force moved by some ulps.
struct Value {
    double number = 0.0;
    bool frameRateMaximum = false;
    int ulps = 0;
};

Value maximumPlusUlps(int ulps) {
    return {.frameRateMaximum = true, .ulps = ulps};
}
constexpr Value kLargestFrameRate{.frameRateMaximum = true};

// A parameter and its value, for a SET or a line of a file.
struct Entry {
    const char* key;
    Value value;
};

struct Case {
    const char* what;
    std::vector<Entry> state;         // SETs before the file is saved, in both instances
    std::vector<Entry> edits;         // lines of the edited file
    std::vector<Entry> takenAs = {};  // empty: refused; else the lines whose load it equals
};

double frameRateMaximum(AppletInstance& fg) {
    const auto* roots = static_cast<const ParameterNode*>(fg.api.getParameterInfo(fg.cell(), 0));
    const ParameterNode* node = korv::testing::findTreeNode(roots, "FG_CAMERASIMULATOR_FRAMERATE");
    EXPECT_NE(node, nullptr);
    return node != nullptr ? node->data.floating.max : 0.0;
}

double resolved(AppletInstance& fg, const Value& value) {
    if (!value.frameRateMaximum) return value.number;
    double rate = frameRateMaximum(fg);
    for (int ulp = 0; ulp < value.ulps; ++ulp) rate = std::nextafter(rate, HUGE_VAL);
    return rate;
}

std::string text(double value) {
    char buffer[40] = {};
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

bool isRate(const char* key) {
    const std::string name = key;
    return name.ends_with("RATE") || name.ends_with("FREQUENCY");
}

int setEntry(AppletInstance& fg, const Entry& entry) {
    const double value = resolved(fg, entry.value);
    if (isRate(entry.key)) return fg.setDouble(idOf(fg, entry.key), value);
    return fg.setInt(idOf(fg, entry.key), static_cast<int32_t>(value));
}

// The saved file's text with each entry's line holding the entry's value, resolved in `fg`.
std::string edited(AppletInstance& fg, const std::string& file, const std::vector<Entry>& entries) {
    std::vector<std::string> values;
    for (const Entry& entry : entries) values.push_back(text(resolved(fg, entry.value)));
    std::vector<korv::loadtest::Edit> edits;
    for (size_t i = 0; i < entries.size(); ++i) edits.push_back({entries[i].key, values[i].c_str()});
    const std::string result = korv::loadtest::edited(file, edits);
    EXPECT_FALSE(result.empty()) << "the file lacks an edited key";
    return result;
}

Writes simulatorWrites(const Writes& writes) {
    Writes kept;
    for (const Write& write : writes) {
        if (write.name.find(kSimulator) != std::string::npos) kept.push_back(write);
    }
    return kept;
}

class LoadedWithoutSetter : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }

    static Writes takenLoad(AppletInstance& fg, const std::string& path) {
        const korv::loadtest::Logged load = korv::loadtest::loadLogged(fg, path);
        EXPECT_EQ(load.code, 0) << path;
        return load.writes;
    }

    static Writes switchToFrameRateMode(AppletInstance& fg) {
        korvSimClearWriteLog(fg.boardHandle());
        EXPECT_EQ(fg.setInt(idOf(fg, "FG_CAMERASIMULATOR_SELECT_MODE"), 2), 0);
        return simulatorWrites(korv::testing::loggedWrites(fg.boardHandle()));
    }

    korv::testing::ScratchFolder scratch{"loaded-without-setter"};
};

constexpr Entry kFrameRateMode = {"FG_CAMERASIMULATOR_SELECT_MODE", {2}};
constexpr Entry kLineRateMode = {"FG_CAMERASIMULATOR_SELECT_MODE", {1}};
// A height SET makes the frame-rate node show its largest value.
constexpr Entry kHeight1024 = {"FG_CAMERASIMULATOR_HEIGHT", {1024}};

const std::vector<Case> kEditedFiles = {
    {"frame rate -5", {kFrameRateMode}, {{"FG_CAMERASIMULATOR_FRAMERATE", {-5.0}}}},
    {"frame rate 1e15", {kFrameRateMode}, {{"FG_CAMERASIMULATOR_FRAMERATE", {1e15}}}},
    {"frame rate 1e9 that gives no sequence length",
     {kFrameRateMode, kHeight1024},
     {{"FG_CAMERASIMULATOR_FRAMERATE", {1e9}}}},
    {"frame gap 16 in the frame-rate mode", {kFrameRateMode}, {{"FG_CAMERASIMULATOR_FRAME_GAP", {16}}}},
    {"line gap 16 in the frame-rate mode", {kFrameRateMode}, {{"FG_CAMERASIMULATOR_LINE_GAP", {16}}}},
    {"line rate 0.05 with other sizes in the line-rate mode",
     {kLineRateMode},
     {{"FG_CAMERASIMULATOR_WIDTH", {2048}},
      {"FG_CAMERASIMULATOR_HEIGHT", {116}},
      {"FG_CAMERASIMULATOR_LINERATE", {0.05}}},
     {{"FG_CAMERASIMULATOR_WIDTH", {2048}}, {"FG_CAMERASIMULATOR_HEIGHT", {116}}}},
    {"line rate 0.05 in the frame-rate mode", {kFrameRateMode}, {{"FG_CAMERASIMULATOR_LINERATE", {0.05}}}},
    {"line gap beyond the room of the line rate",
     {kLineRateMode},
     {{"FG_CAMERASIMULATOR_LINERATE", {1e6}}, {"FG_CAMERASIMULATOR_LINE_GAP", {1000}}}},
    {"frame rate 2 ulps above its largest",
     {kFrameRateMode, kHeight1024},
     {{"FG_CAMERASIMULATOR_FRAMERATE", maximumPlusUlps(2)}},
     {{"FG_CAMERASIMULATOR_FRAMERATE", kLargestFrameRate}}},
};

TEST_P(LoadedWithoutSetter, EditedValuesReachNoSimulatorRegister) {
    for (const Case& edit : kEditedFiles) {
        SCOPED_TRACE(edit.what);
        korvSimResetAll();
        AppletInstance twin(GetParam());
        AppletInstance fg(GetParam());
        ASSERT_TRUE(twin.started() && fg.started());
        for (AppletInstance* instance : {&twin, &fg}) {
            for (const Entry& set : edit.state) ASSERT_EQ(setEntry(*instance, set), 0) << set.key;
        }
        ASSERT_EQ(fg.save("saved.tcf"), 0);
        const std::string saved = korv::testing::readText("saved.tcf");
        korv::testing::writeText("edited.tcf", edited(fg, saved, edit.edits));
        korv::testing::writeText("twin.tcf", edited(twin, saved, edit.takenAs));

        const Writes loaded = takenLoad(fg, "edited.tcf");
        const Writes twinLoaded = takenLoad(twin, "twin.tcf");
        if (edit.takenAs.empty()) {
            EXPECT_EQ(writesBeyond(simulatorWrites(loaded), simulatorWrites(twinLoaded)), "");
        } else {
            EXPECT_EQ(simulatorWrites(loaded), simulatorWrites(twinLoaded));
        }
        for (const Write& write : simulatorWrites(twinLoaded)) {
            EXPECT_EQ(integerValue(fg.boardHandle(), write.name),
                      integerValue(twin.boardHandle(), write.name))
                << write.name;
        }
        // Nothing of the file is left for the next switch to the frame-rate mode.
        EXPECT_EQ(switchToFrameRateMode(fg), switchToFrameRateMode(twin));
    }
}

// States whose saved rate lies past the frame-rate setter's bounds, read back from the sequence
// length (a height of 7 rounds the least rate's length up in every design clock) or left there by SETs
// of the sizes and the line rate, and a frame gap kept from the pixel-frequency mode into the line-rate
// mode, which a SET of the gap would not take.
const std::vector<Case> kReachableStates = {
    {"least frame rate over 7 lines",
     {kFrameRateMode, {"FG_CAMERASIMULATOR_HEIGHT", {7}}, {"FG_CAMERASIMULATOR_FRAMERATE", {0.1}}},
     {}},
    {"largest frame rate",
     {kFrameRateMode, kHeight1024, {"FG_CAMERASIMULATOR_FRAMERATE", kLargestFrameRate}},
     {}},
    {"frame rate below the least through the height and the line rate",
     {kFrameRateMode, {"FG_CAMERASIMULATOR_HEIGHT", {12}}, {"FG_CAMERASIMULATOR_LINERATE", {0.1}}},
     {}},
    {"frame gap kept into the line-rate mode",
     {{"FG_CAMERASIMULATOR_SELECT_MODE", {0}}, {"FG_CAMERASIMULATOR_FRAME_GAP", {16}}, kLineRateMode},
     {}},
};

// What the select mode brings to the design in every mode.
const char* const kSizeAndRateRegisters[] = {"ControlPixelClock_Mode",
                                             "Size_ImageWidth",
                                             "LineGap_Number",
                                             "Size_ImageHeight",
                                             "FrameGap_Number",
                                             "PixelFrequency_SequenceLength_ImageWidth",
                                             "PixelFrequency_ActivePixel_Number"};

TEST_P(LoadedWithoutSetter, ReadBackStatesLoadIntoAFreshInstance) {
    for (const Case& state : kReachableStates) {
        SCOPED_TRACE(state.what);
        korvSimResetAll();
        AppletInstance saving(GetParam());
        AppletInstance fresh(GetParam());
        ASSERT_TRUE(saving.started() && fresh.started());
        for (const Entry& set : state.state) ASSERT_EQ(setEntry(saving, set), 0) << set.key;
        ASSERT_EQ(saving.save("state.tcf"), 0);
        const std::string file = korv::testing::readText("state.tcf");
        if (std::string(state.what).starts_with("least")) {
            const std::string key = "\nFG_CAMERASIMULATOR_FRAMERATE=";
            const size_t at = file.find(key);
            ASSERT_NE(at, std::string::npos);
            EXPECT_LT(std::strtod(file.c_str() + at + key.size(), nullptr), 0.1) << "the rate read back";
        }

        takenLoad(fresh, "state.tcf");
        for (const char* suffix : kSizeAndRateRegisters) {
            const std::string name = "Device1_Process0_CameraSimulator_" + std::string(suffix);
            EXPECT_EQ(integerValue(fresh.boardHandle(), name), integerValue(saving.boardHandle(), name))
                << name;
        }
        ASSERT_EQ(fresh.save("again.tcf"), 0);
        EXPECT_EQ(korv::testing::readText("again.tcf"), file);
    }
}

KORV_INSTANTIATE_FOR_APPLETS(LoadedWithoutSetter);

}  // namespace
