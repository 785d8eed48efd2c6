#pragma once

// Instances compared with their twins: instances of the tested applet, each started on a board of its
// own, and what tells a loaded instance from its twin, on the boards and in the answers.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/load/FileEdits.h"
#include "tests/load/SavedState.h"
#include "tests/load/WriteLogs.h"
#include "tests/support/TestedApplets.h"

namespace korv::loadtest {

// A suite over every applet whose instances each start on a board of its own.
class OnOwnBoards : public ::testing::TestWithParam<testing::TestedApplet> {
protected:
    // Every instance parses the same design image: parse it once.
    static void SetUpTestSuite() { korvSimKeepParsedDesignImages(1); }
    static void TearDownTestSuite() { korvSimKeepParsedDesignImages(0); }
    void SetUp() override { forgetBoards(); }

    // Only while no instance lives: a board keeps its registers for the next instance started on it.
    void forgetBoards() {
        korvSimResetAll();
        boards.clear();
    }

    // A started instance on a board of its own.
    std::unique_ptr<AppletInstance> started() {
        auto fg = std::make_unique<AppletInstance>(GetParam(), 0, &boards.emplace_back(0));
        EXPECT_TRUE(fg->started()) << fg->startError();
        return fg;
    }

    std::deque<int> boards;
};

// The saved lines whose answers differ between the instance and its twin, but for the keys in `except`.
inline std::string answerDifferences(AppletInstance& fg, AppletInstance& twin,
                                     const std::vector<SavedLine>& lines,
                                     const std::set<std::string>& except = {}) {
    const auto kinds = nodeKinds(fg);
    const auto twinKinds = nodeKinds(twin);
    std::string differences;
    for (const SavedLine& line : lines) {
        if (except.contains(line.key)) continue;
        const std::string answer = answerOf(fg, kinds, line).text;
        const std::string expected = answerOf(twin, twinKinds, line).text;
        if (answer != expected)
            differences += "\n  " + line.key + " answers " + answer + ", on the twin " + expected;
    }
    return differences;
}

// The board's digest as if the named integer registers held 0; the board keeps its values.
inline uint64_t digestWithout(void* board, const std::set<std::string>& names) {
    std::vector<std::pair<std::string, uint64_t>> held;
    for (const std::string& name : names) {
        uint64_t value = 0;
        if (korvSimReadInteger(board, name.c_str(), &value) != 0) continue;
        held.emplace_back(name, value);
        korvSimPresetInteger(board, name.c_str(), 0);
    }
    const uint64_t digest = korvSimBoardDigest(board);
    for (const auto& [name, value] : held) korvSimPresetInteger(board, name.c_str(), value);
    return digest;
}

// The first register of those written that the boards hold otherwise, or a difference in anything
// else they hold (a table, or a register none of these writes reached); the integer registers in
// `except` aside.
inline std::string boardDifference(AppletInstance& fg, AppletInstance& twin, const Writes& writes,
                                   const Writes& twins, const std::set<std::string>& except = {}) {
    std::set<std::string> names;
    for (const Writes* log : {&writes, &twins}) {
        for (const Write& write : *log) names.insert(write.name);
    }
    for (const std::string& name : names) {
        if (except.contains(name)) continue;
        const std::string value = scalarValue(fg.boardHandle(), name);
        const std::string expected = scalarValue(twin.boardHandle(), name);
        if (value != expected) return "register " + name + " holds " + value + ", on the twin " + expected;
    }
    if (digestWithout(fg.boardHandle(), except) != digestWithout(twin.boardHandle(), except))
        return "the boards hold other values in a table or a register not written here";
    return "";
}

}  // namespace korv::loadtest
