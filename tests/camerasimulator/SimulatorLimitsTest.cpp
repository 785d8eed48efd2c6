// The camera simulator's node maxima as a host reads them, on every applet: in each select mode, after
// SETs and after a load, the maximum of each size, gap and rate node is a value its SET takes, and the
// next value above it one the SET refuses; and a state and the instance that loaded its file show the
// same description.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/load/RandomSets.h"
#include "tests/load/SavedState.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TreeNodes.h"

namespace {

using korv::loadtest::Draw;
using korv::loadtest::floatSet;
using korv::loadtest::integerSet;
using korv::loadtest::Set;
using korv::loadtest::SetSequence;
using korv::testing::AppletInstance;
using korv::testing::TestedApplet;

constexpr int kOutOfRange = -6000;
constexpr int kRandomStates = 60;
constexpr int kSetsPerState = 12;

// The nodes whose maxima follow the simulator's sizes, rates and select mode.
const char* const kLimitedNodes[] = {
    "FG_CAMERASIMULATOR_WIDTH",     "FG_CAMERASIMULATOR_LINE_GAP", "FG_CAMERASIMULATOR_HEIGHT",
    "FG_CAMERASIMULATOR_FRAME_GAP", "FG_CAMERASIMULATOR_LINERATE", "FG_CAMERASIMULATOR_FRAMERATE",
};
// What the random states set: those nodes, and the mode and the pixel frequency that move them.
const char* const kDrawnNodes[] = {
    "FG_CAMERASIMULATOR_WIDTH",       "FG_CAMERASIMULATOR_LINE_GAP",        "FG_CAMERASIMULATOR_HEIGHT",
    "FG_CAMERASIMULATOR_FRAME_GAP",   "FG_CAMERASIMULATOR_LINERATE",        "FG_CAMERASIMULATOR_FRAMERATE",
    "FG_CAMERASIMULATOR_SELECT_MODE", "FG_CAMERASIMULATOR_PIXEL_FREQUENCY",
};

// In the frame-rate mode the height setter sets the frame rate last taken again for the new height,
// so the height's maximum leaves room for that rate; a file holds the frame rate running (its answer,
// which a line-rate or pixel-frequency SET moves), so an instance that loads it may take other heights.
const char* const kHeightNode = "FG_CAMERASIMULATOR_HEIGHT";

bool inFrameRateMode(AppletInstance& fg) {
    return fg.getInt(fg.api.getParameterIdByName(fg.cell(), "FG_CAMERASIMULATOR_SELECT_MODE")) == 2;
}

const ParameterNode* nodeNamed(AppletInstance& fg, const char* name) {
    const auto* roots = static_cast<const ParameterNode*>(fg.api.getParameterInfo(fg.cell(), 0));
    return korv::testing::findTreeNode(roots, name);
}

// The description, with the height's maximum left out where `withoutHeightMaximum`.
std::string described(AppletInstance& fg, bool withoutHeightMaximum) {
    std::uint64_t size = 0;
    EXPECT_EQ(fg.api.getParameterInfoXML(fg.cell(), 0, nullptr, &size), 0);
    std::vector<char> buffer(size);
    EXPECT_EQ(fg.api.getParameterInfoXML(fg.cell(), 0, buffer.data(), &size), 0);
    std::string text(buffer.data(), buffer.empty() ? 0 : buffer.size() - 1);
    const size_t node = text.find(std::string("<Integer Name='") + kHeightNode + "'>");
    const size_t from = text.find("<Max>", node);
    const size_t to = text.find("</Max>", from);
    if (!withoutHeightMaximum || node == std::string::npos || to == std::string::npos) return text;
    return text.replace(from, to - from, "<Max>");
}

// A node's maximum in full: the description shows a double's in 12 digits.
std::string maximumOf(AppletInstance& fg, const char* name) {
    const ParameterNode* node = nodeNamed(fg, name);
    if (node == nullptr) return "none";
    char text[40];
    if (node->kind == ParameterKind::Float) {
        std::snprintf(text, sizeof text, "%.17g", node->data.floating.max);
    } else {
        std::snprintf(text, sizeof text, "%d", node->data.integer.max);
    }
    return text;
}

// The node's range as SETs: its minimum, its maximum and the value just above it.
struct RangeSets {
    Set minimum;
    Set maximum;
    Set above;
    bool empty;  // a maximum below the minimum: the setter takes no value in this state
};

RangeSets rangeSets(const char* name, const ParameterNode& node) {
    if (node.kind == ParameterKind::Float) {
        const FloatData& range = node.data.floating;
        return {.minimum = floatSet(name, range.min),
                .maximum = floatSet(name, range.max),
                .above = floatSet(name, std::nextafter(range.max, INFINITY)),
                .empty = range.max < range.min};
    }
    const IntegerData& range = node.data.integer;
    return {.minimum = integerSet(name, range.min),
            .maximum = integerSet(name, range.max),
            .above = integerSet(name, range.max + 1),
            .empty = range.max < range.min};
}

// A SET answered other than expected, as a line of a failure.
std::string unexpected(AppletInstance& fg, const Set& set, int expected, const char* what) {
    const int code = korv::loadtest::apply(fg, set);
    if (code == expected) return "";
    return "\n  SET " + korv::loadtest::describe(set) + " " + what + " answered " + std::to_string(code);
}

// Each limited node in turn: a SET of the value just above its maximum is refused, then a SET of the
// maximum is taken (which moves the state on for the next node); a node whose maximum lies below its
// minimum shows that the setter takes nothing, and its minimum is refused. Answers what did not hold.
std::string maximumFaults(AppletInstance& fg) {
    std::string faults;
    for (const char* name : kLimitedNodes) {
        const ParameterNode* node = nodeNamed(fg, name);
        if (node == nullptr) {
            faults += std::string("\n  no node ") + name;
            continue;
        }
        const RangeSets range = rangeSets(name, *node);
        faults += unexpected(fg, range.above, kOutOfRange, "above the maximum");
        faults += range.empty
                      ? unexpected(fg, range.minimum, kOutOfRange, "of the minimum, above the maximum")
                      : unexpected(fg, range.maximum, 0, "of the maximum");
    }
    return faults;
}

class SimulatorLimits : public ::testing::TestWithParam<TestedApplet> {
protected:
    static void SetUpTestSuite() { korvSimKeepParsedDesignImages(1); }
    static void TearDownTestSuite() { korvSimKeepParsedDesignImages(0); }
    void SetUp() override { korvSimResetAll(); }

