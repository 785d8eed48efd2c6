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
#include "tests/load/LoadTransaction.h"
#include "tests/load/PairedRows.h"
#include "tests/load/RandomSets.h"
#include "tests/load/Reach.h"
#include "tests/load/SavedState.h"
#include "tests/load/StateDecides.h"
#include "tests/load/TestSeeds.h"
#include "tests/load/Twins.h"
#include "tests/load/WriteLogs.h"
#include "tests/support/TextFiles.h"

namespace {

using korv::loadtest::answerDifferences;
using korv::loadtest::boardDifference;
using korv::loadtest::describe;
using korv::loadtest::Draw;
using korv::loadtest::firstDifference;
using korv::loadtest::hasParameter;
using korv::loadtest::integerSet;
using korv::loadtest::kConfigFileRejected;
using korv::loadtest::kEdited;
using korv::loadtest::keysOf;
using korv::loadtest::kSaved;
using korv::loadtest::LineEdit;
using korv::loadtest::loadLogged;
using korv::loadtest::LoadTransaction;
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

constexpr int kSimulatorStates = 30;
constexpr uint64_t kSimulatorSeedBase = 77000;
constexpr int kSimulatorSets = 10;

constexpr int32_t kFrameRateMode = 2;

const char* const kTwin = "twin.tcf";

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
                if (korv::loadtest::stateDecides(name, saved)) continue;
                EXPECT_EQ(scalarValue(loading->boardHandle(), name), scalarValue(saving->boardHandle(), name))
                    << name;
            }
        }
    }
}

KORV_INSTANTIATE_FOR_APPLETS(LoadTransaction);

}  // namespace
