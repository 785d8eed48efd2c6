/*
 * Builds the 69 parameter rows of the area trigger as one array from the area-trigger row
 * builders. kPulseFormGens holds the SDK ids of the four pulse form generators, one entry each,
 * and areaTriggerBlock passes each entry with the design clock to pulseFormGenRows to get that
 * generator's rows. The clock is the only input: it bounds the frame rate row and goes to the
 * three input frequency rows and to every generator group, so one call gives the block for one
 * clock. The rows come in three parts: modes, inputs and queue; generators 0 to 3; then the
 * outputs.
 */
#pragma once

#include <array>
#include <cfloat>
#include <cstdint>

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/RowAssembly.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/areatrigger/AreaTriggerClock.h"
#include "generated/common/areatrigger/AreaTriggerGenerator.h"
#include "generated/common/areatrigger/AreaTriggerModes.h"
#include "generated/common/areatrigger/AreaTriggerRouting.h"
#include "generated/common/areatrigger/AreaTriggerRowBuilders.h"

namespace korv::areatrigger {

// The ids and names of the four pulse form generators' rows.
inline constexpr PulseFormGenParams kPulseFormGens[] = {
    {.downscale = sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE,
     .phase = sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE,
     .delay = sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY,
     .width = sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH},
    {.downscale = sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE,
     .phase = sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE,
     .delay = sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY,
     .width = sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH},
    {.downscale = sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE,
     .phase = sdk::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE,
     .delay = sdk::FG_TRIGGER_PULSEFORMGEN2_DELAY,
     .width = sdk::FG_TRIGGER_PULSEFORMGEN2_WIDTH},
    {.downscale = sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE,
     .phase = sdk::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE,
     .delay = sdk::FG_TRIGGER_PULSEFORMGEN3_DELAY,
     .width = sdk::FG_TRIGGER_PULSEFORMGEN3_WIDTH},
};

}  // namespace korv::areatrigger

