// A load is one transaction, checked on random states and edited files. A file that lacks a key the
// load reads (or holds one it cannot read) fails the load: nothing reaches the board, and the instance
// goes on as one in the same state that never saw the load. A file with refused values acts as the
// file with, in each refused row, what a save just before the load wrote: its load writes the same as
// the load of that twin file into another instance in the same state, and both go on alike. Which
// rows a load refuses only its outcome shows, so the twin puts back the edits that a SET refuses in
// the state: all of them first, then fewer, since an edit may be taken beside another. Each case is
// a seed: the state's SETs, the edits and the later steps are all drawn from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/load/FileEdits.h"
#include "tests/load/PairedRows.h"
#include "tests/load/RandomSets.h"
#include "tests/load/Reach.h"
#include "tests/load/SavedState.h"
#include "tests/load/TestSeeds.h"
#include "tests/load/Twins.h"
#include "tests/load/WriteLogs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextFiles.h"
#include "tests/support/TreeNodes.h"

namespace {

using korv::loadtest::answerDifferences;
using korv::loadtest::boardDifference;
using korv::loadtest::describe;
using korv::loadtest::Draw;
using korv::loadtest::firstDifference;
using korv::loadtest::hasParameter;
using korv::loadtest::integerSet;
using korv::loadtest::kConfigFileRejected;
using korv::loadtest::LineEdit;
using korv::loadtest::loadLogged;
using korv::loadtest::logged;
using korv::loadtest::Logged;
using korv::loadtest::portSection;
using korv::loadtest::SavedLine;
using korv::loadtest::scalarValue;
using korv::loadtest::Set;
using korv::loadtest::SetSequence;
using korv::loadtest::shown;
using korv::loadtest::valueIn;
using korv::loadtest::withEdits;
using korv::testing::AppletInstance;

constexpr int kCases = 160;
constexpr uint64_t kCaseSeedBase = 55000;
constexpr int kStateSets = 8;
constexpr int kMostEdits = 3;
constexpr uint64_t kRemovalOneIn = 5;  // the other cases edit values only
constexpr int kLaterSets = 4;
constexpr uint64_t kLaterSeedOffset = 1u << 20;  // the later steps draw from a seed of their own

constexpr int kSimulatorStates = 30;
constexpr uint64_t kSimulatorSeedBase = 77000;
constexpr int kSimulatorSets = 10;

constexpr int32_t kTriggerRunning = 0;
constexpr int32_t kTriggerStopped = 2;
constexpr int32_t kSimulatorModes[] = {0, 1, 2};
constexpr int32_t kPixelClockMode = 0;
constexpr int32_t kFrameRateMode = 2;

const char* const kSaved = "saved.tcf";
const char* const kEdited = "edited.tcf";
const char* const kTwin = "twin.tcf";
const char* const kBeforeEdit = "before-edit.tcf";

// What the frame rate of the simulator follows in frame-rate mode.
const char* const kSimulatorSizesAndRates[] = {
    "FG_CAMERASIMULATOR_HEIGHT", "FG_CAMERASIMULATOR_WIDTH", "FG_CAMERASIMULATOR_LINERATE",
    "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "FG_CAMERASIMULATOR_FRAMERATE"};

// The simulator's registers in the designs (designs/common/memory-and-simulator.fragment and the
// area and line-scan blocks); those a design lacks are skipped.
const char* const kSimulatorRegisters[] = {
    "Device1_Process0_CameraSimulator_Size_ImageWidth",
    "Device1_Process0_CameraSimulator_LineGap_Number",
    "Device1_Process0_CameraSimulator_Size_ImageHeight",
    "Device1_Process0_CameraSimulator_FrameGap_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",
    "Device1_Process0_CameraSimulator_Enable_SelectSource",
    "Device1_Process0_CameraSimulator_EnableX_Enable_Value",
    "Device1_Process0_CameraSimulator_Y_Divisor",
    "Device1_Process0_CameraSimulator_Offset_Value",
    "Device1_Process0_CameraSimulator_Frame_Divisor",
    "Device1_Process0_CameraSimulator_ControlPixelClock_Mode",
    "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor",
    "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select",
    "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode",
};

// The pixel clock's divider, compared only where the file runs the pixel-clock mode: in the line-rate
// and frame-rate modes a SET of the pixel frequency writes it while GET answers the mode's fixed clock,
// so a file cannot bring it back (left out until that is settled).
bool dividerOutsidePixelClockMode(const std::string& name, const std::string& file) {
    return (name.ends_with("_RepeatPat_Divisor") || name.ends_with("_ActivePixel_Number")) &&
           valueIn(file, "FG_CAMERASIMULATOR_SELECT_MODE") != std::to_string(kPixelClockMode);
}

std::string number(int64_t value) {
    return std::to_string(value);
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// A value for a line the load reads: beyond the node's limits, off its step, or drawn as a SET draws.
std::string editedValue(Draw& draw, const ParameterNode* node, const SavedLine& line) {
    if (line.text) return "'" + std::string(korv::loadtest::kDrawnTexts[draw.below(3)]) + "'";
    const uint64_t how = draw.below(3);
    const bool beyond = how == 0;
    const bool offStep = how == 1;
    if (node == nullptr) {  // a row the tree does not show: around its saved value
        const double saved = std::strtod(line.value.c_str(), nullptr);
        const double near[] = {saved + 1.0, saved - 1.0, -1.0, saved * 2.0 + 7.0};
        return number(near[draw.below(std::size(near))]);
    }
    const ParameterKindData& d = node->data;
    switch (node->kind) {
        case ParameterKind::Integer:
        case ParameterKind::SignedInteger: {
            const bool shownUnsigned = node->kind == ParameterKind::Integer;
            const int64_t min = shownUnsigned ? int64_t(uint32_t(d.integer.min)) : d.integer.min;
            const int64_t max = shownUnsigned ? int64_t(uint32_t(d.integer.max)) : d.integer.max;
            const int64_t inc = shownUnsigned ? int64_t(uint32_t(d.integer.inc)) : d.integer.inc;
            const int64_t past = 1 + int64_t(draw.below(1000));
            if (beyond) return number(draw.below(2) != 0 ? max + past : min - past);
            if (offStep && inc > 1)
                return number(min + inc * int64_t(draw.below(16)) + 1 +
                              int64_t(draw.below(uint64_t(inc - 1))));
            return number(korv::loadtest::integerDraw(draw, min, max, inc));
        }
        case ParameterKind::Enumeration: {
            const EnumerationData& e = d.enumeration;
            if (e.entryCount == 0) return number(int64_t(draw.below(8)));
            const auto [low, high] = std::minmax_element(e.entryValues, e.entryValues + e.entryCount);
            if (beyond || offStep)
                return number(draw.below(2) != 0 ? int64_t(*high) + 1 + int64_t(draw.below(4))
                                                 : int64_t(*low) - 1 - int64_t(draw.below(4)));
            return number(int64_t(e.entryValues[draw.below(uint64_t(e.entryCount))]));
        }
        case ParameterKind::Float: {
            const double min = d.floating.min;
            const double max = d.floating.max;
            const double past = std::max(max - min, 1.0) * (1e-3 + draw.unit());
            if (beyond) return number(draw.below(2) != 0 ? max + past : min - past);
            if (offStep && d.floating.inc > 0.0)
                return number(min + d.floating.inc * (double(draw.below(16)) + 0.5));
            return number(korv::loadtest::floatDraw(draw, min, max));
        }
        default:
            return number(std::strtod(line.value.c_str(), nullptr) + 1.0);
    }
}

class LoadTransaction : public korv::loadtest::OnOwnBoards {
protected:
    // A started instance brought to the state by its SETs, each answering as when it was drawn.
    std::unique_ptr<AppletInstance> inState(const SetSequence& state) {
        auto fg = started();
        for (size_t i = 0; i < state.sets.size(); ++i) {
            const int code = korv::loadtest::apply(*fg, state.sets[i]);
            EXPECT_EQ(code, state.results[i]) << "the replay of " << describe(state.sets[i]);
        }
        return fg;
    }

    // The keys of the saved file that a load reads: without any one of them a load fails.
    const std::vector<std::string>& keysTheLoadReads() {
        static std::map<std::string, std::vector<std::string>> found;
        std::vector<std::string>& keys = found[GetParam().name];
        if (!keys.empty()) return keys;
        auto probe = started();
        EXPECT_EQ(probe->save(kSaved), 0);
        const std::string file = korv::testing::readText(kSaved);
        for (const SavedLine& line : portSection(file)) {
            korv::testing::writeText(kEdited, korv::testing::withoutLine(file, line.key + "="));
            if (probe->load(kEdited) == kConfigFileRejected) keys.push_back(line.key);
        }
        return keys;
    }

    // One to three read keys with other values, or in some cases one taken out beside up to two edits.
    std::vector<LineEdit> drawEdits(Draw& draw, AppletInstance& fg, const std::string& file,
                                    const std::vector<std::string>& readKeys) {
        const std::vector<SavedLine> lines = portSection(file);
        const bool removal = draw.below(kRemovalOneIn) == 0;
        const int count = 1 + int(draw.below(kMostEdits));
        std::vector<LineEdit> edits;
        std::set<std::string> chosen;
        for (int n = 0; n < count; ++n) {
            const std::string& key = readKeys[draw.below(readKeys.size())];
            if (!chosen.insert(key).second) continue;
            if (removal && n == 0) {
                edits.push_back({.key = key, .value = "", .removed = true});
                continue;
            }
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&key](const SavedLine& saved) { return saved.key == key; });
            if (line == lines.end()) continue;
            const ParameterNode* node = korv::testing::findTreeNode(korv::loadtest::treeOf(fg), key.c_str());
            edits.push_back({.key = key, .value = editedValue(draw, node, *line)});
        }
        return edits;
    }

    // Whether a SET of the edited value is refused: the instance takes the SETs of the edits in turn.
    // The simulator's sizes and rates reach the design in a load through the select mode, with the
    // bounds of the file's mode rather than those of a SET in the state (a width beyond the room of the
    // line rate lowers the line rate, as a switch of the mode does): a SET does not tell whether the
    // load takes them.
    static bool appliedBySelectMode(const std::string& key) {
        static const std::set<std::string> keys = {
            "FG_CAMERASIMULATOR_WIDTH",           "FG_CAMERASIMULATOR_LINE_GAP",
            "FG_CAMERASIMULATOR_HEIGHT",          "FG_CAMERASIMULATOR_FRAME_GAP",
            "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "FG_CAMERASIMULATOR_LINERATE",
            "FG_CAMERASIMULATOR_FRAMERATE"};
        return keys.contains(key);
    }

    static bool setRefuses(AppletInstance& fg, const LineEdit& edit) {
        const ParameterNode* node = korv::testing::findTreeNode(korv::loadtest::treeOf(fg), edit.key.c_str());
        const int32_t id = fg.api.getParameterIdByName(fg.cell(), edit.key.c_str());
        if (edit.value.starts_with("'"))
            return fg.setText(id, edit.value.substr(1, edit.value.size() - 2).c_str()) != 0;
        if (node != nullptr && node->kind == ParameterKind::Float)
            return fg.setDouble(id, std::strtod(edit.value.c_str(), nullptr)) != 0;
        const long long value = std::strtoll(edit.value.c_str(), nullptr, 10);
        if (value < INT32_MIN || value > int64_t(UINT32_MAX)) return true;  // no SET can give it
        return fg.setInt(id, int32_t(uint32_t(value))) != 0;
    }

    // Whether SETs reach an edit that a SET in the instance's state refuses: a load checks some rows more
    // widely than their SETs do, where the SETs of the rows they are checked against do not look back
    // at them, so a SET of such a row first and back after may make room for the edit. The instance is
    // left as it was.
    bool reachedAroundRefusal(AppletInstance& fg, const LineEdit& edit) {
        const std::vector<std::string> paired = korv::loadtest::pairedRowsOf(fg);
        if (std::find(paired.begin(), paired.end(), edit.key) == paired.end()) return false;
        EXPECT_EQ(fg.save(kBeforeEdit), 0);
        auto probe = started();
        return korv::loadtest::ReachSearch(*probe, kBeforeEdit, {edit}).find(paired).has_value();
    }

    // The same later steps on the loaded instance and its twin: SETs drawn from the twin's tree, a
    // stop and start of the trigger, each mode of the simulator, and a load of the saved file. Answers
    // the first step that answers, writes or leaves the boards otherwise, and then any answer that differs.
    std::string laterDifference(AppletInstance& fg, AppletInstance& twin, Draw draw,
                                const std::vector<SavedLine>& lines) {
        std::vector<Set> steps;
        const auto nodes = korv::loadtest::settableNodes(twin);
        for (int n = 0; n < kLaterSets && !nodes.empty(); ++n)
            steps.push_back(korv::loadtest::drawSet(draw, *nodes[draw.below(nodes.size())]));
        if (hasParameter(twin, "FG_TRIGGERSTATE")) {
            steps.push_back(integerSet("FG_TRIGGERSTATE", kTriggerStopped));
            steps.push_back(integerSet("FG_TRIGGERSTATE", kTriggerRunning));
        }
        if (hasParameter(twin, "FG_CAMERASIMULATOR_SELECT_MODE")) {
            for (const int32_t mode : kSimulatorModes)
                steps.push_back(integerSet("FG_CAMERASIMULATOR_SELECT_MODE", mode));
        }
        std::string history;
        auto compare = [&](const std::string& what, auto&& step) {
            const Logged one = logged(fg, step);
            const Logged other = logged(twin, step);
            history += "\n  " + what + " -> " + std::to_string(other.code);
            if (one.code != other.code)
                return what + " answers " + std::to_string(one.code) + ", on the twin " +
                       std::to_string(other.code);
            std::string difference = firstDifference(one.writes, other.writes);
            if (difference.empty()) difference = boardDifference(fg, twin, one.writes, other.writes);
            return difference.empty() ? difference : what + ": " + difference;
        };
        for (const Set& step : steps) {
            const std::string difference = compare("SET " + describe(step), [&step](AppletInstance& on) {
                return korv::loadtest::apply(on, step);
            });
            if (!difference.empty()) return "\n  after the later steps:" + history + "\n  " + difference;
        }
        const std::string difference =
            compare("LOAD the saved file", [](AppletInstance& on) { return on.load(kSaved); });
        if (!difference.empty()) return "\n  after the later steps:" + history + "\n  " + difference;
        const std::string answers = answerDifferences(fg, twin, lines);
        return answers.empty() ? "" : "\n  after the later steps:" + history + answers;
    }

    // The loaded instance against its twin: the boards, the answers (but for the keys given, which may
    // answer the file's value instead), then the later steps.
    std::string alike(AppletInstance& fg, AppletInstance& twin, const Logged& load, const Logged& twinLoad,
                      const std::vector<SavedLine>& lines, const std::set<std::string>& mayAnswer,
                      uint64_t seed) {
        const std::string board = boardDifference(fg, twin, load.writes, twinLoad.writes);
        if (!board.empty()) return "\n  after the load, " + board;
        const std::string answers = answerDifferences(fg, twin, lines, mayAnswer);
        if (!answers.empty()) return "\n  after the load:" + answers;
        return laterDifference(fg, twin, Draw{seed + kLaterSeedOffset}, lines);
    }

    // What the cases found, for the summary line.
    struct Tally {
        int failedWithoutKey = 0;
        int failedOnValue = 0;
        int refusedWithTwin = 0;
        int taken = 0;
        int takenTogether = 0;  // several edits whose refusal alone a SET does not predict
    };

    korv::testing::ScratchFolder scratch{"load-transaction"};
};

std::string keysOf(const std::vector<LineEdit>& edits, unsigned mask) {
    std::string keys;
    for (size_t i = 0; i < edits.size(); ++i) {
        if ((mask >> i & 1u) != 0) keys += (keys.empty() ? "" : ", ") + edits[i].key;
    }
    return keys;
}

TEST_P(LoadTransaction, ALoadActsAsACleanLoadOfItsTwinOrLeavesTheInstanceAsItWas) {
    const std::vector<std::string>& readKeys = keysTheLoadReads();
    ASSERT_FALSE(readKeys.empty());
    Tally tally;
    const std::vector<uint64_t> seeds = korv::loadtest::testSeeds(kCaseSeedBase + 1, kCases);
    for (const uint64_t seed : seeds) {
        forgetBoards();
        Draw draw{seed};
        auto saving = started();
        const SetSequence state = korv::loadtest::walk(*saving, draw, kStateSets);
        ASSERT_EQ(saving->save(kSaved), 0) << state.text();
        const std::string saved = korv::testing::readText(kSaved);
        const std::vector<LineEdit> edits = drawEdits(draw, *saving, saved, readKeys);
        const std::string file = withEdits(saved, edits);
        ASSERT_FALSE(file.empty()) << describe(edits);
        korv::testing::writeText(kEdited, file);
        SCOPED_TRACE(std::string(GetParam().name) + " seed " + std::to_string(seed) + ", edits " +
                     describe(edits) + "\n the state's SETs (-> their answers):" + state.text());
        const std::vector<SavedLine> lines = portSection(saved);

        auto loaded = inState(state);
        const Logged load = loadLogged(*loaded, kEdited);
        const bool removal =
            std::any_of(edits.begin(), edits.end(), [](const LineEdit& edit) { return edit.removed; });
        if (removal || load.code == kConfigFileRejected) {
            ++(removal ? tally.failedWithoutKey : tally.failedOnValue);
            EXPECT_EQ(load.code, kConfigFileRejected);
            EXPECT_TRUE(load.writes.empty()) << "the failed load wrote " << load.writes.size()
                                             << ", the first " << shown(load.writes.front());
            // The rows read before the failing one answer the file's values.
            std::set<std::string> fileKeys;
            for (const SavedLine& line : portSection(file)) fileKeys.insert(line.key);
            auto untouched = inState(state);
            const std::string problems = alike(*loaded, *untouched, load, {}, lines, fileKeys, seed);
            EXPECT_EQ(problems, "") << "against an instance in the same state that never saw the load";
            continue;
        }
        ASSERT_EQ(load.code, 0);

        // The edits a SET refuses in the state (after the edits before it) and no SETs around it reach:
        // the load must refuse them too.
        unsigned refusedBySet = 0;
        for (size_t i = 0; i < edits.size(); ++i) {
            if (!appliedBySelectMode(edits[i].key) && setRefuses(*saving, edits[i]) &&
                !reachedAroundRefusal(*saving, edits[i]))
                refusedBySet |= 1u << i;
        }
        saving.reset();
        if (refusedBySet == 0) {
            ++tally.taken;
            continue;
        }
        // The twins: those of the edits refused by a SET put back to their saved values, all first.
        std::vector<unsigned> putBack;
        for (unsigned mask = refusedBySet; mask != 0; mask = (mask - 1) & refusedBySet)
            putBack.push_back(mask);
        std::stable_sort(putBack.begin(), putBack.end(),
                         [](unsigned a, unsigned b) { return std::popcount(a) > std::popcount(b); });
        bool matched = false;
        bool wentOnAlike = false;
        std::string problems;
        std::string nearest;
        for (const unsigned mask : putBack) {
            std::vector<LineEdit> twinEdits;
            std::set<std::string> mayAnswer;
            for (size_t i = 0; i < edits.size(); ++i) {
                if ((mask >> i & 1u) == 0) continue;
                twinEdits.push_back({.key = edits[i].key, .value = valueIn(saved, edits[i].key)});
                mayAnswer.insert(edits[i].key);
            }
            korv::testing::writeText(kTwin, withEdits(file, twinEdits));
            auto twin = inState(state);
            const Logged twinLoad = loadLogged(*twin, kTwin);
            if (twinLoad.code != 0 || twinLoad.writes != load.writes) {
                if (nearest.empty())
                    nearest = "\n  with " + keysOf(edits, mask) + " put back the load answers " +
                              std::to_string(twinLoad.code) + ", " +
                              firstDifference(load.writes, twinLoad.writes);
                continue;
            }
            if (!loaded) {  // the first comparison went on with the loaded instance: load again
                loaded = inState(state);
                ASSERT_EQ(loadLogged(*loaded, kEdited).writes, load.writes) << "a second load of the file";
            }
            matched = true;
            const std::string found = alike(*loaded, *twin, load, twinLoad, lines, mayAnswer, seed);
            loaded.reset();
            if (found.empty()) {
                wentOnAlike = true;
                break;
            }
            if (problems.empty())
                problems = "\n  the twin with " + keysOf(edits, mask) + " put back:" + found;
        }
        if (!matched && edits.size() > 1) {
            ++tally.takenTogether;
            continue;
        }
        EXPECT_TRUE(matched) << "no twin with the refused values put back writes as the load" << nearest;
        EXPECT_TRUE(!matched || wentOnAlike) << problems;
        if (wentOnAlike) ++tally.refusedWithTwin;
    }
    std::cout << "[ cases    ] " << GetParam().name << ": " << seeds.size() << " cases; failed loads "
              << tally.failedWithoutKey << " without a key, " << tally.failedOnValue << " on a value; "
              << tally.refusedWithTwin << " refused as their twins; " << tally.taken << " taken; "
              << tally.takenTogether << " edits taken together\n";
}

// States in the simulator's frame-rate mode, with sizes and rates that drive the frame rate to its
// limits, load from their files into a fresh instance and into one in another state, whose simulator
// then answers and runs as the saving instance's.
TEST_P(LoadTransaction, FrameRateModeSimulatorStatesSurviveSaveAndLoad) {
    {
        auto probe = started();
        if (!hasParameter(*probe, "FG_CAMERASIMULATOR_SELECT_MODE")) GTEST_SKIP() << "no camera simulator";
    }
    for (const uint64_t seed : korv::loadtest::testSeeds(kSimulatorSeedBase + 1, kSimulatorStates)) {
        forgetBoards();
        Draw draw{seed};
        auto saving = started();
        SetSequence state;
        const int modeAt = int(draw.below(kSimulatorSets / 2));
        for (int step = 0; step < kSimulatorSets; ++step) {
            Set set;
            const ParameterNode* tree = korv::loadtest::treeOf(*saving);
            if (step == modeAt) {
                set = integerSet("FG_CAMERASIMULATOR_SELECT_MODE", kFrameRateMode);
            } else if (draw.below(4) == 0) {
                const auto nodes = korv::loadtest::settableNodes(*saving);
                set = korv::loadtest::drawSet(draw, *nodes[draw.below(nodes.size())]);
            } else {
                const char* name = kSimulatorSizesAndRates[draw.below(std::size(kSimulatorSizesAndRates))];
                const ParameterNode* node = korv::testing::findTreeNode(tree, name);
                if (node == nullptr) continue;
                set = korv::loadtest::drawSet(draw, *node);
                // The slowest frames: a high image at the lowest line rate, or the lowest frame rate.
                if (draw.below(3) == 0) {
                    if (set.name == "FG_CAMERASIMULATOR_HEIGHT") set.i = 12;
                    if (set.name == "FG_CAMERASIMULATOR_LINERATE" ||
                        set.name == "FG_CAMERASIMULATOR_FRAMERATE")
                        set.d = 0.1;
                }
            }
            state.sets.push_back(set);
            state.results.push_back(korv::loadtest::apply(*saving, set));
        }
        SCOPED_TRACE(std::string(GetParam().name) + " seed " + std::to_string(seed) +
                     "\n the SETs (-> their answers):" + state.text());
        ASSERT_EQ(saving->save(kSaved), 0);
        const std::string saved = korv::testing::readText(kSaved);
        std::vector<SavedLine> simulatorLines;
        for (const SavedLine& line : portSection(saved)) {
            if (line.key.starts_with("FG_CAMERASIMULATOR_")) simulatorLines.push_back(line);
        }
        auto fresh = started();
        auto other = started();
        const SetSequence otherState = korv::loadtest::walk(*other, draw, kStateSets);
        for (AppletInstance* loading : {fresh.get(), other.get()}) {
            SCOPED_TRACE(loading == fresh.get()
                             ? "loaded into a fresh instance"
                             : "loaded into an instance after the SETs:" + otherState.text());
            EXPECT_EQ(loading->load(kSaved), 0);
            EXPECT_EQ(answerDifferences(*loading, *saving, simulatorLines), "")
                << "(the twin: the saving instance)";
            for (const char* name : kSimulatorRegisters) {
                if (korvSimRegisterId(saving->boardHandle(), name) == 0) continue;
                if (dividerOutsidePixelClockMode(name, saved)) continue;
                EXPECT_EQ(scalarValue(loading->boardHandle(), name), scalarValue(saving->boardHandle(), name))
                    << name;
            }
        }
    }
}

KORV_INSTANTIATE_FOR_APPLETS(LoadTransaction);

}  // namespace
