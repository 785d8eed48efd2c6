// A SET that a check refuses writes nothing to the board and leaves every node of the tree, and the
// row's own answer, as they were: every check of a setter, those of the setters it runs included,
// comes before its first write. The board's write log and the tree are taken before each such SET
// and compared after it, over values outside each row's limits, over the output format that a
// custom shift no longer fits, and over random SETs from random states.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/load/RandomSets.h"
#include "tests/load/SavedState.h"
#include "tests/load/TestSeeds.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TreeNodes.h"

namespace {

using korv::loadtest::Draw;
using korv::loadtest::idOf;
using korv::loadtest::Set;
using korv::testing::AppletInstance;
using korv::testing::TestedApplet;

// The answers of a check: a value out of range or off its table, off its step, a pixel format that
// does not decode, and a code outside a table (a text longer than its register takes among them).
const std::set<int> kCheckCodes = {-6000, -7080, -2075, -2031};

const char* const kOutputFormatRows[] = {"FG_FORMAT", "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT"};
constexpr int32_t kCustomBitShift = 2;

// What a refused SET must leave of a node: everything a host reads of it.
struct NodeState {
    const ParameterNode* node;
    int32_t access;
    int32_t mode;
    unsigned char data[sizeof(ParameterKindData)];
};

std::vector<NodeState> nodeStates(AppletInstance& fg) {
    std::vector<NodeState> states;
    korv::testing::forEachParameterNode(korv::loadtest::treeOf(fg), [&states](const ParameterNode& node) {
        NodeState state{.node = &node, .access = node.access, .mode = node.mode, .data = {}};
        std::memcpy(state.data, node.data.bytes, sizeof state.data);
        states.push_back(state);
    });
    return states;
}

std::string nameOf(const ParameterNode& node) {
    return node.sdkName != nullptr ? node.sdkName : node.displayName != nullptr ? node.displayName : "?";
}

// The nodes whose access, mode or limits differ from `before`; empty when none does.
std::string changedNodes(const std::vector<NodeState>& before, AppletInstance& fg) {
    const std::vector<NodeState> after = nodeStates(fg);
    if (after.size() != before.size()) return "the tree has another number of nodes";
    std::string changed;
    for (size_t i = 0; i < before.size(); ++i) {
        const NodeState& was = before[i];
        const NodeState& is = after[i];
        if (was.node == is.node && was.access == is.access && was.mode == is.mode &&
            std::memcmp(was.data, is.data, sizeof was.data) == 0)
            continue;
        changed += " " + nameOf(*is.node);
    }
    return changed;
}

// The row's answer as GET gives it in the node's kind, or the GET's code.
std::string answerOf(AppletInstance& fg, const Set& set) {
    const int32_t id = idOf(fg, set.name);
    if (set.kind == ParameterKind::Float) {
        double value = 0.0;
        const int code = fg.get(id, &value, korv::typed::kTypeDouble);
        return code != 0 ? "code " + std::to_string(code) : std::to_string(value);
    }
    if (set.kind == ParameterKind::String) {
        std::vector<char> text(1100);
        const int code = fg.get(id, text.data(), korv::typed::kTypeText);
        return code != 0 ? "code " + std::to_string(code) : std::string(text.data());
    }
    int32_t value = 0;
    const int code = fg.get(id, &value, korv::typed::kTypeInt32);
    return code != 0 ? "code " + std::to_string(code) : std::to_string(value);
}

// Runs the SET; when a check refuses it, expects that nothing changed. Answers the SET's code.
int setAndExpectNothingWhenRefused(AppletInstance& fg, const Set& set, const std::string& context) {
    const std::vector<NodeState> nodes = nodeStates(fg);
    const std::string answer = answerOf(fg, set);
    const uint32_t logged = korvSimWriteLogSize(fg.boardHandle());
    const int code = korv::loadtest::apply(fg, set);
    if (kCheckCodes.count(code) == 0) return code;
    const std::string what = "SET " + korv::loadtest::describe(set) + " -> " + std::to_string(code) + context;
    EXPECT_EQ(korvSimWriteLogSize(fg.boardHandle()), logged) << what << " wrote";
    EXPECT_EQ(changedNodes(nodes, fg), "") << what << " changed nodes";
    EXPECT_EQ(answerOf(fg, set), answer) << what << " changed its answer";
    return code;
}

std::string longText() {
    return std::string(300, 'x');
}

// Values each check of the node refuses as its limits stand: beyond them, off the step, off the table.
std::vector<Set> valuesBeyond(const ParameterNode& node) {
    Set base;
    base.name = nameOf(node);
    base.kind = node.kind;
    std::vector<Set> sets;
    const auto withInt = [&](int64_t value) {
        sets.push_back(base);
        sets.back().i = static_cast<int32_t>(value);
    };
    const ParameterKindData& d = node.data;
    switch (node.kind) {
        case ParameterKind::Integer:
        case ParameterKind::SignedInteger: {
            const bool shownUnsigned = node.kind == ParameterKind::Integer;
            const int64_t min = shownUnsigned ? int64_t(uint32_t(d.integer.min)) : d.integer.min;
            const int64_t max = shownUnsigned ? int64_t(uint32_t(d.integer.max)) : d.integer.max;
            if (min > (shownUnsigned ? 0 : std::numeric_limits<int32_t>::min())) withInt(min - 1);
            if (max < (shownUnsigned ? int64_t(UINT32_MAX) : std::numeric_limits<int32_t>::max()))
                withInt(max + 1);
            if (d.integer.inc > 1 && min + 1 <= max) withInt(min + 1);
            break;
        }
        case ParameterKind::Enumeration: {
            const EnumerationData& e = d.enumeration;
            int32_t outside = -1;
            for (int32_t i = 0; i < e.entryCount; ++i) outside = std::max(outside, e.entryValues[i] + 1);
            withInt(outside);
            withInt(-1);
            break;
        }
        case ParameterKind::Float:
            for (const double value : {d.floating.min - 1.0, d.floating.max * 2.0 + 1.0,
                                       std::numeric_limits<double>::quiet_NaN()}) {
                sets.push_back(base);
                sets.back().d = value;
            }
            break;
        default:
            sets.push_back(base);
            sets.back().text = longText();
            break;
    }
    return sets;
}

class RefusedSet : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }

    korv::testing::ScratchFolder scratch{"refusedset"};
};

