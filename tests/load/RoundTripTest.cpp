// Whatever sequence of accepted SETs led to a state, the file an instance saves of it loads into a
// fresh instance that answers the same for every saved parameter and saves the same bytes again. The
// sequences are drawn from the applet's own description: its writable numeric, enumeration and text nodes,
// with values on, inside and around their limits as the tree shows them at that moment. Every seed is a
// fixed, reproducible sequence; a failure prints the seed and the SETs that led to it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/StableHash.h"
#include "sim/control/SimControl.h"
#include "tests/load/RandomSets.h"
#include "tests/load/SavedState.h"
#include "tests/load/StateDecides.h"
#include "tests/load/TestSeeds.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextFiles.h"
#include "tests/support/TreeNodes.h"
#include "tests/support/WriteLog.h"

namespace {

using korv::loadtest::answerOf;
using korv::loadtest::apply;
using korv::loadtest::describe;
using korv::loadtest::Draw;
using korv::loadtest::floatSet;
using korv::loadtest::integerSet;
using korv::loadtest::nodeKinds;
using korv::loadtest::portSection;
using korv::loadtest::Set;
using korv::loadtest::SetSequence;
using korv::loadtest::stateDecides;
using korv::testing::AppletInstance;
using korv::testing::TestedApplet;

constexpr int kSeeds = 24;
constexpr int kSetsPerSeed = 24;
// Files loaded into walked states: each file saved after a walk of its own, loaded after each of a
// state's walks, with seeds of their own.
constexpr int kFilesIntoStates = 8;
constexpr int kLoadsPerFile = 4;
constexpr uint64_t kStateSeedBase = 1000;
constexpr uint64_t kFileSeedBase = 2000;

// Parameters the file shows but never reads back: their lines say what the design did when the file
// was written, and a load cannot restore them.
const char* const kWrittenOnly[] = {"FG_DEBUGSOURCE", "FG_DEBUGINENABLE", "FG_DEBUGOUTENABLE"};

bool writtenOnly(const std::string& key) {
    return std::find(std::begin(kWrittenOnly), std::end(kWrittenOnly), key) != std::end(kWrittenOnly);
}

// The last write of every register a board logged since its log was last cleared, by name.
std::map<std::string, korv::testing::Write> lastWrites(void* board) {
    std::map<std::string, korv::testing::Write> writes;
    for (korv::testing::Write& write : korv::testing::loggedWrites(board))
        writes[write.name] = std::move(write);
    return writes;
}

// The number of elements of a table register (0 for any other register).
uint32_t tableSize(void* board, const std::string& name) {
    uint64_t element = 0;
    auto has = [&](uint32_t index) { return korvSimReadElement(board, name.c_str(), index, &element) == 0; };
    if (!has(0)) return 0;
    uint32_t present = 0;
    uint32_t absent = 1;
    while (has(absent)) {
        present = absent;
        absent *= 2;
    }
    while (absent - present > 1) {
        const uint32_t middle = present + (absent - present) / 2;
        (has(middle) ? present : absent) = middle;
    }
    return absent;
}

// A design register or parameter as the board holds it, as text: a number, a text, or a table (taken
// from its last write when that wrote it whole, since reading element by element is slow).
std::string registerValue(void* board, const std::string& name, const korv::testing::Write* last) {
    uint64_t integer = 0;
    if (korvSimReadInteger(board, name.c_str(), &integer) == 0) return std::to_string(integer);
    double real = 0.0;
    if (korvSimReadDouble(board, name.c_str(), &real) == 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", real);
        return text;
    }
    char text[1100] = {};
    if (korvSimReadText(board, name.c_str(), text, sizeof text) == 0) return std::string("'") + text + "'";
    const uint32_t size = tableSize(board, name);
    std::vector<uint64_t> elements;
    if (last != nullptr && last->index == 0 && last->elements.size() == size) {
        elements = last->elements;
    } else {
        elements.resize(size);
        for (uint32_t i = 0; i < size; ++i) korvSimReadElement(board, name.c_str(), i, &elements[i]);
    }
    return "a table of " + std::to_string(size) + " elements, hash " +
           std::to_string(korv::platform::stableHash<uint64_t>(elements));
}

// What an instance shows after loading a file: the load's code, the answers of the file's parameters
// by key, and the last write of every register the load wrote.
struct LoadedView {
    void* board = nullptr;
    int code = 0;
    std::map<std::string, std::string> answers;
    std::map<std::string, korv::testing::Write> writes;
};

LoadedView loadAndView(AppletInstance& fg, const std::string& path, const std::string& file) {
    LoadedView view;
    view.board = fg.boardHandle();
    korvSimClearWriteLog(view.board);
    view.code = fg.load(path);
    const auto kinds = nodeKinds(fg);
    for (const auto& line : portSection(file)) {
        if (!writtenOnly(line.key)) view.answers[line.key] = answerOf(fg, kinds, line).text;
    }
    view.writes = lastWrites(view.board);
    return view;
}

// The differences of a load into some state from the load of the same file into a fresh instance: the
// code, the answers, and the value of every register either load wrote.
std::string differences(const LoadedView& loaded, const LoadedView& fresh, const std::string& file) {
    std::string problems;
    if (loaded.code != fresh.code) {
        problems += "\n  the load answered " + std::to_string(loaded.code) + ", into a fresh instance " +
                    std::to_string(fresh.code);
    }
    for (const auto& [key, answer] : fresh.answers) {
        const std::string other = loaded.answers.at(key);
        if (other != answer)
            problems += "\n  " + key + " answers " + other + ", in a fresh instance " + answer;
    }
    std::set<std::string> names;
    for (const auto& [name, write] : loaded.writes) names.insert(name);
    for (const auto& [name, write] : fresh.writes) names.insert(name);
    auto lastOf = [](const LoadedView& view, const std::string& name) {
        const auto it = view.writes.find(name);
        return it == view.writes.end() ? nullptr : &it->second;
    };
    for (const std::string& name : names) {
        if (stateDecides(name, file)) continue;
        const std::string value = registerValue(loaded.board, name, lastOf(loaded, name));
        const std::string expected = registerValue(fresh.board, name, lastOf(fresh, name));
        if (value != expected)
            problems += "\n  register " + name + " holds " + value + ", in a fresh instance " + expected;
    }
    return problems;
}

class RoundTrip : public ::testing::TestWithParam<TestedApplet> {
protected:
    // Every instance parses the same design image: parse it once.
    static void SetUpTestSuite() { korvSimKeepParsedDesignImages(1); }
    static void TearDownTestSuite() { korvSimKeepParsedDesignImages(0); }
    void SetUp() override { korvSimResetAll(); }

