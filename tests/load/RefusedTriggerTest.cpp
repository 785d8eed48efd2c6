// A trigger rate, pulse width or delay that a load refuses, by its range or by the timing of the
// file's own pulses and rate, acts on the board as the file with the values the instance ran in their
// place: every instance here runs the rate and pulses the file was saved with, so its twin loads the
// unedited file, and both loads write the same registers in the same order. The trigger mode and state
// are the file's, and a later stop and start of the trigger writes as on the twin. Every file is saved
// in one trigger mode and state, and loaded by instances in each mode, running where the file is
// stopped and stopped where it runs, so that the load both changes the mode and starts or stops the
// trigger.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/load/FileEdits.h"
#include "tests/load/SavedState.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TextFiles.h"
#include "tests/support/WriteLog.h"

namespace {

using korv::loadtest::idOf;
using korv::loadtest::integerValue;
using korv::testing::AppletInstance;
using korv::testing::TestedApplet;
using korv::testing::Write;
using korv::testing::Writes;

const std::string kTriggerProcess = "Device1_Process1_Trigger_";

constexpr int32_t kModes[] = {1, 2, 4};  // generator, external, software
constexpr int32_t kRunning = 0;
constexpr int32_t kStates[] = {kRunning, 1, 2};  // active, async stop, sync stop
constexpr int32_t kStopped = 2;

// Every instance runs 20 Hz, a period of 50000 us, with a pulse of 40000 us on generator 0.
constexpr double kRate = 20.0;
constexpr double kLongWidth = 40000.0;

// A file line the load refuses.
struct RefusedLine {
    const char* key;
    const char* value;
    bool rate;  // the refused value is the trigger rate
};

const RefusedLine kRefusedLines[] = {
    {"FG_TRIGGER_FRAMESPERSECOND", "0", true},
    {"FG_TRIGGER_FRAMESPERSECOND", "-1", true},
    {"FG_TRIGGER_FRAMESPERSECOND", "1e12", true},
    // A period of 10000 us, shorter than the file's pulse on generator 0.
    {"FG_TRIGGER_FRAMESPERSECOND", "100", true},
    // Longer than the file's period.
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", "60000", false},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", "60000", false},
};

// The trigger registers either board was written since its start.
std::set<std::string> triggerRegisters(AppletInstance& one, AppletInstance& other) {
    std::set<std::string> names;
    for (AppletInstance* fg : {&one, &other}) {
        for (const Write& write : korv::testing::loggedWrites(fg->boardHandle())) {
            if (write.name.starts_with(kTriggerProcess)) names.insert(write.name);
        }
    }
    return names;
}

class RefusedTrigger : public ::testing::TestWithParam<TestedApplet> {
protected:
    // The rate and the long pulse, then the mode and state.
    void prepare(AppletInstance& fg, int32_t mode, int32_t state) {
        EXPECT_EQ(fg.setDouble(idOf(fg, "FG_TRIGGER_FRAMESPERSECOND"), kRate), 0);
        EXPECT_EQ(fg.setDouble(idOf(fg, "FG_TRIGGER_PULSEFORMGEN0_WIDTH"), kLongWidth), 0);
        EXPECT_EQ(fg.setInt(idOf(fg, "FG_AREATRIGGERMODE"), mode), 0);
        EXPECT_EQ(fg.setInt(idOf(fg, "FG_TRIGGERSTATE"), state), 0);
    }

    // The trigger writes of a stop and a start.
    Writes restart(AppletInstance& fg) {
        korvSimClearWriteLog(fg.boardHandle());
        EXPECT_EQ(fg.setInt(idOf(fg, "FG_TRIGGERSTATE"), kStopped), 0);
        EXPECT_EQ(fg.setInt(idOf(fg, "FG_TRIGGERSTATE"), kRunning), 0);
        return korv::testing::readWriteLog(fg.boardHandle(), kTriggerProcess,
                                           korv::testing::WriteFilter::PrefixedOnly);
    }

    // The file an instance saves in that mode and state.
    std::string savedIn(int32_t mode, int32_t state) {
        korvSimResetAll();
        AppletInstance saving(GetParam());
        EXPECT_TRUE(saving.started());
        prepare(saving, mode, state);
        EXPECT_EQ(saving.save("saved.tcf"), 0);
        return korv::testing::readText("saved.tcf");
    }

    korv::testing::ScratchFolder scratch{"refused-trigger"};
};

TEST_P(RefusedTrigger, ALoadWritesAsTheFileWithTheValuesTheInstanceRan) {
    {
        AppletInstance probe(GetParam());
        ASSERT_TRUE(probe.started());
        if (idOf(probe, "FG_AREATRIGGERMODE") < 0) GTEST_SKIP() << "no area trigger";
    }
    for (const int32_t fileMode : kModes) {
        for (const int32_t fileState : kStates) {
            const std::string file = savedIn(fileMode, fileState);
            korv::testing::writeText("unedited.tcf", file);
            const int32_t state = fileState == kRunning ? kStopped : kRunning;
            for (const int32_t mode : kModes) {
                for (const RefusedLine& line : kRefusedLines) {
                    SCOPED_TRACE(std::string(line.key) + "=" + line.value + " saved in mode " +
                                 std::to_string(fileMode) + " state " + std::to_string(fileState) +
                                 ", loaded in mode " + std::to_string(mode) + " state " +
                                 std::to_string(state));
                    const std::string edited = korv::loadtest::edited(file, {{line.key, line.value}});
                    ASSERT_FALSE(edited.empty());
                    korv::testing::writeText("edited.tcf", edited);
                    korvSimResetAll();
                    AppletInstance twin(GetParam());
                    AppletInstance refusing(GetParam());
                    ASSERT_TRUE(twin.started() && refusing.started());
                    prepare(twin, mode, state);
                    prepare(refusing, mode, state);
                    korvSimClearWriteLog(twin.boardHandle());
                    korvSimClearWriteLog(refusing.boardHandle());
                    ASSERT_EQ(twin.load("unedited.tcf"), 0);
                    ASSERT_EQ(refusing.load("edited.tcf"), 0);
                    EXPECT_EQ(korv::testing::loggedWrites(refusing.boardHandle()),
                              korv::testing::loggedWrites(twin.boardHandle()));
                    for (const std::string& name : triggerRegisters(twin, refusing))
                        EXPECT_EQ(integerValue(refusing.boardHandle(), name),
                                  integerValue(twin.boardHandle(), name))
                            << name;
                    EXPECT_EQ(refusing.getInt(idOf(refusing, "FG_AREATRIGGERMODE")), fileMode);
                    EXPECT_EQ(refusing.getInt(idOf(refusing, "FG_TRIGGERSTATE")), fileState);
                    EXPECT_EQ(restart(refusing), restart(twin));
                }
            }
        }
    }
}

KORV_INSTANTIATE_FOR_APPLETS(RefusedTrigger);

}  // namespace
