// A write the board refuses while a load sends its writes refuses the row whose setter made it: the
// board gets back what it held before the load, and the load runs again with that row's value as a
// save just before the load wrote it, so that the load acts as the load of that twin file. Only a
// board that will not take back what it held makes the load fail, and the log says which registers
// keep the load's values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/control/SimControl.h"
#include "sim/tracehub/TracehubControl.h"
#include "tests/load/FileEdits.h"
#include "tests/load/LoadLog.h"
#include "tests/load/RandomSets.h"
#include "tests/load/SavedState.h"
#include "tests/load/TestSeeds.h"
#include "tests/load/Twins.h"
#include "tests/load/WriteLogs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextFiles.h"
#include "tests/support/WriteLog.h"

namespace {

using korv::loadtest::answerDifferences;
using korv::loadtest::Draw;
using korv::loadtest::edited;
using korv::loadtest::firstDifference;
using korv::loadtest::idOf;
using korv::loadtest::kConfigFileRejected;
using korv::loadtest::portSection;
using korv::loadtest::scalarValue;
using korv::loadtest::withValueOf;
using korv::testing::AppletInstance;
using korv::testing::Writes;

constexpr int32_t kBoardRefuses = -77;
constexpr uint64_t kStateSeed = 59001;
constexpr int kStateSets = 8;

const char* const kSaved = "saved.tcf";
const char* const kFresh = "fresh.tcf";
const char* const kTwin = "twin.tcf";

// A load, watched: its answer, every write the board took, the writes of its last run (those after
// the put-back that followed the last write the board refused, all when it refused none), and the
// lines it logged.
struct Watched {
    int code = 0;
    Writes writes;
    Writes lastRun;
    size_t beforeLastRun = 0;  // the writes before it: runs that met a refusal, and their put-backs
    std::vector<std::string> log;

    // The key of the last row the log names as refused, and whether the load left it out.
    std::string refusedKey(bool* leftOut = nullptr) const {
        for (auto line = log.rbegin(); line != log.rend(); ++line) {
            const std::string key = korv::loadtest::refusedKeyIn(*line);
            if (key.empty()) continue;
            if (leftOut != nullptr) *leftOut = line->find("left out") != std::string::npos;
            return key;
        }
        return "";
    }
    std::set<std::string> refusedKeys() const {
        std::set<std::string> keys;
        for (const std::string& line : log) {
            const std::string key = korv::loadtest::refusedKeyIn(line);
            if (!key.empty()) keys.insert(key);
        }
        return keys;
    }
    std::string logText() const {
        std::string text;
        for (const std::string& line : log) text += "\n  " + line;
        return text;
    }
};

// The number of writes the board took before the load's last run: up to the put-back after the last
// refused write. The put-back's writes follow the refused write with no other call between them.
size_t writesBeforeLastRun(size_t& taken) {
    size_t before = 0;
    bool inPutBack = false;
    taken = 0;
    for (uint32_t i = 0; i < korvSimCallLogSize(); ++i) {
        KorvSimCallRecord call{};
        if (korvSimCallLogEntry(i, &call) != 0) continue;
        if (call.call != KORVSIM_CALL_SET) {
            inPutBack = false;
        } else if (call.result != 0) {
            inPutBack = true;
            before = taken;
        } else {
            ++taken;
            if (inPutBack) before = taken;
        }
    }
    return before;
}

Watched watchedLoad(AppletInstance& fg, const char* path) {
    korvSimClearWriteLog(fg.boardHandle());
    tracehubClearLog();
    korvSimKeepCallLog(1);
    Watched watched;
    watched.code = fg.load(path);
    korvSimKeepCallLog(0);
    watched.writes = korv::testing::loggedWrites(fg.boardHandle());
    size_t taken = 0;
    const size_t before = writesBeforeLastRun(taken);
    watched.beforeLastRun = before;
    EXPECT_EQ(taken, watched.writes.size()) << "the calls and the board's log count other writes";
    watched.lastRun.assign(watched.writes.begin() + std::ptrdiff_t(std::min(before, watched.writes.size())),
                           watched.writes.end());
    watched.log = korv::loadtest::loggedLines();
    return watched;
}

// A scalar write's value as scalarValue shows the register it wrote; empty for a table.
std::string writtenValue(void* board, const korv::testing::Write& write) {
    uint64_t integer = 0;
    double real = 0.0;
    if (korvSimReadInteger(board, write.name.c_str(), &integer) == 0) return std::to_string(write.value);
    if (korvSimReadDouble(board, write.name.c_str(), &real) == 0) return std::to_string(write.real);
    return write.type == korv::typed::kTypeText ? write.text : "";
}

// A register whose last write before the load's last run left another value than it held before the
// load: the put-backs did not take the board back.
std::string notPutBack(void* board, const Watched& load, const std::map<std::string, std::string>& before) {
    std::map<std::string, std::string> left;
    for (size_t i = 0; i < load.beforeLastRun; ++i)
        left[load.writes[i].name] = writtenValue(board, load.writes[i]);
    for (const auto& [name, value] : left) {
        const auto held = before.find(name);
        if (held != before.end() && held->second != value)
            return name + " was left at " + value + ", before the load it held " + held->second;
    }
    return "";
}

std::map<std::string, std::string> scalarValues(void* board, const Writes& writes) {
    std::map<std::string, std::string> values;
    for (const auto& write : writes) values[write.name] = scalarValue(board, write.name);
    return values;
}

class BoardRefusal : public korv::loadtest::OnOwnBoards {
protected:
    // The file of a state drawn by random SETs, and that of a fresh instance, saved.
    void saveStateAndFresh() {
        {
            auto saving = started();
            const uint64_t seed = korv::loadtest::testSeeds({kStateSeed}).front();
            Draw draw{seed};
            const auto state = korv::loadtest::walk(*saving, draw, kStateSets);
            ASSERT_EQ(saving->save(kSaved), 0) << "seed " << seed << ":" << state.text();
        }
        auto fresh = started();
        ASSERT_EQ(fresh->save(kFresh), 0);
    }

