/*
 * Builds, at compile time, the parameter rows for output routing, digital I/O, signal analysers
 * and custom signal events, starting from small per-signal descriptors. routedRows is the shared
 * builder: each routed signal yields a source row checked against a given source table and a
 * polarity row checked against the signal level table. Both rows are set and read through the
 * shared routing setters and getters, which tell the signals apart by row id. outputRows and
 * customSignalEventRows differ only in the source table they pass, while signalAnalyserRows adds
 * three measured periods and a pulse count. LineScanParams expands each descriptor array with its
 * builder in array order, so array order is catalogue order.
 */
#pragma once

#include <array>
#include <cstdint>

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/linescan/LineScanRowBuilders.h"
#include "generated/linescan/LineScanTables.h"
#include "generated/linescan/SignalRouting.h"

// Output routing, digital I/O, signal analysers and custom signal events, in catalogue order. Every
// routed signal has the same two rows, every analyser the same six; the tables below hold what each
// one has of its own.
namespace korv::linescan {

namespace sdk = korv::sdk;

// A routed signal's source starts on `startSource` and its polarity high; the routing setters and
// getters find the signal by the row's id.
struct RoutedSignal {
    // Start value of the source row. The polarity row takes no such field, because it always
    // starts at 1.
    int32_t startSource;
    // Id and name, help text and tree label of the source row.
    RowText source;
    // The same three parts for the polarity row.
    RowText polarity;
};

// Each row stores the address of `sources`, so the table passed in must have static storage
// duration for the constexpr rows to be valid. Both rows persist with kPersistAll and appear in
// the tree as enumerations.
constexpr std::array<ParamRow, 2> routedRows(const RoutedSignal& signal, const EnumTable& sources) {
    // The source row comes first and the polarity row second, and signalAnalyserRows relies on
    // that: it takes index 0 as the source and index 1 as the polarity.
    return {{{.id = signal.source.param.id,
              .name = signal.source.param.name,
              .help = signal.source.help,
              .start = {.i = signal.startSource},
              .check = {.kind = CheckKind::Table, .table = &sources},
              .set = setRoutedSource,
              .get = getRoutedSource,
              .persist = kPersistAll,
              .tree = {.label = signal.source.label, .kind = ParameterKind::Enumeration}},
             {.id = signal.polarity.param.id,
              .name = signal.polarity.param.name,
              .help = signal.polarity.help,
              .start = {.i = 1},
              .check = {.kind = CheckKind::Table, .table = &signalLevelTable},
              .set = setRoutedPolarity,
              .get = getRoutedPolarity,
              .persist = kPersistAll,
              .tree = {.label = signal.polarity.label, .kind = ParameterKind::Enumeration}}}};
}

// Outputs choose among the board's own signals; analysers and events may also watch the camera's
// line and frame transfers.
constexpr std::array<ParamRow, 2> outputRows(const RoutedSignal& output) {
    // Because outputs are checked against outputSignalSourceTable, a source held only by the
    // analyser table fails the table check when set on an output.
    return routedRows(output, outputSignalSourceTable);
}

// Each custom signal event yields the same pair as an output, a source row and then a polarity
// row.
constexpr std::array<ParamRow, 2> customSignalEventRows(const RoutedSignal& event) {
    return routedRows(event, analyzerSignalSourceTable);
}

// A row whose help text its family shares.
struct RowName {
    // Id and name of the row. The help text comes from signalAnalyserRows, not from this
    // descriptor.
    sdk::Parameter param;
    // Label the row shows in the tree.
    const char* label;
};

// A measurement that GET reads from the design's register.
struct MeasuredRow {
    sdk::Parameter param;
    const char* label;
    // Register that GET reads directly, since these rows use GetSource::Register and have no
    // getter of their own.
    Reg reg;
};

// One analyser's descriptor, expanded into six rows in the order of its fields.
struct SignalAnalyser {
    // Start value of the analyser's source row, for example 2000 for analyser 0 and 2100 for
    // analyser 1.
    int32_t startSource;
    RowName source;
    RowName polarity;
    // The three period rows are read-only doubles read from their registers.
    MeasuredRow currentPeriod;
    MeasuredRow maxPeriod;
    MeasuredRow minPeriod;
    // Read-only integer count read from its register.
    MeasuredRow pulseCount;
};

// The help text is a parameter because the three period rows are identical apart from their
// wording.
constexpr ParamRow measuredPeriodRow(const MeasuredRow& period, const char* help) {
    // The register is read with the double value type. The tree range runs from 0.008 to
    // 34359738.36 microseconds.
    return {.id = period.param.id,
            .name = period.param.name,
            .help = help,
            .kind = ValueKind::Double,
            .access = Access::ReadOnly,
            .reg = period.reg,
            .regType = kTypeDouble,
            .getSource = GetSource::Register,
            .persist = kPersistSaved,
            .tree = microsecondsTree(period.label, 0.008, 34359738.36)};
}

// Only the tree states the range, 0 to 0xFFFFFFFF in steps of 1. No kind or regType is given, so
// the row takes the default for both.
constexpr ParamRow pulseCountRow(const MeasuredRow& count) {
    return {.id = count.param.id,
            .name = count.param.name,
            .help =
                "Returns the number of rising edges e.g. pulses of the selected source and polarity after "
                "reset.",
            .access = Access::ReadOnly,
            .reg = count.reg,
            .getSource = GetSource::Register,
            .persist = kPersistSaved,
            .tree = {.label = count.label,
                     .kind = ParameterKind::Integer,
                     .unit = kMicrosecondsUnit,
                     .intMax = 0xFFFFFFFFu,
                     .intStep = 1}};
}

// Both analysers carry the help texts that name module 0.
constexpr std::array<ParamRow, 6> signalAnalyserRows(const SignalAnalyser& analyser) {
    // The routed pair is built from a RoutedSignal made on the spot, so the source and polarity
    // help texts are fixed literals. Only the ids, names, labels and start source come from the
    // analyser.
    const std::array<ParamRow, 2> routed =
        routedRows({.startSource = analyser.startSource,
                    .source = {analyser.source.param, "Select the signal source analyzer module 0",
                               analyser.source.label},
                    .polarity = {analyser.polarity.param, "Select the signal analyzer module 0 polarity",
                                 analyser.polarity.label}},
                   analyzerSignalSourceTable);
    // The six rows come out as source, polarity, current period, maximum period, minimum period
    // and pulse count, the same order as each analyser's registers in LineScanRegisters.
    return {routed[0],
            routed[1],
            measuredPeriodRow(analyser.currentPeriod,
                              "Will return the last meassured period of the selected souce and polarity."),
            measuredPeriodRow(analyser.maxPeriod,
                              "Will return the maximum meassured period of the selected "
                              "souce and polarity after reset."),
            measuredPeriodRow(analyser.minPeriod,
                              "Will return the minimum meassured period of the selected "
                              "souce and polarity after reset."),
            pulseCountRow(analyser.pulseCount)};
}

// The camera trigger output, GPO 0 to 7, front GPO 0 and 1.
inline constexpr RoutedSignal routedOutputs[] = {
    {.startSource = 2000,
     .source = {sdk::FG_TRIGGERCAMERA_SOURCE, "Select the camera trigger source signal",
                "Camera Trigger Source"},
     .polarity = {sdk::FG_TRIGGERCAMERA_POLARITY, "Camera trigger signal polarity",
                  "Camera Trigger Output Polarity"}},
    {.startSource = 2002,
     .source = {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, "Select the signal source for GPO 0 output", "GPO 0 Source"},
     .polarity = {sdk::FG_TRIGGEROUT_GPO_0_POLARITY,
                  "GPO 0 signal polarity. Ignored if source is VCC or GND.", "GPO 0 Polarity"}},
    {.startSource = 2001,
     .source = {sdk::FG_TRIGGEROUT_GPO_1_SOURCE, "Select the signal source for GPO 1 output", "GPO 1 Source"},
     .polarity = {sdk::FG_TRIGGEROUT_GPO_1_POLARITY,
                  "GPO 1 signal polarity. Ignored if source is VCC or GND.", "GPO 1 Polarity"}},
    {.startSource = 2000,
     .source = {sdk::FG_TRIGGEROUT_GPO_2_SOURCE, "Select the signal source for GPO 2 output", "GPO 2 Source"},
     .polarity = {sdk::FG_TRIGGEROUT_GPO_2_POLARITY,
                  "GPO 2 signal polarity. Ignored if source is VCC or GND.", "GPO 2 Polarity"}},
    {.startSource = 5,
     .source = {sdk::FG_TRIGGEROUT_GPO_3_SOURCE, "Select the signal source for GPO 3 output", "GPO 3 Source"},
     .polarity = {sdk::FG_TRIGGEROUT_GPO_3_POLARITY,
                  "GPO 3 signal polarity. Ignored if source is VCC or GND.", "GPO 3 Polarity"}},
    {.startSource = 5,
     .source = {sdk::FG_TRIGGEROUT_GPO_4_SOURCE, "Select the signal source for GPO 4 output", "GPO 4 Source"},
     .polarity = {sdk::FG_TRIGGEROUT_GPO_4_POLARITY,
                  "GPO 4 signal polarity. Ignored if source is VCC or GND.", "GPO 4 Polarity"}},
    {.startSource = 5,
     .source = {sdk::FG_TRIGGEROUT_GPO_5_SOURCE, "Select the signal source for GPO 5 output", "GPO 5 Source"},
     .polarity = {sdk::FG_TRIGGEROUT_GPO_5_POLARITY,
                  "GPO 5 signal polarity. Ignored if source is VCC or GND.", "GPO 5 Polarity"}},
    {.startSource = 5,
     .source = {sdk::FG_TRIGGEROUT_GPO_6_SOURCE, "Select the signal source for GPO 6 output", "GPO 6 Source"},
     .polarity = {sdk::FG_TRIGGEROUT_GPO_6_POLARITY,
                  "GPO 6 signal polarity. Ignored if source is VCC or GND.", "GPO 6 Polarity"}},
    {.startSource = 5,
     .source = {sdk::FG_TRIGGEROUT_GPO_7_SOURCE, "Select the signal source for GPO 7 output", "GPO 7 Source"},
     .polarity = {sdk::FG_TRIGGEROUT_GPO_7_POLARITY,
                  "GPO 7 signal polarity. Ignored if source is VCC or GND.", "GPO 7 Polarity"}},
    {.startSource = 2002,
     .source = {sdk::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, "Select the signal source for front GPO 0 output",
                "Front GPO 0 Source"},
     .polarity = {sdk::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY,
                  "Front GPO 0 signal polarity. Ignored if source is VCC or GND.", "Front GPO 0 Polarity"}},
    {.startSource = 2001,
     .source = {sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, "Select the signal source for front GPO 1 output",
                "Front GPO 1 Source"},
     .polarity = {sdk::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY,
                  "Front GPO 1 signal polarity. Ignored if source is VCC or GND.", "Front GPO 1 Polarity"}},
};

// FG_DIGIO_OUTPUT accepts -1 to 3 and starts at 3, which is both bits set, so outputs 3 and 7 both
// start set; it is set and read through its own setter and getter. FG_DIGIO_INPUT reads the input
// status register. Its maximum of 4095 is twelve bits, bits 0 to 11, covering the eight GPIs and
// the four front GPIs.
inline constexpr ParamRow digitalIoRows[] = {
    checkedSdkRow(
        sdk::FG_DIGIO_OUTPUT,
        {.help =
             "Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each "
             "output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output "
             "7. The parameter will overwrite parameters FG_TRIGGEROUT_GPO_0_SOURCE and "
             "FG_TRIGGEROUT_GPO_7_SOURCE. If these parameters are not set to VCC or GND this parameter will "
             "return value -1 as it cannot represent the value as a bitmask.",
         .start = {.i = 3},
         .check = {.kind = CheckKind::SignedRange, .min = -1, .max = 3},
         .set = setDigioOutput,
         .get = getDigioOutput,
         .persist = kPersistAll,
         .tree = {.label = "Legacy Digital Output", .kind = ParameterKind::SignedInteger, .signedStep = 1}}),
    sdkRow(
        sdk::FG_DIGIO_INPUT,
        {.help =
             "Read the current state of all digital inputs. You can read the current state of these inputs "
             "using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 "
             "and so on. Bits 0 to 7 use GPI 0 to 7. Front GPI 0 to 3 are represented by bits 8 to 11.",
         .access = Access::ReadOnly,
         .reg = Reg::TriggerInputsInputStatusStatus,
         .getSource = GetSource::Register,
         .persist = kPersistSaved,
         .tree = {.label = "Digital Input", .kind = ParameterKind::Integer, .intMax = 4095, .intStep = 1}}),
};

// Each analyser names its own registers, so analyser 1's rows read only the Analyzer1 registers.
inline constexpr SignalAnalyser signalAnalysers[] = {
    {.startSource = 2000,
     .source = {sdk::FG_SIGNAL_ANALYZER_0_SOURCE, "Signal Analyzer 0 Source"},
     .polarity = {sdk::FG_SIGNAL_ANALYZER_0_POLARITY, "Signal Analyzer 0 Polarity"},
     .currentPeriod = {sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, "Signal Analyzer 0 Current Period",
                       Reg::TriggerAnalyzerAnalyzer0PeriodCurrent},
     .maxPeriod = {sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX, "Signal Analyzer 0 Max Period",
                   Reg::TriggerAnalyzerAnalyzer0PeriodMax},
     .minPeriod = {sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MIN, "Signal Analyzer 0 Min Period",
                   Reg::TriggerAnalyzerAnalyzer0PeriodMin},
     .pulseCount = {sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT, "Signal Analyzer 0 Pulse Count",
                    Reg::TriggerAnalyzerAnalyzer0PulseCountSignalStatus}},
    {.startSource = 2100,
     .source = {sdk::FG_SIGNAL_ANALYZER_1_SOURCE, "Signal Analyzer 1 Source"},
     .polarity = {sdk::FG_SIGNAL_ANALYZER_1_POLARITY, "Signal Analyzer 1 Polarity"},
     .currentPeriod = {sdk::FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, "Signal Analyzer 1 Current Period",
                       Reg::TriggerAnalyzerAnalyzer1PeriodCurrent},
     .maxPeriod = {sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MAX, "Signal Analyzer 1 Max Period",
                   Reg::TriggerAnalyzerAnalyzer1PeriodMax},
     .minPeriod = {sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MIN, "Signal Analyzer 1 Min Period",
                   Reg::TriggerAnalyzerAnalyzer1PeriodMin},
     .pulseCount = {sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT, "Signal Analyzer 1 Pulse Count",
                    Reg::TriggerAnalyzerAnalyzer1PulseCountSignalStatus}},
};

// The pulse count difference is read as a 64-bit register value through its own getter, and its
// tree spans -4294967296 to 4294967295. The clear row accepts only applyTable values, starts at 1
// and acts through its setter.
inline constexpr ParamRow signalAnalyserTotalRows[] = {
    sdkRow(
        sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE,
        {.help =
             "Use this read only parameter to check the difference of the signal analyzer 0 and 1 pulse "
             "counter values (Analyzer 0 - Analyzer 1 value). This can be used to check for trigger lost "
             "signals if analyzer 0 will count the exsyc pulses and analyzer 1 the returned camera lines. In "
             "this case the difference is between 0 and 1 for sinle line cameras with no extra delay.",
         .kind = ValueKind::UInt64,
         .access = Access::ReadOnly,
         .reg = Reg::TriggerAnalyzerDifferenceStatus,
         .regType = kTypeInt64,
         .get = getPulseCountDifference,
         .persist = kPersistSaved,
         .tree = {.label = "Signal Analyzer Pulse Count Difference",
                  .kind = ParameterKind::Integer64,
                  .unit = kMicrosecondsUnit,
                  .signedMin = -4294967296,
                  .signedMax = 4294967295,
                  .signedStep = 1}}),
    sdkRow(sdk::FG_SIGNAL_ANALYZER_CLEAR,
           {.help = "Clear all measurement results. ",
            .start = {.i = 1},
            .check = {.kind = CheckKind::Table, .table = &applyTable},
            .set = setSignalAnalyzerClear,
            .persist = kPersistAll,
            .tree = {.label = "Signal Analyzer Clear", .kind = ParameterKind::Enumeration}}),
};

// Two custom signal events, starting on sources 2000 and 2002, each expanded through
// customSignalEventRows into a source row and a polarity row.
inline constexpr RoutedSignal customSignalEvents[] = {
    {.startSource = 2000,
     .source = {sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE,
                "Select the signal source for the custom signal event 0", "Custom Signal Event 0 Source"},
     .polarity = {sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY,
                  "Select the signal polarity for the custom signal event 0",
                  "Custom Signal Event 0 Polarity"}},
    {.startSource = 2002,
     .source = {sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE,
                "Select the signal source for the custom signal event 1", "Custom Signal Event 1 Source"},
     .polarity = {sdk::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY,
                  "Select the signal polarity for the custom signal event 1",
                  "Custom Signal Event 1 Polarity"}},
};

}  // namespace korv::linescan
