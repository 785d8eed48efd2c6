// A load takes of a file's geometry exactly what SETs reach. A load checks the sizes and offsets more
// widely than their SETs, as far as SETs of the vantage point and the pixel format, which do not look
// back at them, leave them standing; where both rows' SETs check each other (the vantage point and the
// sensor width), no order reaches more than each allows. Values SETs reach in some order load with
// nothing refused; any other value is refused, and the load writes as the file with it as saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/load/FileEdits.h"
#include "tests/load/LoadLog.h"
#include "tests/load/RandomSets.h"
#include "tests/load/Reach.h"
#include "tests/load/TestSeeds.h"
#include "tests/load/Twins.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextFiles.h"
#include "tests/support/TreeNodes.h"

namespace {

using korv::loadtest::Draw;
using korv::loadtest::LineEdit;
using korv::loadtest::LoadNamingRefused;
using korv::loadtest::SetSequence;
using korv::testing::AppletInstance;

const char* const kSizesAndOffsets[] = {"FG_SENSORWIDTH", "FG_SENSORHEIGHT", "FG_WIDTH",
                                        "FG_HEIGHT",      "FG_XOFFSET",      "FG_YOFFSET"};
// The rows a random state and its edits draw from; the vantage point and the pixel format also make
// room for the others on the way to a file's values.
const char* const kGeometryRows[] = {"FG_VANTAGEPOINT", "FG_PIXELFORMAT", "FG_SENSORWIDTH", "FG_SENSORHEIGHT",
                                     "FG_WIDTH",        "FG_HEIGHT",      "FG_XOFFSET",     "FG_YOFFSET"};
const std::vector<std::string> kDetourRows = {"FG_VANTAGEPOINT", "FG_PIXELFORMAT"};

constexpr int kSeeds = 8;
constexpr int kStateSets = 10;
constexpr uint64_t kSeedBase = 61000;

const char* const kStart = "start.tcf";
const char* const kEdited = "edited.tcf";
const char* const kTwin = "twin.tcf";

std::string keysOf(const std::set<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
    return text.empty() ? "none" : text;
}

class GeometryReach : public korv::loadtest::OnOwnBoards {
protected:
    // The start file edited, loaded into an instance `inStart` makes in the state the file was saved
    // from, against the SETs that reach its values from that state; empty when the load keeps the rule.
    template <class InStart>
    std::string loadAgainstSets(AppletInstance& probe, InStart&& inStart, const std::vector<LineEdit>& edits,
                                const std::vector<std::string>& detourRows) {
        const std::string start = korv::testing::readText(kStart);
        const std::string file = korv::loadtest::withEdits(start, edits);
        if (file.empty()) return "the start file lacks an edited key";
        const std::optional<SetSequence> reached =
            korv::loadtest::ReachSearch(probe, kStart, edits).find(detourRows);
        korv::testing::writeText(kEdited, file);
        auto loaded = inStart();
        const LoadNamingRefused load = korv::loadtest::loadNamingRefused(*loaded, kEdited);
        if (load.load.code != 0) return "the load answers " + std::to_string(load.load.code);
        if (reached) {
            if (load.refused.empty()) return "";
            return "SETs reach the values:" + reached->text() + "\n  the load refuses " +
                   keysOf(load.refused);
        }
        std::vector<LineEdit> putBack;
        for (const LineEdit& edit : edits) {
            if (load.refused.contains(edit.key))
                putBack.push_back({.key = edit.key, .value = korv::loadtest::valueIn(start, edit.key)});
        }
        if (putBack.empty())
            return "no order of SETs reaches the values; the load refuses " + keysOf(load.refused);
        korv::testing::writeText(kTwin, korv::loadtest::withEdits(file, putBack));
        auto twin = inStart();
        const LoadNamingRefused twinLoad = korv::loadtest::loadNamingRefused(*twin, kTwin);
        if (twinLoad.load.code != 0 || !twinLoad.refused.empty())
            return "the twin with " + keysOf(load.refused) + " as saved answers " +
                   std::to_string(twinLoad.load.code) + " and refuses " + keysOf(twinLoad.refused);
        const std::string writes = korv::loadtest::firstDifference(load.load.writes, twinLoad.load.writes);
        if (!writes.empty()) return "refusing " + keysOf(load.refused) + ", " + writes;
        return korv::loadtest::boardDifference(*loaded, *twin, load.load.writes, twinLoad.load.writes);
    }

