// States reached by random SETs most of which go to rows checked against one another (the shift and
// the format, the line trigger's delay and exposure and the line period, the sensor size and the pixel
// format, the pulses and the trigger rate) load back whatever order reached them: loaded into a fresh
// instance and into one in another random state, the board holds what the saving instance's board
// holds, the loaded instance saves the same bytes, and later SETs answer and write alike on both. Every
// seed is a fixed sequence; a failure prints the seed and the SETs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/load/PairedRows.h"
#include "tests/load/RandomSets.h"
#include "tests/load/SavedState.h"
#include "tests/load/StateDecides.h"
#include "tests/load/TestSeeds.h"
#include "tests/load/Twins.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextFiles.h"
#include "tests/support/WriteLog.h"

namespace {

using korv::loadtest::Draw;
using korv::loadtest::hasParameter;
using korv::loadtest::SetSequence;
using korv::testing::AppletInstance;
using korv::testing::Writes;

constexpr int kSeeds = 40;
constexpr int kSetsPerState = 16;
constexpr int kLaterSets = 4;
// One SET in this many goes to any row of the tree, the others to the paired rows.
constexpr uint64_t kTreeDrawEvery = 4;

// The rows drawn: those a file holds, but for the rows whose values a load does not bring back as a SET
// left them.
bool drawn(const std::string& name, const std::set<std::string>& saved) {
    // Commands (a software trigger, a clear) are not saved: what they wrote stays as they left it.
    if (!saved.contains(name)) return false;
    // The simulator's values of modes it does not run are saved as their getters answer.
    if (name.starts_with("FG_CAMERASIMULATOR_")) return false;
    // A lookup table read from a file keeps the entries the file lacks as the state before held them.
    if (name == "FG_LUT_TYPE") return false;
    // The debug rows are saved but never loaded, and the debug file goes where their source points.
    return !name.starts_with("FG_DEBUG");
}

// The keys of the file a fresh instance saves.
std::set<std::string> savedKeys(AppletInstance& fresh) {
    std::set<std::string> keys;
    EXPECT_EQ(fresh.save("fresh.tcf"), 0);
    for (const auto& line : korv::loadtest::portSection(korv::testing::readText("fresh.tcf")))
        keys.insert(line.key);
    return keys;
}

// The rows drawn, and of them the paired rows.
struct DrawnRows {
    std::set<std::string> saved;
    std::vector<std::string> paired;
};

std::string nameOf(const ParameterNode& node) {
    return node.sdkName != nullptr ? node.sdkName : node.displayName;
}

// `count` SETs run on the instance, each drawn from the tree as it shows it before the SET: most from
// the paired rows, the rest from any drawn row.
SetSequence pairedWalk(AppletInstance& fg, Draw& draw, const DrawnRows& rows, int count) {
    SetSequence walked;
    for (int n = 0; n < count; ++n) {
        auto nodes = korv::loadtest::settableNodes(fg);
        std::erase_if(nodes,
                      [&rows](const ParameterNode* node) { return !drawn(nameOf(*node), rows.saved); });
        if (draw.below(kTreeDrawEvery) != 0) {
            std::erase_if(nodes, [&rows](const ParameterNode* node) {
                return std::find(rows.paired.begin(), rows.paired.end(), nameOf(*node)) == rows.paired.end();
            });
        }
        if (nodes.empty()) continue;
        walked.sets.push_back(korv::loadtest::drawSet(draw, *nodes[draw.below(nodes.size())]));
        walked.results.push_back(korv::loadtest::apply(fg, walked.sets.back()));
    }
    return walked;
}

std::vector<int> replayed(AppletInstance& fg, const std::vector<korv::loadtest::Set>& sets) {
    std::vector<int> results;
    for (const auto& set : sets) results.push_back(korv::loadtest::apply(fg, set));
    return results;
}

// The registers left out of the comparison: those the README lists as not loading back.
std::set<std::string> leftOut(const Writes& writes, const Writes& twins, const std::string& file) {
    std::set<std::string> names;
    for (const Writes* log : {&writes, &twins}) {
        for (const auto& write : *log) {
            if (korv::loadtest::stateDecides(write.name, file)) names.insert(write.name);
        }
    }
    return names;
}

// The first register the boards hold otherwise, among all either board was written since it started.
std::string boardDifference(AppletInstance& fg, AppletInstance& original, const std::string& file) {
    const Writes writes = korv::testing::loggedWrites(fg.boardHandle());
    const Writes originals = korv::testing::loggedWrites(original.boardHandle());
    return korv::loadtest::boardDifference(fg, original, writes, originals, leftOut(writes, originals, file));
}

const char* whereLoaded(bool fresh) {
    return fresh ? "loaded into a fresh instance" : "loaded into the other state";
}

class PairedRowsStates : public korv::loadtest::OnOwnBoards {
protected:
    korv::testing::ScratchFolder scratch{"paired-rows-states"};
};

TEST_P(PairedRowsStates, StatesLoadIntoFreshAndOtherStatesAsTheSavingInstanceHoldsThem) {
    for (const uint64_t seed : korv::loadtest::testSeeds(1, kSeeds)) {
        forgetBoards();
        Draw draw{seed};
        auto saving = started();
        auto fresh = started();
        auto other = started();
        const DrawnRows rows{.saved = savedKeys(*fresh), .paired = korv::loadtest::pairedRowsOf(*saving)};
        const SetSequence state = pairedWalk(*saving, draw, rows, kSetsPerState);
        const SetSequence otherState = pairedWalk(*other, draw, rows, kSetsPerState);
        std::string history = "seed " + std::to_string(seed) + "\n the saved state's SETs:" + state.text() +
                              "\n the other state's SETs:" + otherState.text();
        ASSERT_EQ(saving->save("saved.tcf"), 0) << history;
        const std::string file = korv::testing::readText("saved.tcf");
        AppletInstance* const loadedInto[] = {fresh.get(), other.get()};
        for (AppletInstance* loaded : loadedInto) {
            SCOPED_TRACE(whereLoaded(loaded == fresh.get()));
            ASSERT_EQ(loaded->load("saved.tcf"), 0) << history;
            EXPECT_EQ(boardDifference(*loaded, *saving, file), "") << history;
            ASSERT_EQ(loaded->save("again.tcf"), 0) << history;
            EXPECT_EQ(korv::testing::readText("again.tcf"), file)
                << history
                << korv::loadtest::answerDifferences(*loaded, *saving, korv::loadtest::portSection(file));
        }
        const SetSequence later = pairedWalk(*saving, draw, rows, kLaterSets);
        history += "\n the later SETs:" + later.text();
        for (AppletInstance* loaded : loadedInto) {
            SCOPED_TRACE(whereLoaded(loaded == fresh.get()));
            EXPECT_EQ(replayed(*loaded, later.sets), later.results) << history;
            EXPECT_EQ(boardDifference(*loaded, *saving, file), "") << history;
        }
    }
}

KORV_INSTANTIATE_FOR_APPLETS(PairedRowsStates);

}  // namespace