    korv::testing::ScratchFolder scratch{"board-refusal"};
};

// The board refuses every write of the register the width writes: the width is refused, and so is
// every geometry row whose setter writes it too. The load acts as the load of the file with the width
// as it was, on a board that refuses the same, and leaves the board as a board that takes every write
// is left by the file with every refused row as it was.
TEST_P(BoardRefusal, ARegisterThatRefusesEveryWriteRefusesTheRowsThatWriteIt) {
    std::string widthRegister;
    {
        auto saving = started();
        korvSimClearWriteLog(saving->boardHandle());
        ASSERT_EQ(saving->setInt(idOf(*saving, "FG_WIDTH"), 512), 0);
        for (const auto& write : korv::testing::loggedWrites(saving->boardHandle())) {
            if (write.name.ends_with("_XLength")) widthRegister = write.name;
        }
        ASSERT_EQ(saving->setInt(idOf(*saving, "FG_HEIGHT"), 256), 0);
        ASSERT_EQ(saving->save(kSaved), 0);
    }
    ASSERT_FALSE(widthRegister.empty()) << "the width writes no x length";
    auto fresh = started();
    ASSERT_EQ(fresh->save(kFresh), 0);
    const std::string saved = korv::testing::readText(kSaved);
    const std::string freshFile = korv::testing::readText(kFresh);
    korv::testing::writeText(kTwin, withValueOf(saved, "FG_WIDTH", freshFile));
    const std::string formerWidth = scalarValue(fresh->boardHandle(), widthRegister);

    auto refusing = [&](AppletInstance& fg) {
        const int32_t id = korvSimRegisterId(fg.boardHandle(), widthRegister.c_str());
        EXPECT_EQ(korvSimFailAccess(fg.boardHandle(), id, KORVSIM_WRITE, 0, kBoardRefuses), 0);
    };
    refusing(*fresh);
    const Watched load = watchedLoad(*fresh, kSaved);
    ASSERT_EQ(load.code, 0) << load.logText();
    const std::set<std::string> refused = load.refusedKeys();
    EXPECT_TRUE(refused.contains("FG_WIDTH")) << load.logText();
    EXPECT_EQ(scalarValue(fresh->boardHandle(), widthRegister), formerWidth);
    EXPECT_EQ(fresh->getInt(idOf(*fresh, "FG_WIDTH")), 512) << "a refused row answers the file's value";

    auto twin = started();
    refusing(*twin);
    const Watched twinLoad = watchedLoad(*twin, kTwin);
    ASSERT_EQ(twinLoad.code, 0) << twinLoad.logText();
    EXPECT_EQ(twinLoad.refusedKeys(), refused);
    EXPECT_EQ(firstDifference(load.lastRun, twinLoad.lastRun), "");
    EXPECT_EQ(korvSimBoardDigest(fresh->boardHandle()), korvSimBoardDigest(twin->boardHandle()));
    EXPECT_EQ(answerDifferences(*fresh, *twin, portSection(saved), {"FG_WIDTH"}), "");

    std::string asBefore = saved;
    for (const std::string& key : refused) asBefore = withValueOf(asBefore, key, freshFile);
    korv::testing::writeText(kTwin, asBefore);
    auto clean = started();
    ASSERT_EQ(clean->load(kTwin), 0);
    EXPECT_EQ(korvSimBoardDigest(fresh->boardHandle()), korvSimBoardDigest(clean->boardHandle()));
}

// Any one write of a load refused: the load answers 0 and acts, after the put-back, as the load of the
// file with the row whose setter made the write as a save before the load wrote it.
TEST_P(BoardRefusal, AnyRefusedWriteActsAsTheTwinWithThatRowAsBefore) {
    saveStateAndFresh();
    const std::string saved = korv::testing::readText(kSaved);
    const std::string freshFile = korv::testing::readText(kFresh);
    Writes cleanWrites;
    {
        auto clean = started();
        const Watched load = watchedLoad(*clean, kSaved);
        ASSERT_EQ(load.code, 0);
        cleanWrites = load.writes;
    }
    const size_t writes = cleanWrites.size();
    ASSERT_GT(writes, 0u);
    struct Twin {
        Writes writes;
        uint64_t digest;
    };
    std::map<std::string, Twin> twins;  // by refused key
    std::set<std::string> refusedKeys;
    for (size_t k = 1; k <= writes; ++k) {
        SCOPED_TRACE("the board refuses write " + std::to_string(k) + " of " + std::to_string(writes));
        forgetBoards();
        auto fg = started();
        const auto before = scalarValues(fg->boardHandle(), cleanWrites);
        ASSERT_EQ(korvSimFailAccess(fg->boardHandle(), 0, KORVSIM_WRITE, uint32_t(k), kBoardRefuses), 0);
        const Watched load = watchedLoad(*fg, kSaved);
        EXPECT_EQ(notPutBack(fg->boardHandle(), load, before), "");
        EXPECT_EQ(korvSimPendingFailureCount(fg->boardHandle()), 0);
        ASSERT_EQ(load.code, 0) << load.logText();
        bool leftOut = false;
        const std::string key = load.refusedKey(&leftOut);
        ASSERT_FALSE(key.empty()) << "no refused row logged:" << load.logText();
        refusedKeys.insert(key);
        if (!twins.contains(key)) {
            korv::testing::writeText(kTwin, withValueOf(saved, key, freshFile));
            auto twin = started();
            const Watched twinLoad = watchedLoad(*twin, kTwin);
            ASSERT_EQ(twinLoad.code, 0);
            twins[key] = {twinLoad.writes, korvSimBoardDigest(twin->boardHandle())};
        }
        const Twin& twin = twins[key];
        if (!leftOut) {
            EXPECT_EQ(firstDifference(load.lastRun, twin.writes), "") << key;
        }
        EXPECT_EQ(korvSimBoardDigest(fg->boardHandle()), twin.digest) << key;
    }
    std::cout << "[ refused  ] " << GetParam().name << ": " << refusedKeys.size() << " rows over " << writes
              << " loads, each refusing another write\n";
}

// A board that refuses a write and then the first write of the put-back: the load fails, the log names
// the register that keeps the load's value, and every other register holds what it held before.
TEST_P(BoardRefusal, APutBackTheBoardRefusesFailsTheLoadAndSaysWhatTheBoardHolds) {
    saveStateAndFresh();
    Writes clean;
    {
        auto fg = started();
        const Watched load = watchedLoad(*fg, kSaved);
        ASSERT_EQ(load.code, 0);
        clean = load.writes;
    }
    ASSERT_GT(clean.size(), 4u);
    forgetBoards();
    auto fg = started();
    const auto before = scalarValues(fg->boardHandle(), clean);
    const auto k = uint32_t(clean.size() / 2);
    ASSERT_EQ(korvSimFailAccess(fg->boardHandle(), 0, KORVSIM_WRITE, k, kBoardRefuses), 0);
    ASSERT_EQ(korvSimFailAccess(fg->boardHandle(), 0, KORVSIM_WRITE, k + 1, kBoardRefuses), 0);
    const Watched load = watchedLoad(*fg, kSaved);
    EXPECT_EQ(load.code, kConfigFileRejected);
    const auto line = std::find_if(load.log.begin(), load.log.end(), [](const std::string& text) {
        return text.find("would not take back") != std::string::npos;
    });
    ASSERT_NE(line, load.log.end()) << load.logText();
    for (const auto& [name, value] : before) {
        if (line->find(name) != std::string::npos) continue;
        EXPECT_EQ(scalarValue(fg->boardHandle(), name), value) << name << " after:" << load.logText();
    }
}

// A debug-file name longer than the design's text holds is refused before any write: the load writes
// as the twin with the name as saved, and puts nothing back.
TEST_P(BoardRefusal, ADebugFileNameTooLongForTheDesignIsRefusedBeforeAnyWrite) {
    saveStateAndFresh();
    const std::string saved = korv::testing::readText(kSaved);
    const std::string longName = "'" + std::string(300, 'd') + "'";
    korv::testing::writeText("long.tcf", edited(saved, {{"FG_DEBUGFILE", longName.c_str()}}));
    korv::testing::writeText(kTwin, withValueOf(saved, "FG_DEBUGFILE", korv::testing::readText(kFresh)));
    auto fg = started();
    const Watched load = watchedLoad(*fg, "long.tcf");
    ASSERT_EQ(load.code, 0) << load.logText();
    EXPECT_EQ(load.refusedKey(), "FG_DEBUGFILE") << load.logText();
    auto twin = started();
    const Watched twinLoad = watchedLoad(*twin, kTwin);
    ASSERT_EQ(twinLoad.code, 0);
    EXPECT_EQ(firstDifference(load.writes, twinLoad.writes), "");
}

KORV_INSTANTIATE_FOR_APPLETS(BoardRefusal);

}  // namespace