TEST_P(RefusedSet, AValueBeyondItsRowsLimitsWritesNothing) {
    AppletInstance fg(GetParam());
    ASSERT_TRUE(fg.started());
    int refusals = 0;
    for (const ParameterNode* node : korv::loadtest::settableNodes(fg)) {
        for (const Set& set : valuesBeyond(*node)) {
            if (kCheckCodes.count(setAndExpectNothingWhenRefused(fg, set, "")) != 0) ++refusals;
        }
    }
    EXPECT_GT(refusals, 0) << "no value was refused: the table checks nothing";
}

// The custom shift's largest value with the current format: its bits minus 1, as the tree shows it.
int32_t largestShift(AppletInstance& fg) {
    const ParameterNode* node =
        korv::testing::findTreeNode(korv::loadtest::treeOf(fg), "FG_CUSTOM_BIT_SHIFT_RIGHT");
    return node != nullptr ? node->data.integer.max : -1;
}

// A custom shift that the widest format takes, but a narrower one does not: a SET of the narrower
// format is refused with nothing written, not even the trash enables that switch the inputs, and the
// wide format goes on.
TEST_P(RefusedSet, ANarrowerFormatThanTheCustomShiftNeedsWritesNothing) {
    AppletInstance fg(GetParam());
    ASSERT_TRUE(fg.started());
    const ParameterNode* formatNode = korv::testing::findTreeNode(korv::loadtest::treeOf(fg), "FG_FORMAT");
    ASSERT_NE(formatNode, nullptr);
    const EnumerationData& formats = formatNode->data.enumeration;
    std::vector<std::pair<int32_t, int32_t>> shiftByFormat;  // format, largest shift
    for (int32_t i = 0; i < formats.entryCount; ++i) {
        ASSERT_EQ(fg.setInt(idOf(fg, "FG_FORMAT"), formats.entryValues[i]), 0);
        shiftByFormat.emplace_back(formats.entryValues[i], largestShift(fg));
    }
    const auto widest = *std::max_element(shiftByFormat.begin(), shiftByFormat.end(),
                                          [](auto a, auto b) { return a.second < b.second; });
    int cases = 0;
    for (const auto& [narrow, narrowShift] : shiftByFormat) {
        if (narrowShift >= widest.second) continue;
        // The least and the largest shift the narrow format has no room for.
        for (const int32_t shift : std::set<int32_t>{narrowShift + 1, widest.second}) {
            ASSERT_EQ(fg.setInt(idOf(fg, "FG_FORMAT"), widest.first), 0);
            ASSERT_EQ(fg.setInt(idOf(fg, "FG_BITALIGNMENT"), kCustomBitShift), 0);
            ASSERT_EQ(fg.setInt(idOf(fg, "FG_CUSTOM_BIT_SHIFT_RIGHT"), shift), 0);
            const std::string context = " with the custom shift " + std::to_string(shift);
            EXPECT_EQ(
                setAndExpectNothingWhenRefused(fg, korv::loadtest::integerSet("FG_FORMAT", narrow), context),
                -6000)
                << context;
            ++cases;
            // The same fit, checked from the alignment: the narrow format taken while right aligned.
            ASSERT_EQ(fg.setInt(idOf(fg, "FG_BITALIGNMENT"), 0), 0);
            ASSERT_EQ(fg.setInt(idOf(fg, "FG_FORMAT"), narrow), 0);
            EXPECT_EQ(setAndExpectNothingWhenRefused(
                          fg, korv::loadtest::integerSet("FG_BITALIGNMENT", kCustomBitShift), context),
                      -6000)
                << context;
        }
    }
    EXPECT_GT(cases, 0) << "every format has the widest format's bits";
}

// Random SETs from the tree as it stands, one in three of the output format's rows, whose checks
// depend on one another; each one a check refuses is held to the rule.
TEST_P(RefusedSet, RandomRefusedSetsWriteNothing) {
    constexpr int kSetsPerSeed = 500;
    for (const uint64_t seed : korv::loadtest::testSeeds(5901, 4)) {
        korvSimResetAll();
        AppletInstance fg(GetParam());
        ASSERT_TRUE(fg.started());
        Draw draw(seed);
        std::string walked;
        for (int n = 0; n < kSetsPerSeed && !HasFailure(); ++n) {
            const ParameterNode* node = nullptr;
            if (draw.below(3) == 0) {
                const char* name = kOutputFormatRows[draw.below(std::size(kOutputFormatRows))];
                node = korv::testing::findTreeNode(korv::loadtest::treeOf(fg), name);
            } else {
                const auto nodes = korv::loadtest::settableNodes(fg);
                node = nodes[draw.below(nodes.size())];
            }
            ASSERT_NE(node, nullptr);
            const Set set = korv::loadtest::drawSet(draw, *node);
            const std::string context = ", seed " + std::to_string(seed) + ", after:" + walked;
            const int code = setAndExpectNothingWhenRefused(fg, set, context);
            walked += "\n  SET " + korv::loadtest::describe(set) + " -> " + std::to_string(code);
        }
    }
}

KORV_INSTANTIATE_FOR_APPLETS(RefusedSet);

}  // namespace
