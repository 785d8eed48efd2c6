// A fault of the board that passes (a read refused once, an id lookup that fails once) refuses no
// value: a load that meets it while its setters run writes what a clean load of the file writes (its
// first run is run once more as it was), and a start that meets it while the defaults are set leaves
// the board and every saved answer as a clean start (a refused default is taken again).

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>

#include "sim/control/SimControl.h"
#include "tests/load/LoadLog.h"
#include "tests/load/RandomSets.h"
#include "tests/load/SavedState.h"
#include "tests/load/Twins.h"
#include "tests/load/WriteLogs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextFiles.h"
#include "tests/support/WriteLog.h"

namespace {

using korv::loadtest::Draw;
using korv::loadtest::firstDifference;
using korv::loadtest::loadLogged;
using korv::loadtest::Logged;
using korv::testing::AppletInstance;

constexpr int32_t kPassingFault = -2111;
constexpr uint64_t kStateSeed = 61001;
constexpr int kStateSets = 8;
const char* const kSaved = "saved.tcf";

// The runtime calls logged: reads and id lookups before the first write, and all reads.
struct LoggedCalls {
    uint32_t readsBeforeFirstWrite = 0;
    uint32_t lookupsBeforeFirstWrite = 0;
    uint32_t reads = 0;
};

LoggedCalls loggedCalls() {
    LoggedCalls calls;
    bool written = false;
    for (uint32_t i = 0; i < korvSimCallLogSize(); ++i) {
        KorvSimCallRecord call{};
        if (korvSimCallLogEntry(i, &call) != 0) continue;
        written = written || call.call == KORVSIM_CALL_SET;
        if (call.call == KORVSIM_CALL_GET) ++calls.reads;
        if (written) continue;
        if (call.call == KORVSIM_CALL_GET) ++calls.readsBeforeFirstWrite;
        if (call.call == KORVSIM_CALL_ID_BY_NAME) ++calls.lookupsBeforeFirstWrite;
    }
    return calls;
}

class PassingFault : public korv::loadtest::OnOwnBoards {
protected:
    korv::testing::ScratchFolder scratch{"passing-fault"};
};

// Every read and id lookup a load of a drawn state's file makes before its first write, refused once.
TEST_P(PassingFault, AFaultThatPassesWhileTheSettersRunRefusesNoRow) {
    {
        auto saving = started();
        Draw draw{kStateSeed};
        const auto state = korv::loadtest::walk(*saving, draw, kStateSets);
        ASSERT_EQ(saving->save(kSaved), 0) << state.text();
    }
    Logged clean;
    LoggedCalls calls;
    {
        auto fg = started();
        korvSimKeepCallLog(1);
        clean = loadLogged(*fg, kSaved);
        korvSimKeepCallLog(0);
        ASSERT_EQ(clean.code, 0);
        calls = loggedCalls();
    }
    // The last read before the first write reads what the register held before it.
    const uint32_t runReads = calls.readsBeforeFirstWrite > 0 ? calls.readsBeforeFirstWrite - 1 : 0;
    std::cout << "[ faults   ] " << GetParam().name << ": " << runReads << " reads, "
              << calls.lookupsBeforeFirstWrite << " id lookups\n";
    auto check = [&](const std::string& fault, auto&& arm) {
        forgetBoards();
        auto fg = started();
        arm(fg->boardHandle());
        const korv::loadtest::LoadNamingRefused watched = korv::loadtest::loadNamingRefused(*fg, kSaved);
        const Logged& load = watched.load;
        EXPECT_EQ(korvSimPendingFailureCount(fg->boardHandle()), 0) << fault << " not met";
        korvSimClearFailures(fg->boardHandle());
        EXPECT_EQ(load.code, 0) << fault;
        EXPECT_EQ(firstDifference(load.writes, clean.writes), "") << fault;
        // A row whose saved value is its file value writes the same: only the log tells it was refused.
        EXPECT_TRUE(watched.refused.empty()) << fault << ": refused " << *watched.refused.begin();
    };
    for (uint32_t nth = 1; nth <= runReads; ++nth) {
        check("read " + std::to_string(nth) + " refused",
              [nth](void* board) { korvSimFailAccess(board, 0, KORVSIM_READ, nth, kPassingFault); });
    }
    for (uint32_t nth = 1; nth <= calls.lookupsBeforeFirstWrite; ++nth) {
        check("id lookup " + std::to_string(nth) + " failed",
              [nth](void* board) { korvSimFailIdLookup(board, nth, 0); });
    }
}

// Every read a start makes from its first write on, refused once.
TEST_P(PassingFault, AFaultThatPassesWhileTheDefaultsAreSetSkipsNoDefault) {
    std::string cleanFile;
    uint64_t cleanDigest = 0;
    LoggedCalls calls;
    {
        int board = 0;
        korvSimKeepCallLog(1);
        AppletInstance fg(GetParam(), 0, &board);
        korvSimKeepCallLog(0);
        ASSERT_TRUE(fg.started());
        calls = loggedCalls();
        cleanDigest = korvSimBoardDigest(&board);
        ASSERT_EQ(fg.save(kSaved), 0);
        cleanFile = korv::testing::readText(kSaved);
    }
    std::cout << "[ faults   ] " << GetParam().name << ": " << calls.reads - calls.readsBeforeFirstWrite
              << " reads at start from its first write\n";
    for (uint32_t nth = calls.readsBeforeFirstWrite + 1; nth <= calls.reads; ++nth) {
        forgetBoards();
        int board = 0;
        korvSimFailAccess(&board, 0, KORVSIM_READ, nth, kPassingFault);
        AppletInstance fg(GetParam(), 0, &board);
        ASSERT_TRUE(fg.started());
        korvSimClearFailures(&board);
        ASSERT_EQ(fg.save(kSaved), 0);
        EXPECT_EQ(korvSimBoardDigest(&board), cleanDigest) << "read " << nth << " refused";
        EXPECT_EQ(korv::testing::readText(kSaved), cleanFile) << "read " << nth << " refused";
    }
}

KORV_INSTANTIATE_FOR_APPLETS(PassingFault);

}  // namespace