    // Runs the SETs on a fresh instance, then saves, loads into another fresh instance and saves again;
    // answers the differences found, empty when the round trip holds.
    std::string roundTrip(const std::vector<Set>& sets, std::vector<int>& results) {
        AppletInstance first(GetParam());
        if (!first.started()) return "start failed with " + std::to_string(first.startError());
        results.clear();
        for (const Set& set : sets) results.push_back(apply(first, set));
        return roundTripOf(first);
    }

    std::string roundTripOf(AppletInstance& first) {
        std::string problems;
        const int saved = first.save("first.tcf");
        if (saved != 0) return "saving the state failed with " + std::to_string(saved);
        AppletInstance second(GetParam());
        const int loaded = second.load("first.tcf");
        if (loaded != 0) problems += "\n  loading the saved file failed with " + std::to_string(loaded);
        const std::string firstFile = korv::testing::readText("first.tcf");
        const auto firstKinds = nodeKinds(first);
        const auto secondKinds = nodeKinds(second);
        for (const auto& line : portSection(firstFile)) {
            if (writtenOnly(line.key)) continue;
            const std::string before = answerOf(first, firstKinds, line).text;
            const std::string after = answerOf(second, secondKinds, line).text;
            if (before != after)
                problems += "\n  " + line.key + " answered " + before + ", after loading " + after;
        }
        const int savedAgain = second.save("second.tcf");
        if (savedAgain != 0) {
            problems += "\n  saving the loaded state failed with " + std::to_string(savedAgain);
        } else if (!fileDifference(firstFile).empty()) {
            problems += "\n  the loaded state saves other bytes:" + fileDifference(firstFile);
        }
        return problems;
    }