    korv::testing::ScratchFolder scratch{"geometry-reach"};
};

// The limits each vantage point the instance takes gives a size or offset, and one past each: the row's
// node shows them after a SET of the vantage point.
std::set<int64_t> limitsOf(AppletInstance& fg, const std::string& row,
                           const std::vector<int32_t>& vantagePoints) {
    std::set<int64_t> values;
    const int32_t vantageId = korv::loadtest::idOf(fg, "FG_VANTAGEPOINT");
    const int32_t before = fg.getInt(vantageId);
    for (const int32_t vantagePoint : vantagePoints) {
        if (fg.setInt(vantageId, vantagePoint) != 0) continue;
        const ParameterNode* node = korv::testing::findTreeNode(korv::loadtest::treeOf(fg), row.c_str());
        if (node == nullptr || node->kind != ParameterKind::Integer) continue;
        const int64_t min = uint32_t(node->data.integer.min);
        const int64_t max = uint32_t(node->data.integer.max);
        values.insert({min - 1, min, max, max + 1});
    }
    EXPECT_EQ(fg.setInt(vantageId, before), 0);
    values.erase(-1);  // a file's -1 is the largest unsigned value, past every limit like any other
    return values;
}

std::vector<int32_t> vantagePointsOf(AppletInstance& fg) {
    const ParameterNode* node = korv::testing::findTreeNode(korv::loadtest::treeOf(fg), "FG_VANTAGEPOINT");
    std::vector<int32_t> points;
    if (node == nullptr) return points;
    const EnumerationData& entries = node->data.enumeration;
    points.assign(entries.entryValues, entries.entryValues + entries.entryCount);
    return points;
}

// A fresh file with the vantage point and one size or offset edited, each vantage point beside each
// limit any vantage point gives the row and one past it, loads as the SETs of the two values in either
// order answer from a fresh instance.
TEST_P(GeometryReach, EditedSizesLoadAsTheirSetsInEitherOrderAnswer) {
    auto probe = started();
    const std::vector<int32_t> vantagePoints = vantagePointsOf(*probe);
    if (vantagePoints.empty()) GTEST_SKIP() << "no vantage point";
    ASSERT_EQ(probe->save(kStart), 0);
    int cases = 0;
    for (const char* row : kSizesAndOffsets) {
        for (const int64_t value : limitsOf(*probe, row, vantagePoints)) {
            for (const int32_t vantagePoint : vantagePoints) {
                const std::vector<LineEdit> edits = {
                    {.key = "FG_VANTAGEPOINT", .value = std::to_string(vantagePoint)},
                    {.key = row, .value = std::to_string(value)}};
                SCOPED_TRACE(korv::loadtest::describe(edits));
                EXPECT_EQ(loadAgainstSets(*probe, [this] { return started(); }, edits, {}), "");
                ++cases;
            }
        }
    }
    EXPECT_GT(cases, 0);
}

// Random geometry states, each saved and edited in one or two of its rows with values on, around and
// past the limits the tree shows: loaded into an instance in the saved state, the edits load as the SETs
// that reach them from that state (the test looks for an order, and for a SET of the vantage point or
// the pixel format before it and back after it), or are refused as their twin.
TEST_P(GeometryReach, RandomEditedGeometriesLoadAsSetsReachThem) {
    {
        auto probe = started();
        if (vantagePointsOf(*probe).empty()) GTEST_SKIP() << "no vantage point";
    }
    for (const uint64_t seed : korv::loadtest::testSeeds(kSeedBase + 1, kSeeds)) {
        forgetBoards();
        Draw draw{seed};
        auto saving = started();
        SetSequence state;
        for (int n = 0; n < kStateSets; ++n) {
            const char* name = kGeometryRows[draw.below(std::size(kGeometryRows))];
            const ParameterNode* node = korv::testing::findTreeNode(korv::loadtest::treeOf(*saving), name);
            if (node == nullptr) continue;
            state.sets.push_back(korv::loadtest::drawSet(draw, *node));
            state.results.push_back(korv::loadtest::apply(*saving, state.sets.back()));
        }
        ASSERT_EQ(saving->save(kStart), 0);
        // The vantage point beside a size, an offset or the pixel format, half the time on or past a
        // limit that some vantage point gives it.
        const char* row = kGeometryRows[1 + draw.below(std::size(kGeometryRows) - 1)];
        const ParameterNode* node = korv::testing::findTreeNode(korv::loadtest::treeOf(*saving), row);
        const ParameterNode* vantage =
            korv::testing::findTreeNode(korv::loadtest::treeOf(*saving), kGeometryRows[0]);
        ASSERT_NE(node, nullptr);
        int64_t value = korv::loadtest::drawSet(draw, *node).i;
        const std::set<int64_t> limits = limitsOf(*saving, row, vantagePointsOf(*saving));
        if (draw.below(2) == 0 && !limits.empty())
            value = *std::next(limits.begin(), int(draw.below(limits.size())));
        const std::vector<LineEdit> edits = {
            {.key = kGeometryRows[0], .value = std::to_string(korv::loadtest::drawSet(draw, *vantage).i)},
            {.key = row, .value = std::to_string(value)}};
        SCOPED_TRACE("seed " + std::to_string(seed) + ", edits " + korv::loadtest::describe(edits) +
                     "\n the state's SETs (-> their answers):" + state.text());
        auto inState = [&] {
            auto fg = started();
            for (const korv::loadtest::Set& set : state.sets) korv::loadtest::apply(*fg, set);
            return fg;
        };
        auto probe = started();
        EXPECT_EQ(loadAgainstSets(*probe, inState, edits, kDetourRows), "");
    }
}

KORV_INSTANTIATE_FOR_APPLETS(GeometryReach);

}  // namespace
