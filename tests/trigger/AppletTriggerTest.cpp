// The trigger block of mosaikframe as a host drives it: the library loaded by path, an instance on a
// simulated board, parameters set through the exports, and the board's ordered write log.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "generated/common/SdkParameterIds.h"
#include "sim/control/SimControl.h"
#include "tests/support/AppletOnBoard.h"

namespace {

namespace sdk = korv::sdk;
using namespace korv::testing;

// Board register names carry this prefix; triggerWrites keeps only the names that have it and
// compares the part that follows.
const std::string kPrefix = "Device1_Process1_Trigger_";

class AppletTriggerTest : public AppletOnBoardTest {
protected:
    // Names the applet that the base fixture brings up on the simulated board.
    AppletTriggerTest() : AppletOnBoardTest("mosaikframe") {}

    // Trigger-block writes since the last clear, by name after the prefix.
    Writes triggerWrites() { return readWriteLog(board, kPrefix, WriteFilter::PrefixedOnly); }
};

TEST_F(AppletTriggerTest, StartLeavesTheGeneratorStoppedAndTheSelectsReported) {
    // Nothing here clears the log first, so it holds the trigger writes made while the instance
    // came up: the pulse-form clear goes to 1, the queue pulse clear to 1, then the pulse-form
    // clear back to 0.
    EXPECT_EQ(triggerWrites(), (Writes{{"TriggerCam0_PulseFormGenerators_Clear_Mode", 1},
                                       {"TriggerCam0_Generators_ClearQueuePulse_Mode", 1},
                                       {"TriggerCam0_PulseFormGenerators_Clear_Mode", 0}}));
    // Read back through the exports, not taken from the write log.
    EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_SELECT_GPO_0), 60);
}

// One host call: real chooses setDouble over set, code is the expected return value, and writes is
// the expected trigger-block log for that call alone.
struct Step {
    const char* name;
    int32_t id;
    bool real;
    double value;
    int code;
    Writes writes;
};

TEST_F(AppletTriggerTest, HostSetsReachTheBoardInOrder) {
    const std::string period = "TriggerCam0_Generators_Generator_MinimumPeriod_Number";
    const std::string clear = "TriggerCam0_PulseFormGenerators_Clear_Mode";
    const std::string clearQueue = "TriggerCam0_Generators_ClearQueuePulse_Mode";
    // The steps build on each other in order. The generator starts stopped, so setting
    // FG_TRIGGERSTATE to 0 arms it and rewrites the 8 Hz period 15624990 that the first step set.
    // A software trigger is then refused with -2140 because the mode is still the generator. A
    // rate below the range fails with -6000 and writes nothing.
    const Step steps[] = {
        {.name = "rate 8 Hz",
         .id = sdk::FG_TRIGGER_FRAMESPERSECOND,
         .real = true,
         .value = 8.0,
         .code = 0,
         .writes = {{period, 15624990}}},
        {.name = "rate below the range",
         .id = sdk::FG_TRIGGER_FRAMESPERSECOND,
         .real = true,
         .value = 0.029,
         .code = -6000,
         .writes = {}},
        {.name = "delay 1 us",
         .id = sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY,
         .real = true,
         .value = 1.0,
         .code = 0,
         .writes = {{"TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width", 125}}},
        {.name = "width 4 us",
         .id = sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH,
         .real = true,
         .value = 4.0,
         .code = 0,
         .writes = {{"TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", 500}}},
        {.name = "generator active",
         .id = sdk::FG_TRIGGERSTATE,
         .real = false,
         .value = 0,
         .code = 0,
         .writes = {{"Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", 2},
                    {clear, 2},
                    {clearQueue, 1},
                    {"TriggerCam0_Generators_EnableQueue_Select", 0},
                    {period, 15624990},
                    {"TriggerCam0_PulseFormGenerators_Enable_Select", 1},
                    {clearQueue, 0}}},
        {.name = "software trigger in generator mode",
         .id = sdk::FG_SENDSOFTWARETRIGGER,
         .real = false,
         .value = 1,
         .code = -2140,
         .writes = {}},
        {.name = "output 3 inverted generator 2",
         .id = sdk::FG_TRIGGEROUT_SELECT_GPO_3,
         .real = false,
         .value = 8,
         .code = 0,
         .writes = {{"TriggerOutput_SelectOutput_Select3_Select_Select_Value", 2},
                    {"TriggerOutput_SelectOutput_Select3_Polarity_Invert", 1}}},
        {.name = "debounce 1 us",
         .id = sdk::FG_TRIGGERIN_DEBOUNCE,
         .real = true,
         .value = 1.0,
         .code = 0,
         .writes = {{"TriggerInput_Debounce8_Prescale_Period", 42}}},
        {.name = "front input 2",
         .id = sdk::FG_TRIGGERIN_SRC,
         .real = false,
         .value = 18,
         .code = 0,
         .writes = {{"TriggerCam0_InputSelect_Select_Value", 10}}},
    };
    for (const Step& step : steps) {
        // Clearing before each call limits the comparison to the writes made by that call.
        korvSimClearWriteLog(board);
        // Integer steps keep their value in the double field and cast it back, e.g. 18 for front
        // input 2.
        const int code =
            step.real ? setDouble(step.id, step.value) : set(step.id, static_cast<int32_t>(step.value));
        EXPECT_EQ(code, step.code) << step.name;
        EXPECT_EQ(triggerWrites(), step.writes) << step.name;
    }
    // The rate reads back as 8.000000000000002, not 8.0, even after the arming step rewrote the
    // period.
    EXPECT_EQ(getDouble(sdk::FG_TRIGGER_FRAMESPERSECOND), 8.000000000000002);
    // Output 3 was set with 8 but reads 62, while the register fields written for it were select 2
    // and invert 1.
    EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_SELECT_GPO_3), 62);
}

}  // namespace