    // Saves the state, loads it into a fresh instance and compares both descriptions; then checks the
    // maxima of both. Answers what did not hold.
    std::string savedAndLoaded(AppletInstance& saving) {
        const int saved = saving.save("state.tcf");
        if (saved != 0) return "\n  the save answered " + std::to_string(saved);
        AppletInstance loading(GetParam());
        const int loaded = loading.load("state.tcf");
        if (loaded != 0) return "\n  the load answered " + std::to_string(loaded);
        std::string faults;
        const bool heightMayDiffer = inFrameRateMode(saving);
        std::string maxima;
        for (const char* name : kLimitedNodes) {
            if (heightMayDiffer && std::string_view(name) == kHeightNode) continue;
            const std::string shown = maximumOf(saving, name);
            const std::string loadedShows = maximumOf(loading, name);
            if (shown != loadedShows)
                maxima += "\n    " + std::string(name) + " " + shown + ", loaded " + loadedShows;
        }
        if (!maxima.empty() || described(loading, heightMayDiffer) != described(saving, heightMayDiffer))
            faults += "\n  the loaded instance's description differs:" + maxima;
        const std::string savingFaults = maximumFaults(saving);
        const std::string loadedFaults = maximumFaults(loading);
        if (!savingFaults.empty()) faults += "\n  in the saving instance:" + savingFaults;
        if (!loadedFaults.empty()) faults += "\n  in the loaded instance:" + loadedFaults;
        return faults;
    }

