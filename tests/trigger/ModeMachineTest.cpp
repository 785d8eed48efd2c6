// The area-trigger mode machine: every change of mode or state against the ordered register writes
// and the access of the trigger nodes.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "TriggerFixture.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/areatrigger/AreaTriggerModes.h"

namespace {

using namespace korv::trigger_testing;
using namespace korv::engine;

// Values of FG_AREATRIGGERMODE (G, E, W) and FG_TRIGGERSTATE (A, AS, SS) as the tests pass them.
constexpr int32_t G = 1;   // generator
constexpr int32_t E = 2;   // external
constexpr int32_t W = 4;   // software
constexpr int32_t A = 0;   // active
constexpr int32_t AS = 1;  // async stop
constexpr int32_t SS = 2;  // sync stop

const std::string kClear = "TriggerCam0_PulseFormGenerators_Clear_Mode";
const std::string kExternal = "TriggerCam0_TriggerMode_SelectExternal_Select";
const std::string kClearQueuePulse = "TriggerCam0_Generators_ClearQueuePulse_Mode";
const std::string kEnableQueue = "TriggerCam0_Generators_EnableQueue_Select";
const std::string kPeriod = "TriggerCam0_Generators_Generator_MinimumPeriod_Number";
const std::string kEnable = "TriggerCam0_PulseFormGenerators_Enable_Select";
const std::string kQueueFull = "TriggerCam0_Generators_Queue_QueueFullValue_Number";
const std::string kQueueEnabled = "TriggerCam0_Generators_Queue_QueueEnabled_Select";

// The write groups that the transitions are assembled from. Each group is an ordered run of
// register writes, e.g. kHold sets the pulse-form clear to 1 and kRelease sets it back to 0.
const Writes kHold = {{kClear, 1}};
const Writes kRelease = {{kClear, 0}};
const Writes kExternalOn = {{kExternal, 1}};
const Writes kExternalOff = {{kExternal, 0}};
const Writes kReset = {{"Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", 2}, {kClear, 2}};
// Arming the generator: the queue pulse clear goes to 1, then EnableQueue 0, the 8 Hz period
// 15624990 and pulse-form enable 1, and finally the queue pulse clear goes back to 0.
const Writes kRun = {
    {kClearQueuePulse, 1}, {kEnableQueue, 0}, {kPeriod, 15624990}, {kEnable, 1}, {kClearQueuePulse, 0}};
const Writes kQueueClear = {{kClearQueuePulse, 1}};
// Start for the external and software modes: the same steps as kRun but with EnableQueue 1, framed
// by downscale clears and followed by the reset pair.
const Writes kQueuedStart = {{"TriggerCam0_Downscale_Clear_Mode", 2},
                             {kClearQueuePulse, 1},
                             {kEnableQueue, 1},
                             {kPeriod, 15624990},
                             {kEnable, 1},
                             {kClearQueuePulse, 0},
                             {"TriggerCam0_Generators_ClearDownscale_Mode", 2},
                             {"Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", 2},
                             {kClear, 2}};

// Concatenates the write groups in order, so each case reads as its sequence of steps.
Writes join(std::initializer_list<Writes> parts) {
    Writes all;
    for (const Writes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct TransitionCase {
    const char* name;
    int32_t oldMode;
    int32_t oldState;
    int32_t newMode;
    int32_t newState;
    Writes writes;
};

class ModeMachineTest : public TriggerFixture {
protected:
    void SetUp() override {
        TriggerFixture::SetUp();
        // Access is zeroed so that each test can see whether the machine set it again.
        for (int32_t id : korv::areatrigger::triggerNodeIds()) node(id).access = 0;
    }

    // Starts from the old mode and state with an empty log, then changes the mode if it differs
    // and the state otherwise; no case changes both.
    int change(const TransitionCase& c) {
        place(c.oldMode, c.oldState);
        clearWrites();
        return c.oldMode != c.newMode ? set(sdk::FG_AREATRIGGERMODE, c.newMode)
                                      : set(sdk::FG_TRIGGERSTATE, c.newState);
    }
};

TEST_F(ModeMachineTest, EveryChangeMakesItsSteps) {
    // Within one mode, a stop into async writes kHold and a stop into sync does not. Re-arming
    // from async ends with kRelease, while E and W re-arming from sync wrap their start in kHold
    // and kRelease, and G from sync needs neither. A mode change while active writes kHold, the
    // new start and kRelease, with E switching external off first or on last. A mode change while
    // stopped writes nothing, except that entering G from E or W clears the queue.
    const TransitionCase cases[] = {
        {.name = "G active>async",
         .oldMode = G,
         .oldState = A,
         .newMode = G,
         .newState = AS,
         .writes = join({kHold, kQueueClear})},
        {.name = "G active>sync",
         .oldMode = G,
         .oldState = A,
         .newMode = G,
         .newState = SS,
         .writes = kQueueClear},
        {.name = "G async>active",
         .oldMode = G,
         .oldState = AS,
         .newMode = G,
         .newState = A,
         .writes = join({kReset, kRelease, kRun})},
        {.name = "G sync>active",
         .oldMode = G,
         .oldState = SS,
         .newMode = G,
         .newState = A,
         .writes = join({kReset, kRun})},
        {.name = "G sync>async", .oldMode = G, .oldState = SS, .newMode = G, .newState = AS, .writes = kHold},
        {.name = "G async>sync", .oldMode = G, .oldState = AS, .newMode = G, .newState = SS, .writes = {}},
        {.name = "E active>async",
         .oldMode = E,
         .oldState = A,
         .newMode = E,
         .newState = AS,
         .writes = join({kHold, kExternalOff})},
        {.name = "E active>sync",
         .oldMode = E,
         .oldState = A,
         .newMode = E,
         .newState = SS,
         .writes = kExternalOff},
        {.name = "E async>active",
         .oldMode = E,
         .oldState = AS,
         .newMode = E,
         .newState = A,
         .writes = join({kQueuedStart, kRelease, kExternalOn})},
        {.name = "E sync>active",
         .oldMode = E,
         .oldState = SS,
         .newMode = E,
         .newState = A,
         .writes = join({kHold, kQueuedStart, kRelease, kExternalOn})},
        {.name = "E sync>async", .oldMode = E, .oldState = SS, .newMode = E, .newState = AS, .writes = kHold},
        {.name = "E async>sync", .oldMode = E, .oldState = AS, .newMode = E, .newState = SS, .writes = {}},
        {.name = "W active>async",
         .oldMode = W,
         .oldState = A,
         .newMode = W,
         .newState = AS,
         .writes = kHold},
        {.name = "W active>sync", .oldMode = W, .oldState = A, .newMode = W, .newState = SS, .writes = {}},
        {.name = "W async>active",
         .oldMode = W,
         .oldState = AS,
         .newMode = W,
         .newState = A,
         .writes = join({kQueuedStart, kRelease})},
        {.name = "W sync>active",
         .oldMode = W,
         .oldState = SS,
         .newMode = W,
         .newState = A,
         .writes = join({kHold, kQueuedStart, kRelease})},
        {.name = "W sync>async", .oldMode = W, .oldState = SS, .newMode = W, .newState = AS, .writes = kHold},
        {.name = "W async>sync", .oldMode = W, .oldState = AS, .newMode = W, .newState = SS, .writes = {}},
        {.name = "active G>E",
         .oldMode = G,
         .oldState = A,
         .newMode = E,
         .newState = A,
         .writes = join({kHold, kQueuedStart, kRelease, kExternalOn})},
        {.name = "active G>W",
         .oldMode = G,
         .oldState = A,
         .newMode = W,
         .newState = A,
         .writes = join({kHold, kQueuedStart, kRelease})},
        {.name = "active E>G",
         .oldMode = E,
         .oldState = A,
         .newMode = G,
         .newState = A,
         .writes = join({kExternalOff, kHold, kReset, kRelease, kRun})},
        {.name = "active E>W",
         .oldMode = E,
         .oldState = A,
         .newMode = W,
         .newState = A,
         .writes = join({kExternalOff, kHold, kQueuedStart, kRelease})},
        {.name = "active W>G",
         .oldMode = W,
         .oldState = A,
         .newMode = G,
         .newState = A,
         .writes = join({kHold, kReset, kRelease, kRun})},
        {.name = "active W>E",
         .oldMode = W,
         .oldState = A,
         .newMode = E,
         .newState = A,
         .writes = join({kHold, kQueuedStart, kRelease, kExternalOn})},
        {.name = "async G>E", .oldMode = G, .oldState = AS, .newMode = E, .newState = AS, .writes = {}},
        {.name = "async G>W", .oldMode = G, .oldState = AS, .newMode = W, .newState = AS, .writes = {}},
        {.name = "async E>G",
         .oldMode = E,
         .oldState = AS,
         .newMode = G,
         .newState = AS,
         .writes = kQueueClear},
        {.name = "async E>W", .oldMode = E, .oldState = AS, .newMode = W, .newState = AS, .writes = {}},
        {.name = "async W>G",
         .oldMode = W,
         .oldState = AS,
         .newMode = G,
         .newState = AS,
         .writes = kQueueClear},
        {.name = "async W>E", .oldMode = W, .oldState = AS, .newMode = E, .newState = AS, .writes = {}},
        {.name = "sync G>E", .oldMode = G, .oldState = SS, .newMode = E, .newState = SS, .writes = {}},
        {.name = "sync G>W", .oldMode = G, .oldState = SS, .newMode = W, .newState = SS, .writes = {}},
        {.name = "sync E>G",
         .oldMode = E,
         .oldState = SS,
         .newMode = G,
         .newState = SS,
         .writes = kQueueClear},
        {.name = "sync E>W", .oldMode = E, .oldState = SS, .newMode = W, .newState = SS, .writes = {}},
        {.name = "sync W>G",
         .oldMode = W,
         .oldState = SS,
         .newMode = G,
         .newState = SS,
         .writes = kQueueClear},
        {.name = "sync W>E", .oldMode = W, .oldState = SS, .newMode = E, .newState = SS, .writes = {}},
    };
    for (const TransitionCase& c : cases) {
        EXPECT_EQ(change(c), 0) << c.name;
        EXPECT_EQ(writes(), c.writes) << c.name;
        EXPECT_EQ(engine.shadow(sdk::FG_AREATRIGGERMODE).i, c.newMode) << c.name;
        EXPECT_EQ(engine.shadow(sdk::FG_TRIGGERSTATE).i, c.newState) << c.name;
        // In these cases the software trigger node gets access 1 in external mode and 7 in the
        // other modes, whatever the state, and the missing-frame clear gets 7 in every case.
        EXPECT_EQ(node(sdk::FG_SENDSOFTWARETRIGGER).access, c.newMode == E ? 1 : 7) << c.name;
        EXPECT_EQ(node(sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR).access, 7) << c.name;
    }
}

TEST_F(ModeMachineTest, UnchangedValueWritesNothingButSetsAccess) {
    // Setting the state it already has writes nothing but still sets the access of the trigger
    // nodes, which SetUp zeroed.
    place(G, A);
    EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, A), 0);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(node(sdk::FG_TRIGGER_FRAMESPERSECOND).access, 7);
}

TEST_F(ModeMachineTest, ValuesOutsideTheTablesChangeNothing) {
    EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, 3), kErrOutOfRange);
    EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, 3), kErrOutOfRange);
    EXPECT_TRUE(writes().empty());
    // The fixture starts in generator mode at sync stop, and the refused values leave both shadows
    // and the access untouched.
    EXPECT_EQ(engine.shadow(sdk::FG_AREATRIGGERMODE).i, G);
    EXPECT_EQ(engine.shadow(sdk::FG_TRIGGERSTATE).i, SS);
    EXPECT_EQ(node(sdk::FG_SENDSOFTWARETRIGGER).access, 0);
}