    static std::string fileDifference(const std::string& firstFile) {
        const std::string againFile = korv::testing::readText("second.tcf");
        std::string lines;
        if (againFile.substr(0, againFile.find("[Port A]")) !=
            firstFile.substr(0, firstFile.find("[Port A]"))) {
            lines += "\n    the header section differs";
        }
        const auto again = portSection(againFile);
        const auto first = portSection(firstFile);
        for (size_t i = 0; i < std::max(first.size(), again.size()); ++i) {
            if (i < first.size() && i < again.size() && writtenOnly(first[i].key)) continue;
            const std::string a = i < first.size() ? first[i].key + "=" + first[i].value : "(none)";
            const std::string b = i < again.size() ? again[i].key + "=" + again[i].value : "(none)";
            if (a != b) lines += "\n    " + a + " became " + b;
        }
        return lines;
    }

    korv::testing::ScratchFolder scratch{"roundtrip"};
};

std::string sequenceText(const std::vector<Set>& sets, const std::vector<int>& results) {
    return SetSequence{.sets = sets, .results = results}.text();
}

// A sequence of SETs drawn from the instance's tree as it shows it before each SET.
SetSequence walked(AppletInstance& fg, Draw& draw) {
    SetSequence sets = korv::loadtest::walk(fg, draw, kSetsPerSeed);
    EXPECT_EQ(sets.sets.size(), size_t(kSetsPerSeed)) << "the tree shows no settable node";
    return sets;
}

TEST_P(RoundTrip, RandomSequencesOfSetsSurviveSaveAndLoad) {
    for (const uint64_t seed : korv::loadtest::testSeeds(1, kSeeds)) {
        Draw draw{seed};
        {
            korvSimResetAll();  // a board of an earlier seed's instance would keep its registers
            AppletInstance drawing(GetParam());
            ASSERT_TRUE(drawing.started()) << drawing.startError();
            const SetSequence sets = walked(drawing, draw);
            const std::string problems = roundTripOf(drawing);
            EXPECT_TRUE(problems.empty()) << GetParam().name << " seed " << seed << ":" << problems
                                          << "\n after the SETs (-> their results):" << sets.text();
        }
    }
}

// Whatever state an instance is in, a file loads into it as into a fresh instance. The file is saved
// after one walk; the state is another walk, continued after each load of the file.
TEST_P(RoundTrip, SavedFilesLoadIntoAnyStateAsIntoAFreshInstance) {
    for (const uint64_t seed : korv::loadtest::testSeeds(1, kFilesIntoStates)) {
        korvSimResetAll();
        Draw fileDraw{kFileSeedBase + seed};
        Draw stateDraw{kStateSeedBase + seed};
        AppletInstance saving(GetParam());
        AppletInstance fresh(GetParam());
        AppletInstance state(GetParam());
        ASSERT_TRUE(saving.started() && fresh.started() && state.started());
        const SetSequence fileSets = walked(saving, fileDraw);
        ASSERT_EQ(saving.save("saved.tcf"), 0) << fileSets.text();
        const std::string file = korv::testing::readText("saved.tcf");
        const LoadedView expected = loadAndView(fresh, "saved.tcf", file);
        std::string history;
        for (int load = 0; load < kLoadsPerFile; ++load) {
            history += walked(state, stateDraw).text();
            const LoadedView loaded = loadAndView(state, "saved.tcf", file);
            const std::string problems = differences(loaded, expected, file);
            EXPECT_TRUE(problems.empty())
                << GetParam().name << " seed " << seed << " (file seed " << kFileSeedBase + seed
                << ", state seed " << kStateSeedBase + seed << "):" << problems
                << "\n the file's SETs:" << fileSets.text() << "\n the state's SETs and loads:" << history;
            history += "\n  LOAD the file -> " + std::to_string(loaded.code);
        }
    }
}

// Sequences that once changed values on the way through a file.
struct KnownSequence {
    const char* applets;  // names joined by spaces; empty: every applet
    std::vector<Set> sets;
};

const std::vector<KnownSequence>& knownSequences() {
    static const std::vector<KnownSequence> sequences = {
        // The debounce getter rounds to the prescaler's step: it must answer a value the setter takes.
        {"monokromframe", {floatSet("FG_TRIGGERIN_DEBOUNCE", 1.5111607651575076)}},
        // A line rate set in frame-rate mode changes the frame rate in force: the file's frame rate must
        // be the one the loading select-mode setter brings back.
        {"trikromscan monokromscan",
         {integerSet("FG_CAMERASIMULATOR_SELECT_MODE", 2),
          floatSet("FG_CAMERASIMULATOR_LINERATE", 888.17863301698151)}},
        // A trigger rate whose read-back reads back an ulp away: the answer must read back as itself.
        {"mosaikframe trikromframe monokromframe",
         {integerSet("FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 4),
          integerSet("FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 4),
          integerSet("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 4),
          integerSet("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 5),
          floatSet("FG_TRIGGER_FRAMESPERSECOND", 367525.72164074722)}},
        // A simulator frame rate set on a limit reads back from the sequence length a few ulps beyond
        // it; loading that rate must not be refused. The upper limit at height 1 for each clock, then
        // the lowest rate.
        {"mosaikframe trikromframe trikromscan monokromscan",
         {integerSet("FG_CAMERASIMULATOR_SELECT_MODE", 2), integerSet("FG_CAMERASIMULATOR_HEIGHT", 1),
          floatSet("FG_CAMERASIMULATOR_FRAMERATE", 968992.2480620154)}},
        {"monokromframe",
         {integerSet("FG_CAMERASIMULATOR_SELECT_MODE", 2), integerSet("FG_CAMERASIMULATOR_HEIGHT", 1),
          floatSet("FG_CAMERASIMULATOR_FRAMERATE", 1240310.0775193798)}},
        {"",
         {integerSet("FG_CAMERASIMULATOR_SELECT_MODE", 2), integerSet("FG_CAMERASIMULATOR_HEIGHT", 5260),
          floatSet("FG_CAMERASIMULATOR_FRAMERATE", 0.1)}},
    };
    return sequences;
}

// A fresh instance's file loaded over pulses longer than its trigger period: the file's rate is
// refused beside the long pulses, each of its short pulses beside the other long one, and its
// downscale beside the long delay, so no order of single setters brings the file's values.
TEST_P(RoundTrip, AFileLoadsOverPulsesLongerThanItsTriggerPeriod) {
    AppletInstance fresh(GetParam());
    AppletInstance state(GetParam());
    ASSERT_TRUE(fresh.started() && state.started());
    if (fresh.api.getParameterIdByName(fresh.cell(), "FG_TRIGGER_PULSEFORMGEN0_DELAY") < 0)
        GTEST_SKIP() << "no pulse-form generators";
    ASSERT_EQ(fresh.save("fresh.tcf"), 0);
    // 0.04 Hz, a period of 25 s on either design clock; the delay of 20 s fits it at downscale 7.
    const std::vector<Set> longPulses = {
        integerSet("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 7), floatSet("FG_TRIGGER_FRAMESPERSECOND", 0.04),
        floatSet("FG_TRIGGER_PULSEFORMGEN0_WIDTH", 3e6), floatSet("FG_TRIGGER_PULSEFORMGEN0_DELAY", 2e7)};
    for (const Set& set : longPulses) ASSERT_EQ(apply(state, set), 0) << describe(set);
    const std::string file = korv::testing::readText("fresh.tcf");
    const LoadedView expected = loadAndView(fresh, "fresh.tcf", file);
    const LoadedView loaded = loadAndView(state, "fresh.tcf", file);
    EXPECT_EQ(loaded.code, 0);
    EXPECT_EQ(differences(loaded, expected, file), "");
}

TEST_P(RoundTrip, KnownSequencesSurviveSaveAndLoad) {
    const std::string applet = std::string(" ") + GetParam().name + " ";
    for (const KnownSequence& known : knownSequences()) {
        if (*known.applets != '\0' &&
            (" " + std::string(known.applets) + " ").find(applet) == std::string::npos) {
            continue;
        }
        std::vector<int> results;
        const std::string problems = roundTrip(known.sets, results);
        EXPECT_EQ(std::count(results.begin(), results.end(), 0), std::ptrdiff_t(results.size()))
            << "every SET of the sequence is accepted:" << sequenceText(known.sets, results);
        EXPECT_TRUE(problems.empty())
            << problems << "\n after the SETs (-> their results):" << sequenceText(known.sets, results);
    }
}

KORV_INSTANTIATE_FOR_APPLETS(RoundTrip);

}  // namespace
