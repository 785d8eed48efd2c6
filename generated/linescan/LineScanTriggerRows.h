/*
 * Declares, in catalogue order, the parameter rows for the line trigger, ExSync, shaft encoder,
 * image trigger and flash. Each row is built at compile time by a builder that binds an SDK
 * parameter id, help text and tree label either to a setter from the line or image trigger headers
 * or to a register in Reg alone. Choice rows name a table from LineScanTables.h, which gives the
 * texts offered and the values they stand for. A few rows are spelled out as full sdkRow or
 * checkedSdkRow descriptions where a builder does not cover their validation, read source or
 * access.
 */
#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/linescan/ImageTrigger.h"
#include "generated/linescan/LineScanRowBuilders.h"
#include "generated/linescan/LineScanTables.h"
#include "generated/linescan/LineTrigger.h"

// Line trigger and ExSync, then image trigger and flash, in catalogue order.
namespace korv::linescan {

namespace sdk = korv::sdk;

// Source A and Source B both use triggerInSrcTable and differ only in their setter and trailing
// argument, 1 versus 2. The debouncing row takes the same start, 0.112, and range, 0.008 to 30.0,
// that the image trigger's hand-built debouncing row spells out field by field. The compensation
// count is bounded from 0 to 0xFFFFF, that is 1048575, and reads come from its register. The delay
// row's initial tree maximum equals the exposure register's limit of 1048.568.
inline constexpr ParamRow lineTriggerRows[] = {
    handledChoiceRow(
        {.param = sdk::FG_LINETRIGGERMODE,
         .help =
             "This parameter selects the operation mode for the Exsync signal generation. The source for the "
             "external trigger input can be selected via the parameters SourceA and SourceB. "
             "Grabber_Controlled: "
             "Exsync is generated periodically by the internal signal generator. ASync_Trigger: Each "
             "external "
             "trigger signal from a peripheral device is used to generate an ExSync based on the defined "
             "exposure time. Grabber_Controlled_Gated: Exsync is generated periodically by the internal "
             "signal "
             "generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal "
             "from "
             "a peripheral device is used to generate the ExSync during the acquisition of a frame only.",
         .label = "Line Trigger Mode"},
        lineTriggerModeTable, setLineTriggerMode, 1, 3),
    switchRow(
        {.param = sdk::FG_EXSYNCON,
         .help =
             "Enables or disables the ExSync output to the camera. Please make sure that the camera is "
             "expecting this signal and interprets it in the expected way. The polarity of this signal is "
             "relevant for proper functionality.",
         .label = "Exsync Enable"},
        Reg::TriggerTriggerExsyncEnable),
    handledChoiceRow(
        {.param = sdk::FG_LINETRIGGERINSRC,
         .help =
             "Trigger input signal source for the ExSync generation. This signal is also interpreted as "
             "source A "
             "when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger.",
         .label = "Source A"},
        triggerInSrcTable, setLineTriggerInSrc, 1),
    choiceRow(
        {.param = sdk::FG_LINETRIGGERINPOLARITY,
         .help =
             "The parameter defines the polarity of the external input trigger signal encoder source A and "
             "source B. When set to LowActive, the Exsync generator starts on a falling edge of the signal "
             "specified by the parameter FG_IMGTRIGGERINSRC. Otherwise, the Exsync generation starts on a "
             "rising edge. This is only relevant if the TriggerMode is set to Extern_Trigger.",
         .label = "Input Polarity"},
        inputPolarityTable, Reg::TriggerTriggerLineTrgInPolarity),
    timeRow(
        {.param = sdk::FG_LINETRIGGERDEBOUNCING,
         .help =
             "This parameter specifies the debouncing time of the input line trigger, events, IO forwarwards "
             "and analyzers. Signals must keep the same state during the debounce time to be detected as "
             "such. Fast signal changes within the debounce time will be filtered out.",
         .label = "Debouncing Time"},
        0.112, setLineTriggerDebouncing, 0.008, 30.0),
    countRow(
        {.param = sdk::FG_LINE_DOWNSCALE,
         .help =
             "Downscale factor of the trigger input signal. Specifies the number of external input trigger "
             "signals, which are needed to generate a single Exsync. This is only relevant if the "
             "TriggerMode is set to an external ASync_trigger mode.",
         .label = "Downscale"},
        Reg::TriggerTriggerLineTrgDownscaler, 1, 255, "pulses"),
    countRow(
        {.param = sdk::FG_LINE_DOWNSCALEINIT,
         .help =
             "Phase of the downscaling with respect to the image gate. Specifies the number of external "
             "input trigger signals, which are needed to generate the first Exsync of a frame. This is only "
             "relevant if the TriggerMode is set to ASync_Trigger_Gated.",
         .label = "Phase"},
        Reg::TriggerTriggerLineTrgPhase, 1, 255, "pulses"),
    handledChoiceRow(
        {.param = sdk::FG_SHAFTENCODERON,
         .help =
             "Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A "
             "only) is used for the Exsync generation, or the signals A and B (on).",
         .label = "Enable"},
        onOffTable, setShaftEncoderOn, 0),
    handledChoiceRow(
        {.param = sdk::FG_SHAFTENCODERMODE,
         .help =
             "Select the shaft encoder mode. Filter_x1: Exsync is generated for a forward rotation of the "
             "shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of "
             "LineTrgInSourceA. Filter_x2: Exsync is generated for a forward rotation of the shaft encoder "
             "in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising "
             "edge of LineTrgInSourceB. Filter_x4: Exsync is generated for a forward rotation of the shaft "
             "encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of "
             "LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB.",
         .label = "Shaft Encoder Mode"},
        shaftEncoderModeTable, setShaftEncoderMode, 1),
    handledChoiceRow(
        {.param = sdk::FG_SHAFTENCODERINSRC,
         .help =
             "Trigger input signal source for the ExSync generation. This signal is also interpreted as "
             "source B "
             "when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger.",
         .label = "Source B"},
        triggerInSrcTable, setShaftEncoderInSrc, 2),
    choiceRow(
        {.param = sdk::FG_SHAFTENCODERLEADING,
         .help =
             "Defines the leading signal / direction for the shadt encoder. A foreward movement is defined "
             "by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: "
             "Forward is defined by A before B. Source_B: Forward is defined by B before A.",
         .label = "Leading Signal"},
        shaftEncoderLeadingTable, Reg::TriggerTriggerEncoderABLead),
    switchRow(
        {.param = sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE,
         .help =
             "Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft "
             "encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the "
             "operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft "
             "encoder moves forwards again, this number of shaft encoder steps (now forward direction) is "
             "not transmitted as external trigger signals. Only after the transportation belt is back to the "
             "place where the backward movement started, the shaft encoder steps (forward direction) are "
             "transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't "
             "transmit any trigger signals as long as the transportation belt moves backwards. As soon as "
             "the transport belt starts to move forwards again, the operator transmits the shaft encoder "
             "steps (forward direction) as trigger signals.",
         .label = "Compensation Enable"},
        Reg::TriggerTriggerEncoderCompensation),
    checkedSdkRow(
        sdk::FG_SHAFTENCODER_COMPENSATION_COUNT,
        {.help =
             "Read or write the current compensation count. Value 0 refers to no compensation. You can reset "
             "the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward "
             "movement of up to 1048576 steps.",
         .check = {.kind = CheckKind::SignedRange, .min = 0, .max = 0xFFFFF},
         .reg = Reg::TriggerTriggerEncoderCompensationCount,
         .getSource = GetSource::Register,
         .persist = kPersistAll,
         .tree = {.label = "Compensation Count",
                  .kind = ParameterKind::Integer,
                  .unit = "pulses",
                  .intStep = 1}}),
    timeRow(
        {.param = sdk::FG_LINEPERIODE,
         .help =
             "Length of the ExSync period. It defines the line frequency when using the grabber controlled "
             "mode to send a trigger signal to the connected camera. Note that the value of the line period "
             "needs to be greater than the line delay.",
         .label = "Period"},
        200.0, setLinePeriode, 0.512, 2097.144),
    // The node offers exposures up to 1048 us at start; the setter takes the register's 1048.568.
    setterCheckedInLoadBy(
        nodeShowsMaximum(
            timeRow(
                {.param = sdk::FG_LINEEXPOSURE,
                 .help = "Length of the ExSync signal pulse. This parameter specifies the pulse width of the "
                         "Exsync signal, which can be used by many cameras as externaly defined exposure "
                         "time. By this it is possible to adjust the exposure time during runtime via "
                         "software, even while grabbing.",
                 .label = "Exposure Time"},
                19.0, setLineExposure, 0.512, 1048.568, 2),
            1048.0),
        checkLineExposureInLoad),
    invertedLevelRow(
        {.param = sdk::FG_EXSYNCPOLARITY,
         .help =
             "Polarity of the ExSync output signal. Adjusts the polarity of the Exsync signal genarator to "
             "the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on "
             "a falling edge, otherwise use HighActive.",
         .label = "Polarity"},
        Reg::TriggerTriggerExsyncPolarity),
    // The node offers delays up to 1048.568 us at start; the setter takes any delay up to the line
    // period, which then becomes the node's maximum.
    sdkRow(
        sdk::FG_LINETRIGGERDELAY,
        {.help =
             "Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of "
             "the generated Exsync signal, with respect to an external trigger input. The resulting Exsync2 "
             "signal is a delayed clone of the Exsync. Polarity, period, etc. are the same as for Exsync. "
             "Note that the line delay needs to be less than the line period even for external trigger modes "
             "where the internal line period is not used.",
         .kind = ValueKind::Double,
         .start = {.d = 0.0},
         .reg = Reg::TriggerTriggerExsync2Delay,
         .regType = kTypeDouble,
         .validate = validateLineTriggerDelay,
         .setterCheckInLoad = checkLineTriggerDelayInLoad,
         .persist = kPersistAll,
         .tree = microsecondsTree("Delay->Exsync", 0.0, 1048.568, 2)}),
};

// Image trigger polarity reuses inputPolarityTable, so Low Active writes 1 here just as for the
// line trigger input. The busy row is read-only, read from its register and shown through
// busyTable, the same table lineScanEnumTables lists. The pulse row accepts only values from
// applyTable and starts at 1. The state row writes a level from signalLevelTable, where High
// Active is 1. Gate and flash delays range from 0 to 0xFFFF lines, against 1 to 255 pulses for the
// line downscale and phase.
inline constexpr ParamRow imageTriggerRows[] = {
    handledChoiceRow(
        {.param = sdk::FG_IMGTRIGGERMODE,
         .help =
             "Trigger mode to the image generation. An image trigger can define the start and length of an "
             "image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by "
             "ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a "
             "new frame is started and incoming lines are appended to an image up to ROI-Height. A new "
             "rising edge of the image trigger is only accepted after the current frame is finished. "
             "Gated_External_Trigger: In gated mode, the input signal active state defines the height of the "
             "resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain "
             "number of lines for multiple frames of ROI size.",
         .label = "Mode"},
        imgTriggerModeTable, setImgTriggerMode, 0, 3),
    switchRow({.param = sdk::FG_IMGTRIGGERON,
               .help = "Enable or disable the image trigger module. The off state corresponds to FreeRun.",
               .label = "Image Trigger Enable"},
              Reg::TriggerTriggerImgTriggerEnable),
    switchRow(
        {.param = sdk::FG_FLASHON,
         .help =
             "Switch the flash signal on or off. The pulse width of the flash signal is equal to one line "
             "period. This will give a signal between the first Exsync rising edge and the following. A "
             "single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a "
             "given number of Exsync's.",
         .label = "Flash Enable"},
        Reg::TriggerTriggerFlashEnable),
    checkedSdkRow(
        sdk::FG_IMGTRIGGER_ASYNC_HEIGHT,
        {.help =
             "Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image "
             "trigger mode is used.",
         .start = {.i = 1024},
         // one line past a 24-bit count
         .check = {.kind = CheckKind::UnsignedRange, .min = 1, .max = 0x1000000},
         .set = setImgTriggerAsyncHeight,
         .persist = kPersistAll,
         .tree = {.label = "Async Image Trigger Height",
                  .kind = ParameterKind::Integer,
                  .access = 3,
                  .unit = "lines",
                  .intStep = 1}}),
    sdkRow(
        sdk::FG_IMGTRIGGER_IS_BUSY,
        {.help = "Using this readonly value it is possible to check if the image trigger is busy. This means "
                 "that a "
                 "image is currently acquired. During this time an additional image trigger will be ignored.",
         .access = Access::ReadOnly,
         .reg = Reg::TriggerTriggerImgTrgIsBusy,
         .getSource = GetSource::Register,
         .tree = {.label = "Image Trigger is Busy",
                  .kind = ParameterKind::Enumeration,
                  .table = &busyTable}}),
    handledChoiceRow(
        {.param = sdk::FG_IMGTRIGGERINSRC,
         .help =
             "Image trigger input signal source. Specifies the signal source which is used to trigger the "
             "image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate.",
         .label = "Source"},
        imgTriggerInSrcTable, setImgTriggerInSrc, 0),
    choiceRow({.param = sdk::FG_IMGTRIGGERINPOLARITY,
               .help = "Polarity of the image trigger input.",
               .label = "Polarity"},
              inputPolarityTable, Reg::TriggerTriggerImgTrgInPolarity),
    countRow(
        {.param = sdk::FG_IMGTRIGGERGATEDELAY,
         .help =
             "Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by "
             "a defined number of lines.",
         .label = "Gate Delay"},
        Reg::TriggerTriggerImgTrgDelay, 0, 0xFFFF, "lines"),
    checkedSdkRow(
        sdk::FG_IMGTRIGGERDEBOUNCING,
        {.help =
             "This parameter specifies the debouncing time of the input image trigger. Signals must keep the "
             "same state during the debounce time to be detected as such. Fast signal changes within the "
             "debounce time will be filtered out.",
         .kind = ValueKind::Double,
         .start = {.d = 0.112},
         .check = {.kind = CheckKind::DoubleRange, .dmin = 0.008, .dmax = 30.0},
         .reg = Reg::TriggerTriggerImgTrgDebouncingTime,
         .regType = kTypeDouble,
         .persist = kPersistAll,
         .tree = microsecondsTree("Debouncing Time")}),
    invertedLevelRow({.param = sdk::FG_FLASH_POLARITY,
                      .help = "Defines the generated Flash signal polarity.",
                      .label = "Flash Polarity"},
                     Reg::TriggerTriggerFlashPolarity),
    countRow(
        {.param = sdk::FG_STROBEPULSEDELAY,
         .help =
             "Delay of the flash signal in lines with respect to the image trigger input signal with respect "
             "to ExSync.",
         .label = "Flash Delay->Image Trigger"},
        Reg::TriggerTriggerFlashDelay, 0, 0xFFFF, "lines"),
    sdkRow(sdk::FG_SENDSOFTWARETRIGGER,
           {.help =
                "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will "
                "generate a software trigger. This is only relevant if the TriggerMode is set to an external "
                "trigger mode and Image Trigger Source is set to SoftwareTrigger.",
            .start = {.i = 1},
            .check = {.kind = CheckKind::Table, .table = &applyTable},
            .reg = Reg::TriggerTriggerSoftwareTrgPulse,
            .tree = {.label = "Software Trigger Pulse", .kind = ParameterKind::Enumeration}}),
    choiceRow(
        {.param = sdk::FG_SETSOFTWARETRIGGER,
         .help =
             "Turn software trigger signal on or off. With this parameter a software gate can be produced in "
             "case of an extern gated image trigger mode.",
         .label = "Software Trigger State"},
        signalLevelTable, Reg::TriggerTriggerSoftwareTrgInput),
};

}  // namespace korv::linescan