    korv::testing::ScratchFolder scratch{"simlimits"};
};

// States SETs reach in each select mode: the start, a narrow and a wide line, a rate set while the
// mode does not run it, and sizes pushed to what the rates leave.
TEST_P(SimulatorLimits, MaximaAreWhatTheSettersTakeInEveryModeAfterSetsAndLoads) {
    const std::vector<std::vector<Set>> states = {
        {},
        {integerSet("FG_CAMERASIMULATOR_WIDTH", 1)},
        {floatSet("FG_CAMERASIMULATOR_LINERATE", 99085.45)},
        {integerSet("FG_CAMERASIMULATOR_WIDTH", 9001), integerSet("FG_CAMERASIMULATOR_LINE_GAP", 77),
         integerSet("FG_CAMERASIMULATOR_FRAME_GAP", 33), floatSet("FG_CAMERASIMULATOR_FRAMERATE", 123.4)},
        {integerSet("FG_CAMERASIMULATOR_HEIGHT", 3), floatSet("FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 12.5),
         floatSet("FG_CAMERASIMULATOR_FRAMERATE", 40000.0), integerSet("FG_CAMERASIMULATOR_WIDTH", 100000)},
    };
    for (int32_t mode = 0; mode <= 2; ++mode) {
        for (const std::vector<Set>& sets : states) {
            AppletInstance saving(GetParam());
            ASSERT_TRUE(saving.started()) << saving.startError();
            SetSequence walked;
            walked.sets.push_back(integerSet("FG_CAMERASIMULATOR_SELECT_MODE", mode));
            walked.sets.insert(walked.sets.end(), sets.begin(), sets.end());
            for (const Set& set : walked.sets) walked.results.push_back(korv::loadtest::apply(saving, set));
            ASSERT_EQ(walked.results.front(), 0);
            const std::string faults = savedAndLoaded(saving);
            EXPECT_TRUE(faults.empty()) << GetParam().name << " after:" << walked.text() << faults;
        }
    }
}

// States drawn at random from the simulator's nodes, each with values on, inside and around the limits
// its tree shows before the SET (read-only nodes too: their setters take values).
TEST_P(SimulatorLimits, RandomStatesLoadBackWithTheirDescription) {
    for (int seed = 1; seed <= kRandomStates; ++seed) {
        Draw draw{uint64_t(seed)};
        AppletInstance saving(GetParam());
        ASSERT_TRUE(saving.started()) << saving.startError();
        SetSequence walked;
        for (int n = 0; n < kSetsPerState; ++n) {
            const char* name = kDrawnNodes[draw.below(std::size(kDrawnNodes))];
            const ParameterNode* node = nodeNamed(saving, name);
            ASSERT_NE(node, nullptr) << name;
            walked.sets.push_back(korv::loadtest::drawSet(draw, *node));
            walked.results.push_back(korv::loadtest::apply(saving, walked.sets.back()));
        }
        const std::string faults = savedAndLoaded(saving);
        EXPECT_TRUE(faults.empty()) << GetParam().name << " seed " << seed << " after:" << walked.text()
                                    << faults;
    }
}

// A load that fails leaves every maximum as it was: the updaters' changes wait with the load's writes.
TEST_P(SimulatorLimits, AFailedLoadChangesNoMaximum) {
    {
        AppletInstance other(GetParam());
        ASSERT_EQ(korv::loadtest::apply(other, integerSet("FG_CAMERASIMULATOR_WIDTH", 1)), 0);
        ASSERT_EQ(other.save("other.tcf"), 0);
    }
    const Set height = integerSet("FG_CAMERASIMULATOR_HEIGHT", 5000);
    AppletInstance loading(GetParam());
    AppletInstance failing(GetParam());
    ASSERT_EQ(korv::loadtest::apply(loading, height), 0);
    ASSERT_EQ(korv::loadtest::apply(failing, height), 0);
    const std::string before = described(failing, false);
    ASSERT_EQ(loading.load("other.tcf"), 0);
    ASSERT_NE(described(loading, false), before) << "the file's state has maxima of its own";
    // The board refuses the load's third write, then the first write that would put back the two before.
    constexpr int32_t kBoardRefuses = -77;
    ASSERT_EQ(korvSimFailAccess(failing.boardHandle(), 0, KORVSIM_WRITE, 3, kBoardRefuses), 0);
    ASSERT_EQ(korvSimFailAccess(failing.boardHandle(), 0, KORVSIM_WRITE, 4, kBoardRefuses), 0);
    ASSERT_EQ(failing.load("other.tcf"), korv::loadtest::kConfigFileRejected);
    EXPECT_EQ(described(failing, false), before);
}

KORV_INSTANTIATE_FOR_APPLETS(SimulatorLimits);

}  // namespace