namespace korv::engine {

// The area trigger: modes and state, generator, inputs and statistics, queue, pulse form generators,
// camera and digital outputs. The generator's rate range, the tree steps of the delay and width nodes
// and the range of the measured frequencies follow the design clock.
constexpr std::array<ParamRow, 69> areaTriggerBlock(const areatrigger::AreaTriggerClock& clock) {
    using namespace areatrigger;
    // The eight GPO select rows share kGpoHelp and the two Front GPO select rows share
    // kFrontGpoHelp, so one change of wording reaches every row of that kind at once.
    constexpr const char* kGpoHelp = "Select the output source for this GPO.";
    // Both help texts point at string literals, which have static storage, so the rows built from
    // them can keep the pointers after this function returns.
    constexpr const char* kFrontGpoHelp = "Select the output source for this Front GPO.";
    // Holds 28 rows and is const rather than constexpr because several rows read clock, a function
    // parameter. The frame rate range comes from clock.minRate and clock.maxRate, but its start of
    // 8 Hz is fixed here. The debounce node runs from 0.048 to 1.512 in steps of 0.024, which is
    // 61 steps and 62 values. The GPI values 255 and 15 have eight and four low bits set, matching
    // Pin0..Pin7 and FrontPin0..FrontPin3 of the area events. The trigger and statistics source
    // rows share triggerInSourceTable and setInputSource and differ only in register and label.
    const ParamRow modesInputsAndQueue[] = {
        machineChoiceRow(sdk::FG_AREATRIGGERMODE, "Trigger mode for the area trigger signal generation.",
                         areaTriggerModeTable, setAreaTriggerMode, "Area Trigger Mode", 1),
        machineChoiceRow(sdk::FG_TRIGGERSTATE, "State of the trigger system.", triggerStateTable,
                         setTriggerState, "Trigger State", 2),
        checkedSdkRow(
            sdk::FG_TRIGGER_FRAMESPERSECOND,
            {.help = "Base frequency (=frame rate) of the trigger output.",
             .kind = ValueKind::Double,
             .start = {.d = 8.0},
             .check = {.kind = CheckKind::DoubleRange, .dmin = clock.minRate, .dmax = clock.maxRate},
             .set = setTriggerFramesPerSecond,
             .get = getTriggerFramesPerSecond,
             .persist = kPersistAll,
             .tree = {.label = "Frames/Sec",
                      .kind = ParameterKind::Float,
                      .mode = 2,
                      .unit = "Hz",
                      .floatStep = DBL_EPSILON}}),
        flagRow(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS,
                "The trigger input signal frequency exceeds the allowed output frequency.",
                getTriggerExceededPeriodLimits, "Trigger Exceeded Period Limits"),
        pulseClearRow(sdk::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
                      "Clear the exceeded period limits register.", Reg::MonitoringClearOverrideCam0Mode,
                      "Clear Exceeded Period Limits Register"),
        microsecondsRow(sdk::FG_TRIGGERIN_DEBOUNCE, "Set the debounce time for trigger input signals.", 1.0,
                        setTriggerInDebounce, getTriggerInDebounce, "Input Debounce",
                        {.min = 0.048, .max = 1.512, .step = 0.024}),
        inputLevelsRow(sdk::FG_GPI, "Current input signal levels of all GPI inputs (Bitmask).", getGpi,
                       "Digital Input at GPI", 255),
        inputLevelsRow(sdk::FG_FRONT_GPI, "Current input signal levels of all Front GPI inputs (Bitmask).",
                       getFrontGpi, "Digital Input at Front GPI", 15),
        registerChoiceRow(sdk::FG_TRIGGERIN_SRC, "Select the trigger input source for external trigger mode.",
                          triggerInSourceTable, setInputSource, Reg::TriggerCam0InputSelectSelectValue,
                          "Source"),
        registerChoiceRow(sdk::FG_TRIGGERIN_POLARITY, "Polarity of the trigger input signal.", polarityTable,
                          setTableValue, Reg::TriggerCam0InputSelectPolarityInvert, "Polarity"),
        downscaleRow(sdk::FG_TRIGGERIN_DOWNSCALE, "Downscale of the trigger input signals.",
                     setTriggerInDownscale, "Input Downscale", 2147483647),
        downscalePhaseRow(sdk::FG_TRIGGERIN_DOWNSCALE_PHASE, setTriggerInDownscalePhase, "Downscale Phase",
                          0xFFFFFFFEu),
        // The node shows 1 to 1, the pulses a call may send without the queue; the setter takes up to
        // the queue's capacity while the queue is on, and the queue mode moves the node's maximum.
        sdkRow(sdk::FG_SENDSOFTWARETRIGGER, {.help = "Add pulses to trigger queue.",
                                             .start = {.i = 1},
                                             .set = setSendSoftwareTrigger,
                                             .tree = {.label = "Send Pulses",
                                                      .kind = ParameterKind::Integer,
                                                      .mode = 2,
                                                      .unit = "pulses",
                                                      .intMin = 1,
                                                      .intMax = 1,
                                                      .intStep = 1}}),
        readOnlyRow(
            sdk::FG_SOFTWARETRIGGER_IS_BUSY,
            "Check if the trigger system is still processing software trigger pulses.",
            getSoftwareTriggerIsBusy,
            {.label = "Software Trigger Busy", .kind = ParameterKind::Enumeration, .table = &busyTable}),
        pulseCountRow(sdk::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL,
                      "Number of pulses in queue which have to be processed.",
                      getSoftwareTriggerQueueFillLevel, "Software Trigger Queue Filllevel", 2040, 2),
        registerChoiceRow(sdk::FG_TRIGGERIN_STATS_SOURCE, "Select the trigger input source for statistics.",
                          triggerInSourceTable, setInputSource, Reg::TriggerCam0StatisticsSelectSelectValue,
                          "Statistics Source"),
        registerChoiceRow(sdk::FG_TRIGGERIN_STATS_POLARITY,
                          "Polarity of the trigger input signal for statistics.", polarityTable,
                          setTableValue, Reg::TriggerCam0StatisticsSelectPolarityInvert,
                          "Statistics Polarity"),
        pulseCountRow(sdk::FG_TRIGGERIN_STATS_PULSECOUNT, "Pulse count of input.",
                      getTriggerInStatsPulseCount, "Input Pulses", 65535),
        pulseClearRow(sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, "Clear the input signal pulse counter.",
                      Reg::TriggerCam0InputStatisticsClearPulsesMode, "Clear Pulse Count", kPersistDefault),
        inputFrequencyRow(sdk::FG_TRIGGERIN_STATS_FREQUENCY, "Current Frequency of the input pulses.",
                          getTriggerInStatsFrequency, "Current Frequency", clock),
        inputFrequencyRow(sdk::FG_TRIGGERIN_STATS_MINFREQUENCY, "The detected minimum input frequency.",
                          getTriggerInStatsMinFrequency, "Minimum Frequency", clock),
        inputFrequencyRow(sdk::FG_TRIGGERIN_STATS_MAXFREQUENCY, "The detected maximum input frequency.",
                          getTriggerInStatsMaxFrequency, "Maximum Frequency", clock),
        clearRow(sdk::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR,
                 "Clear minimum and maximum frequency measurement.", setTriggerInStatsMinMaxFrequencyClear,
                 "Clear MinMax Frequency"),
        checkedSdkRow(
            sdk::FG_TRIGGER_MULTIPLY_PULSES,
            {.help = "Upscale i.e. duplicate each external or software generated trigger pulse with a period "
                     "specified by FG_TRIGGER_FRAMESPERSEC.",
             .start = {.i = 1},
             .check = {.kind = CheckKind::UnsignedRange, .min = 1, .max = 65535},
             .set = setTriggerMultiplyPulses,
             .persist = kPersistAll,
             .tree = {.label = "Upscale Trigger Pulses", .kind = ParameterKind::Integer, .intStep = 1}}),
        choiceRow(sdk::FG_TRIGGERQUEUE_MODE,
                  "Enable or disable the trigger queue and output frequency limitation specified by "
                  "FG_TRIGGER_FRAMESPERSEC.",
                  onOffTable, setTriggerQueueMode, "Queue Mode"),
        pulseCountRow(sdk::FG_TRIGGERQUEUE_FILLLEVEL, "Filllevel of trigger queue.", getTriggerQueueFillLevel,
                      "Filllevel", 2040),
        queueThresholdRow(sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD,
                          "Set the threshold for generating a queue fill level ON event.", 2047,
                          "Queue Fill Level Event On Threshold"),
        queueThresholdRow(sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD,
                          "Set the threshold for generating a queue fill level OFF event.", 2,
                          "Queue Fill Level Event Off Threshold"),
    };
    // Holds 25 rows: the camera trigger output select, the camera GPO 0..7 mappings, the ten
    // output selects, then output statistics and monitoring. The output selects follow the order
    // of AreaTriggerState::mappedOutputSelects, GPO 0 to 7 and then Front GPO 0 and 1. Their start
    // values 60, 61, six times 5, 60, 61 are the same ten numbers that AreaTriggerState starts
    // with and that readDesignInfo copies in again, so a change to one start value must be made in
    // all three places. The output statistics source and the output event select share
    // pulseGenTable and setTableValue but name different registers.
    const ParamRow outputs[] = {
        choiceRow(sdk::FG_TRIGGERCAMERA_OUT_SELECT, "Select the output source.", outputSourceTable,
                  setTriggerCameraOutSelect, "Camera Trigger Out Mapping"),
        cameraGpoRow(sdk::FG_TRIGGERCAMERA_GPO0, "Camera GPO0 Mapping"),
        cameraGpoRow(sdk::FG_TRIGGERCAMERA_GPO1, "Camera GPO1 Mapping"),
        cameraGpoRow(sdk::FG_TRIGGERCAMERA_GPO2, "Camera GPO2 Mapping"),
        cameraGpoRow(sdk::FG_TRIGGERCAMERA_GPO3, "Camera GPO3 Mapping"),
        cameraGpoRow(sdk::FG_TRIGGERCAMERA_GPO4, "Camera GPO4 Mapping"),
        cameraGpoRow(sdk::FG_TRIGGERCAMERA_GPO5, "Camera GPO5 Mapping"),
        cameraGpoRow(sdk::FG_TRIGGERCAMERA_GPO6, "Camera GPO6 Mapping"),
        cameraGpoRow(sdk::FG_TRIGGERCAMERA_GPO7, "Camera GPO7 Mapping"),
        // clang-format off
        outputSelectRow(sdk::FG_TRIGGEROUT_SELECT_GPO_0, kGpoHelp, 60, "Output GPO 0"),
        outputSelectRow(sdk::FG_TRIGGEROUT_SELECT_GPO_1, kGpoHelp, 61, "Output GPO 1"),
        outputSelectRow(sdk::FG_TRIGGEROUT_SELECT_GPO_2, kGpoHelp, 5, "Output GPO 2"),
        outputSelectRow(sdk::FG_TRIGGEROUT_SELECT_GPO_3, kGpoHelp, 5, "Output GPO 3"),
        outputSelectRow(sdk::FG_TRIGGEROUT_SELECT_GPO_4, kGpoHelp, 5, "Output GPO 4 (not available on Glimway)"),
        outputSelectRow(sdk::FG_TRIGGEROUT_SELECT_GPO_5, kGpoHelp, 5, "Output GPO 5 (not available on Glimway)"),
        outputSelectRow(sdk::FG_TRIGGEROUT_SELECT_GPO_6, kGpoHelp, 5, "Output GPO 6 (not available on Glimway)"),
        outputSelectRow(sdk::FG_TRIGGEROUT_SELECT_GPO_7, kGpoHelp, 5, "Output GPO 7 (not available on Glimway)"),
        outputSelectRow(sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_0, kFrontGpoHelp, 60, "Output Front GPO 0"),
        outputSelectRow(sdk::FG_TRIGGEROUT_SELECT_FRONT_GPO_1, kFrontGpoHelp, 61, "Output Front GPO 1"),
        // clang-format on
        registerChoiceRow(sdk::FG_TRIGGEROUT_STATS_SOURCE,
                          "Select the pulse form generator which has to be analyzed.", pulseGenTable,
                          setTableValue, Reg::TriggerCam0OutputStatisticsSelectSelect, "Source"),
        pulseCountRow(sdk::FG_TRIGGEROUT_STATS_PULSECOUNT, "Pulse count.", getTriggerOutStatsPulseCount,
                      "Pulse Count", 65535),
        pulseClearRow(sdk::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, "Clear pulse counter.",
                      Reg::TriggerCam0OutputStatisticsClearPulsesMode, "Clear pulse counter"),
        flagRow(sdk::FG_MISSING_CAMERA_FRAME_RESPONSE, "Frame grabber received no frame for trigger pulse.",
                getMissingCameraFrameResponse, "Missing Camera Frame Response"),
        pulseClearRow(sdk::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR,
                      "Clear Missing Camera Frame Response Register.",
                      Reg::MonitoringClearMissingFrameCam0Mode, "Clear Frame Response Register"),
        registerChoiceRow(sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT,
                          "Select the pulse form generator for event monitoring.", pulseGenTable,
                          setTableValue, Reg::TriggerCam0OutputEventSelectSelect, "Output Event Select"),
    };
    // Passes the 28 rows of modesInputsAndQueue, then one group per generator from
    // kPulseFormGens[0] to kPulseFormGens[3], then the 25 rows of outputs. Every generator group
    // gets the same clock, so their delay and width steps all follow one design clock. The entries
    // go in by index, so generator n's rows carry generator n's SDK ids, and there are
    // kGeneratorCount of them. Counted against the declared 69, the two local arrays supply 28 and
    // 25 rows, so adding or removing a row in either one changes that sum.
    return joinRows(modesInputsAndQueue, pulseFormGenRows(kPulseFormGens[0], clock),
                    pulseFormGenRows(kPulseFormGens[1], clock), pulseFormGenRows(kPulseFormGens[2], clock),
                    pulseFormGenRows(kPulseFormGens[3], clock), outputs);
}

}  // namespace korv::engine
