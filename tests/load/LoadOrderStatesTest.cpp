// States that SETs reach only in one order load back: a value checked against another row's value
// comes back although the file holds that row's later value, a valid value beside a refused one it is
// checked against is taken as in the file with only the refused one put back, and a rate checked
// against pulses that come later writes once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/load/FileEdits.h"
#include "tests/load/RandomSets.h"
#include "tests/load/Twins.h"
#include "tests/load/WriteLogs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextFiles.h"

namespace {

using korv::loadtest::firstDifference;
using korv::loadtest::floatSet;
using korv::loadtest::hasParameter;
using korv::loadtest::integerSet;
using korv::loadtest::loadLogged;
using korv::loadtest::Logged;
using korv::loadtest::Set;
using korv::loadtest::Writes;

struct OrderCase {
    const char* what;
    std::vector<std::vector<Set>> sets;  // each step: the first of its SETs the applet takes
    Set later;                           // answers alike on the saving and the loaded instance
};

const std::vector<OrderCase> kOrderCases = {
    {"a custom shift set under a 16-bit format, then a narrower format",
     {{integerSet("FG_BITALIGNMENT", 1)},
      {integerSet("FG_FORMAT", 6), integerSet("FG_FORMAT", 1)},
      {integerSet("FG_CUSTOM_BIT_SHIFT_RIGHT", 15)},
      {integerSet("FG_FORMAT", 2), integerSet("FG_FORMAT", 3)}},
     integerSet("FG_BITALIGNMENT", 2)},
    {"a line trigger delay set before a shorter line period",
     {{floatSet("FG_LINETRIGGERDELAY", 200.0)}, {floatSet("FG_LINEPERIODE", 0.512)}},
     floatSet("FG_LINETRIGGERDELAY", 100.0)},
    {"a line exposure under the grabber's control set before a shorter line period",
     {{integerSet("FG_LINETRIGGERMODE", 1)},
      {floatSet("FG_LINEEXPOSURE", 100.0)},
      {floatSet("FG_LINEPERIODE", 50.0)}},
     floatSet("FG_LINEEXPOSURE", 60.0)},
    {"a line exposure set under an external trigger, then a grabber-controlled mode with a shorter period",
     {{integerSet("FG_LINETRIGGERMODE", 2)},
      {floatSet("FG_LINEEXPOSURE", 1048.568)},
      {integerSet("FG_LINETRIGGERMODE", 6)}},
     floatSet("FG_LINEPERIODE", 100.0)},
    {"a sensor height beyond the frame memory of a mirroring vantage point, set before it",
     {{integerSet("FG_SENSORHEIGHT", 8388607)}, {integerSet("FG_VANTAGEPOINT", 3)}},
     integerSet("FG_VANTAGEPOINT", 0)},
};

class LoadOrderStates : public korv::loadtest::OnOwnBoards {
protected:
    korv::testing::ScratchFolder scratch{"load-order-states"};
};

TEST_P(LoadOrderStates, StatesReachedInOneOrderLoadIntoAFreshInstance) {
    for (const OrderCase& c : kOrderCases) {
        SCOPED_TRACE(c.what);
        forgetBoards();
        auto saving = started();
        bool taken = true;
        for (const std::vector<Set>& step : c.sets) {
            bool stepTaken = false;
            for (const Set& set : step) {
                if (!hasParameter(*saving, set.name)) break;
                if (korv::loadtest::apply(*saving, set) == 0) {
                    stepTaken = true;
                    break;
                }
            }
            taken = taken && stepTaken;
        }
        if (!taken) continue;  // the applet lacks the rows
        ASSERT_EQ(saving->save("saved.tcf"), 0);
        auto fresh = started();
        ASSERT_EQ(fresh->load("saved.tcf"), 0);
        EXPECT_EQ(korvSimBoardDigest(fresh->boardHandle()), korvSimBoardDigest(saving->boardHandle()));
        ASSERT_EQ(fresh->save("again.tcf"), 0);
        EXPECT_EQ(korv::testing::readText("again.tcf"), korv::testing::readText("saved.tcf"));
        EXPECT_EQ(korv::loadtest::apply(*fresh, c.later), korv::loadtest::apply(*saving, c.later));
    }
}

// The downscale is valid, the phase no downscale takes: the load writes as the file with only the
// phase put back.
TEST_P(LoadOrderStates, AValidValueBesideARefusedOneIsTaken) {
    auto saving = started();
    if (!hasParameter(*saving, "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE"))
        GTEST_SKIP() << "no pulse form generators";
    ASSERT_EQ(saving->save("saved.tcf"), 0);
    const std::string saved = korv::testing::readText("saved.tcf");
    korv::testing::writeText(
        "edited.tcf", korv::loadtest::edited(saved, {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "7"},
                                                     {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", "534"}}));
    korv::testing::writeText("twin.tcf",
                             korv::loadtest::edited(saved, {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "7"}}));
    auto loaded = started();
    auto twin = started();
    const Logged load = loadLogged(*loaded, "edited.tcf");
    const Logged twinLoad = loadLogged(*twin, "twin.tcf");
    ASSERT_EQ(load.code, 0);
    ASSERT_EQ(twinLoad.code, 0);
    EXPECT_EQ(firstDifference(load.writes, twinLoad.writes), "");
}

// A pulse edited too long for the file's rate, loaded into an instance whose slower rate it fits: the rate
// is taken before the pulse, as a SET before the pulse's would take it, and the pulse alone is refused,
// so the load writes as the file with the pulse as saved.
TEST_P(LoadOrderStates, APulseTooLongForTheFilesRateIsRefusedBesideIt) {
    const Set slowRate = floatSet("FG_TRIGGER_FRAMESPERSECOND", 1.0);
    auto saving = started();
    if (korv::loadtest::apply(*saving, floatSet("FG_TRIGGER_FRAMESPERSECOND", 100.0)) != 0)
        GTEST_SKIP() << "no area trigger generator";
    ASSERT_EQ(saving->save("saved.tcf"), 0);
    const std::string saved = korv::testing::readText("saved.tcf");
    korv::testing::writeText("edited.tcf",
                             korv::loadtest::edited(saved, {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "50000"}}));
    auto loaded = started();
    auto twin = started();
    ASSERT_EQ(korv::loadtest::apply(*loaded, slowRate), 0);
    ASSERT_EQ(korv::loadtest::apply(*twin, slowRate), 0);
    const Logged load = loadLogged(*loaded, "edited.tcf");
    const Logged twinLoad = loadLogged(*twin, "saved.tcf");
    ASSERT_EQ(load.code, 0);
    ASSERT_EQ(twinLoad.code, 0);
    EXPECT_EQ(firstDifference(load.writes, twinLoad.writes), "");
}

// A faster rate loaded into an instance whose pulses are too long for it is checked with the file's
// pulses and taken at its place: every setter writes once, as in the load of the file with the
// instance's rate, the rate's period register aside.
TEST_P(LoadOrderStates, AFasterRateOverLongPulsesWritesAsTheFileWithTheFormerRate) {
    const Set slowRate = floatSet("FG_TRIGGER_FRAMESPERSECOND", 0.03);
    const Set longPulse = floatSet("FG_TRIGGER_PULSEFORMGEN0_WIDTH", 2e7);
    auto slow = [&] {
        auto fg = started();
        const bool taken =
            korv::loadtest::apply(*fg, slowRate) == 0 && korv::loadtest::apply(*fg, longPulse) == 0;
        return taken ? std::move(fg) : nullptr;
    };
    auto loaded = slow();
    if (!loaded) GTEST_SKIP() << "no area trigger generator";
    auto twin = slow();
    auto saving = started();
    ASSERT_EQ(saving->save("saved.tcf"), 0);
    ASSERT_EQ(loaded->save("slow.tcf"), 0);
    korv::testing::writeText("twin.tcf",
                             korv::loadtest::withValueOf(korv::testing::readText("saved.tcf"), slowRate.name,
                                                         korv::testing::readText("slow.tcf")));
    const Logged load = loadLogged(*loaded, "saved.tcf");
    const Logged twinLoad = loadLogged(*twin, "twin.tcf");
    ASSERT_EQ(load.code, 0);
    ASSERT_EQ(twinLoad.code, 0);
    auto withoutPeriod = [](Writes writes) {
        std::erase_if(writes, [](const auto& write) { return write.name.ends_with("MinimumPeriod_Number"); });
        return writes;
    };
    const Writes loadWrites = withoutPeriod(load.writes);
    const Writes clean = withoutPeriod(twinLoad.writes);
    EXPECT_EQ(loadWrites, clean);
    EXPECT_EQ(korvSimBoardDigest(loaded->boardHandle()), korvSimBoardDigest(saving->boardHandle()));
}

KORV_INSTANTIATE_FOR_APPLETS(LoadOrderStates);

}  // namespace