TEST_F(ModeMachineTest, FailedWriteKeepsTheOldStateAndTheEarlierWrites) {
    failWrites("TriggerCam0_Generators_ClearQueuePulse_Mode", -77);
    // From G at sync stop, arming writes kReset and then begins kRun with the queue pulse clear,
    // which fails here.
    place(G, SS);
    EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, A), -77);
    // The writes made before the failure stay in the log and are not undone, and the state shadow
    // keeps SS.
    EXPECT_EQ(writes(), kReset);
    EXPECT_EQ(engine.shadow(sdk::FG_TRIGGERSTATE).i, SS);
    EXPECT_EQ(node(sdk::FG_SENDSOFTWARETRIGGER).access, 0) << "no access update after a failure";
}

TEST_F(ModeMachineTest, ReArmKeepsTheReadBackRate) {
    place(G, SS);
    EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, A), 0);
    // After arming, the rate shadow holds the read-back value 8.000000000000002 rather than 8.0,
    // and arming again from it must still write the same period 15624990.
    EXPECT_EQ(engine.shadow(sdk::FG_TRIGGER_FRAMESPERSECOND).d, 8.000000000000002);
    EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, SS), 0);
    clearWrites();
    EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, A), 0);
    EXPECT_EQ(engine.shadow(sdk::FG_TRIGGER_FRAMESPERSECOND).d, 8.000000000000002);
    EXPECT_EQ(writes(), join({kReset, kRun}));
}

