#pragma once

// The fixture of the load's transaction test: instances brought to drawn states, edits of their saved
// files, and what tells a loaded instance from its twin after the load and after the same later steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/load/EditedValues.h"
#include "tests/load/FileEdits.h"
#include "tests/load/PairedRows.h"
#include "tests/load/RandomSets.h"
#include "tests/load/Reach.h"
#include "tests/load/SavedState.h"
#include "tests/load/Twins.h"
#include "tests/load/WriteLogs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextFiles.h"
#include "tests/support/TreeNodes.h"

namespace korv::loadtest {

inline constexpr int kMostEdits = 3;
inline constexpr uint64_t kRemovalOneIn = 5;  // the other cases edit values only
inline constexpr int kLaterSets = 4;
inline constexpr uint64_t kLaterSeedOffset = 1u << 20;  // the later steps draw from a seed of their own

inline constexpr int32_t kTriggerRunning = 0;
inline constexpr int32_t kTriggerStopped = 2;
inline constexpr int32_t kSimulatorModes[] = {0, 1, 2};

inline const char* const kSaved = "saved.tcf";
inline const char* const kEdited = "edited.tcf";
inline const char* const kBeforeEdit = "before-edit.tcf";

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

inline std::string keysOf(const std::vector<LineEdit>& edits, unsigned mask) {
    std::string keys;
    for (size_t i = 0; i < edits.size(); ++i) {
        if ((mask >> i & 1u) != 0) keys += (keys.empty() ? "" : ", ") + edits[i].key;
    }
    return keys;
}

}  // namespace korv::loadtest