TEST_F(ModeMachineTest, LowestRateStaysReApplicable) {
    ASSERT_EQ(setDouble(sdk::FG_TRIGGER_FRAMESPERSECOND, 0.0291038304567337), 0);
    // The lowest rate must survive each re-arm. The rate set plus five starts (three state changes
    // to active and two mode changes) give six period writes, and all of them must be 4294967287.
    for (int32_t state : {A, SS, A, AS, A}) {
        EXPECT_EQ(set(sdk::FG_TRIGGERSTATE, state), 0) << state;
    }
    EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, W), 0);
    EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, G), 0);
    EXPECT_EQ(writes().back(), Write(kClearQueuePulse, 0));
    Writes periods;
    for (const Write& w : writes()) {
        if (w.name == kPeriod) periods.push_back(w);
    }
    EXPECT_EQ(periods, Writes(6, Write(kPeriod, 4294967287u)));
    // The read-back rate must not fall below the lowest accepted rate.
    EXPECT_GE(getDouble(sdk::FG_TRIGGER_FRAMESPERSECOND), 0.0291038304567337);
}

TEST_F(ModeMachineTest, QueueModeSetInGeneratorModeReachesTheQueueOnLeaving) {
    ParameterNode& softwareTrigger = node(sdk::FG_SENDSOFTWARETRIGGER);
    // In generator mode, the queue setting only raises the software trigger limit to 2040 and is
    // held until the mode is left.
    EXPECT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 1), 0);
    EXPECT_TRUE(writes().empty()) << "the generator mode writes no queue register";
    EXPECT_EQ(softwareTrigger.data.integer.max, 2040);

    EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, W), 0);
    // Leaving G at sync stop writes nothing in the table, but here it applies the held setting:
    // the period, the queue full level 2040 and queue enabled.
    EXPECT_EQ(writes(), (Writes{{kPeriod, 15624990}, {kQueueFull, 2040}, {kQueueEnabled, 1}}));
    clearWrites();
    EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, E), 0);
    EXPECT_TRUE(writes().empty()) << "written once";

    // Queue off, taken when an active generator hands over to software triggers.
    place(G, A);
    EXPECT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 0), 0);
    EXPECT_EQ(softwareTrigger.data.integer.max, 1);
    // The limit is now 1, and the held setting goes out after the full active G>W sequence as
    // period 10, queue full 1 and queue enabled 0.
    EXPECT_EQ(set(sdk::FG_AREATRIGGERMODE, W), 0);
    EXPECT_EQ(writes(),
              join({kHold, kQueuedStart, kRelease, {{kPeriod, 10}, {kQueueFull, 1}, {kQueueEnabled, 0}}}));
}

TEST_F(ModeMachineTest, QueueModeOutsideGeneratorModeWritesAtOnce) {
    place(E, SS);
    // Outside generator mode the queue setting is written at once, with the period 15624990 of the
    // 8 Hz rate, and the rate shadow keeps its read-back value.
    EXPECT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 1), 0);
    EXPECT_EQ(writes(), (Writes{{kPeriod, 15624990}, {kQueueFull, 2040}, {kQueueEnabled, 1}}));
    EXPECT_EQ(engine.shadow(sdk::FG_TRIGGER_FRAMESPERSECOND).d, 8.000000000000002);
    EXPECT_EQ(set(sdk::FG_TRIGGERQUEUE_MODE, 2), kErrOutOfRange);
}

}  // namespace
