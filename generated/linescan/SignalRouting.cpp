/*
 * Routes design signals to outputs through a source and a polarity parameter per output. The
 * hardware wants both halves together, so each setter merges its new half into the pair
 * currentPair holds and writePair writes the multiplexer select and the inversion bit, as
 * signalSourceSelect derives them, side by side. For the outputs with an applied slot, the pair
 * lives in a RoutingState held by the engine: it is filled from the rows' start values on first
 * use and updated only after both register writes return. The camera trigger output has no slot
 * and reads its shadows. The getters answer from the same pair, not from the registers.
 */
#include "generated/linescan/SignalRouting.h"

#include <array>

#include "generated/linescan/LineScanAccess.h"

namespace korv::linescan {
namespace {

using engine::kErrNotAvailable;
using engine::kErrNotExisting;

// Source codes of the two constant levels: both use multiplexer input 0 and differ only in the
// inversion bit.
constexpr int32_t kGnd = 4;
constexpr int32_t kVcc = 5;
// A non-constant source sets the inversion bit only with this polarity.
constexpr int32_t kLow = 0;  // FG_LOW
// One slot for each routed output except the camera trigger; the applied indices in kOutputs must
// stay below this.
constexpr int kAppliedCount = 14;
// Marks an output whose pair is read from its shadows instead of a slot.
constexpr int kNotApplied = -1;
// Together these sign-extend a 33-bit count: 0x1FFFFFFFF has bit 32 set, the OR fills the upper
// word and gives 0xFFFFFFFFFFFFFFFF, which is -1.
constexpr uint64_t kBit32 = uint64_t{1} << 32;
constexpr uint64_t kUpperWord = ~uint64_t{0} << 32;

// One routed output: its two parameters, its two registers and where its applied pair is kept
// (the camera trigger output keeps none and answers its shadows).
struct RoutedOutput {
    // outputOf matches either id to this entry, and the first entry that matches wins.
    int32_t sourceId;
    int32_t polarityId;
    // writePair writes these two registers on every SET, in this order: select, then invert.
    Reg select;
    Reg invert;
    // Index into RoutingState::applied, or kNotApplied.
    int applied;
};

// Fifteen outputs; the applied indices 0 to 13 are each used once, so no two outputs share a slot.
constexpr RoutedOutput kOutputs[] = {
    {sdk::FG_TRIGGERCAMERA_SOURCE, sdk::FG_TRIGGERCAMERA_POLARITY,
     Reg::TriggerOutputMappingCamTrigger0SelectTriggerSelectSignalSelect,
     Reg::TriggerOutputMappingCamTrigger0SelectTriggerPolarityInvert, kNotApplied},
    {sdk::FG_TRIGGEROUT_GPO_0_SOURCE, sdk::FG_TRIGGEROUT_GPO_0_POLARITY,
     Reg::TriggerOutputMappingSelectGPOSelect0SelectSignalSelect,
     Reg::TriggerOutputMappingSelectGPOSelect0PolarityInvert, 0},
    {sdk::FG_TRIGGEROUT_GPO_1_SOURCE, sdk::FG_TRIGGEROUT_GPO_1_POLARITY,
     Reg::TriggerOutputMappingSelectGPOSelect1SelectSignalSelect,
     Reg::TriggerOutputMappingSelectGPOSelect1PolarityInvert, 1},
    {sdk::FG_TRIGGEROUT_GPO_2_SOURCE, sdk::FG_TRIGGEROUT_GPO_2_POLARITY,
     Reg::TriggerOutputMappingSelectGPOSelect2SelectSignalSelect,
     Reg::TriggerOutputMappingSelectGPOSelect2PolarityInvert, 2},
    {sdk::FG_TRIGGEROUT_GPO_3_SOURCE, sdk::FG_TRIGGEROUT_GPO_3_POLARITY,
     Reg::TriggerOutputMappingSelectGPOSelect3SelectSignalSelect,
     Reg::TriggerOutputMappingSelectGPOSelect3PolarityInvert, 3},
    {sdk::FG_TRIGGEROUT_GPO_4_SOURCE, sdk::FG_TRIGGEROUT_GPO_4_POLARITY,
     Reg::TriggerOutputMappingSelectGPOSelect4SelectSignalSelect,
     Reg::TriggerOutputMappingSelectGPOSelect4PolarityInvert, 4},
    {sdk::FG_TRIGGEROUT_GPO_5_SOURCE, sdk::FG_TRIGGEROUT_GPO_5_POLARITY,
     Reg::TriggerOutputMappingSelectGPOSelect5SelectSignalSelect,
     Reg::TriggerOutputMappingSelectGPOSelect5PolarityInvert, 5},
    {sdk::FG_TRIGGEROUT_GPO_6_SOURCE, sdk::FG_TRIGGEROUT_GPO_6_POLARITY,
     Reg::TriggerOutputMappingSelectGPOSelect6SelectSignalSelect,
     Reg::TriggerOutputMappingSelectGPOSelect6PolarityInvert, 6},
    {sdk::FG_TRIGGEROUT_GPO_7_SOURCE, sdk::FG_TRIGGEROUT_GPO_7_POLARITY,
     Reg::TriggerOutputMappingSelectGPOSelect7SelectSignalSelect,
     Reg::TriggerOutputMappingSelectGPOSelect7PolarityInvert, 7},
    {sdk::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, sdk::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY,
     Reg::TriggerOutputMappingSelectFrontGPOSelect0SelectSignalSelect,
     Reg::TriggerOutputMappingSelectFrontGPOSelect0PolarityInvert, 8},
    {sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, sdk::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY,
     Reg::TriggerOutputMappingSelectFrontGPOSelect1SelectSignalSelect,
     Reg::TriggerOutputMappingSelectFrontGPOSelect1PolarityInvert, 9},
    {sdk::FG_SIGNAL_ANALYZER_0_SOURCE, sdk::FG_SIGNAL_ANALYZER_0_POLARITY,
     Reg::TriggerAnalyzerAnalyzer0SelectSelectSignalSelect, Reg::TriggerAnalyzerAnalyzer0SelectPolarityInvert,
     10},
    {sdk::FG_SIGNAL_ANALYZER_1_SOURCE, sdk::FG_SIGNAL_ANALYZER_1_POLARITY,
     Reg::TriggerAnalyzerAnalyzer1SelectSelectSignalSelect, Reg::TriggerAnalyzerAnalyzer1SelectPolarityInvert,
     11},
    {sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY,
     Reg::TriggerEventsSelectCustomSignalEvent0SelectSignalSelect,
     Reg::TriggerEventsSelectCustomSignalEvent0PolarityInvert, 12},
    {sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, sdk::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY,
     Reg::TriggerEventsSelectCustomSignalEvent1SelectSignalSelect,
     Reg::TriggerEventsSelectCustomSignalEvent1PolarityInvert, 13},
};

// The design's multiplexer inputs by signal code; inputs 6 to 20 are never selected.
struct SignalInput {
    // Source parameter value that signalSourceSelect looks for, in table order.
    int32_t code;
    // Value written to the output's select register.
    uint32_t select;
};

// A source code that is missing here makes signalSourceSelect throw, even if the row's own table
// allows it.
constexpr SignalInput kSignalInputs[] = {
    {kGnd, 0},  {kVcc, 0},  {2000, 1},  {2001, 2},  {2002, 3},  {2007, 4},  {2008, 5},  {1001, 21},
    {1011, 22}, {1021, 23}, {1031, 24}, {1041, 25}, {1051, 26}, {1061, 27}, {1071, 28}, {1081, 29},
    {1091, 30}, {1101, 31}, {1111, 32}, {2100, 33}, {2101, 34}, {2102, 35}, {2103, 36},
};

// Holds SDK parameter values, not register values.
struct SignalPair {
    int32_t source = 0;
    int32_t polarity = 0;
};

// The source and polarity last written to the design with success, per output with an applied pair.
struct RoutingState {
    // Set after the first fill, so a later call does not overwrite slots that were written since
    // with start values.
    bool started = false;
    std::array<SignalPair, kAppliedCount> applied{};
};

// A linear search; an id that belongs to no routed output throws kErrNotAvailable, and the setters
// call this before runSetter, so that error does not go through runSetter.
const RoutedOutput& outputOf(int32_t id) {
    for (const RoutedOutput& output : kOutputs) {
        if (output.sourceId == id || output.polarityId == id) return output;
    }
    throw kErrNotAvailable;
}

// The applied pairs start as the rows' start values, like the shadows.
std::array<SignalPair, kAppliedCount>& appliedPairs(ParameterEngine& engine) {
    RoutingState& state = engine.state<RoutingState>();
    // Filled on the first call instead of at construction, and each skipped kNotApplied output has
    // no slot to fill.
    if (!state.started) {
        for (const RoutedOutput& output : kOutputs) {
            if (output.applied == kNotApplied) continue;
            // Starting from the start values means a first source SET is combined with the start
            // polarity, not with 0.
            state.applied[static_cast<size_t>(output.applied)] = {
                .source = engine.row(output.sourceId).start.i,
                .polarity = engine.row(output.polarityId).start.i};
        }
        state.started = true;
    }
    return state.applied;
}

// The pair a setter combines its new half with: applied, or the shadows for the camera trigger.
SignalPair currentPair(ParameterEngine& engine, const RoutedOutput& output) {
    // The camera trigger keeps no pair, so its current pair is whatever its two shadows hold.
    if (output.applied == kNotApplied) {
        return {.source = shadowInt(engine, output.sourceId),
                .polarity = shadowInt(engine, output.polarityId)};
    }
    return appliedPairs(engine)[static_cast<size_t>(output.applied)];
}

// The slot changes only after both writes return. If either write throws, the slot keeps the old
// pair, so the getters and the next merge do not see the failed value.
void writePair(ParameterEngine& engine, const RoutedOutput& output, const SignalPair& pair) {
    // An unknown source throws here, before any register is written.
    const SignalSelect select = signalSourceSelect(pair.source, pair.polarity);
    write32(engine, output.select, select.select);
    write32(engine, output.invert, select.invert);
    if (output.applied != kNotApplied) appliedPairs(engine)[static_cast<size_t>(output.applied)] = pair;
}

}  // namespace

// Example: for a source listed with input 2, polarity kLow gives select 2 and invert 1, and any
// other polarity gives invert 0. kVcc gives select 0 and invert 1 whatever the polarity.
SignalSelect signalSourceSelect(int32_t source, int32_t polarity) {
    for (const SignalInput& input : kSignalInputs) {
        if (input.code != source) continue;
        // The constant-high level is the inverted ground input, whatever the polarity.
        if (source == kGnd || source == kVcc)
            return {.select = input.select, .invert = source == kVcc ? 1u : 0u};
        return {.select = input.select, .invert = polarity == kLow ? 1u : 0u};
    }
    // Reached only for a code that kSignalInputs lacks: it throws kErrNotAvailable and returns no
    // value.
    throw kErrNotAvailable;
}

// Only the source half changes. Because the polarity is taken from currentPair, a source SET also
// rewrites the inversion register from that polarity.
void setRoutedSource(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    const RoutedOutput& output = outputOf(row.id);
    engine.runSetter(
        row, value, rethrow, [&] { requireRowTable(row, value.i); },
        [&] {
            SignalPair pair = currentPair(engine, output);
            pair.source = value.i;
            writePair(engine, output, pair);
        });
}

// With a constant source, a polarity SET still writes both registers but leaves the inversion as
// it was, since signalSourceSelect ignores the polarity there. The slot keeps the new polarity,
// and it takes effect once a non-constant source is set.
void setRoutedPolarity(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    const RoutedOutput& output = outputOf(row.id);
    engine.runSetter(
        row, value, rethrow, [&] { requireRowTable(row, value.i); },
        [&] {
            SignalPair pair = currentPair(engine, output);
            pair.polarity = value.i;
            writePair(engine, output, pair);
        });
}

// Answers the last pair written in full (or the shadows for the camera trigger), not a register
// read.
void getRoutedSource(ParameterEngine& engine, const ParamRow& row, void* out) {
    *static_cast<int32_t*>(out) = currentPair(engine, outputOf(row.id)).source;
}

void getRoutedPolarity(ParameterEngine& engine, const ParamRow& row, void* out) {
    *static_cast<int32_t*>(out) = currentPair(engine, outputOf(row.id)).polarity;
}

// Value -1 writes nothing. Bit 0 drives GPO 3 and bit 1 drives GPO 7, each to kVcc when the bit is
// set and to kGnd when it is clear. Example: 2 sets GPO 3 to kGnd and GPO 7 to kVcc.
void setDigioOutput(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow, [&] { engine.checkValue(row, value); },
        [&] {
            if (value.i == -1) return;
            // Each output runs its own source setter; GPO 3 stays switched when GPO 7 then fails.
            engine.callSetter(sdk::FG_TRIGGEROUT_GPO_3_SOURCE, SetValue{.i = (value.i & 1) ? kVcc : kGnd},
                              true);
            // rethrow is true, so a failure in either output's setter leaves this apply step.
            engine.callSetter(sdk::FG_TRIGGEROUT_GPO_7_SOURCE, SetValue{.i = (value.i & 2) ? kVcc : kGnd},
                              true);
        });
}

// The inverse of setDigioOutput for 0 to 3. Example: GPO 3 at kVcc and GPO 7 at kGnd give 1, and
// any source that is not a constant level on either output gives -1.
void getDigioOutput(ParameterEngine& engine, const ParamRow&, void* out) {
    const int32_t gpo3 = currentPair(engine, outputOf(sdk::FG_TRIGGEROUT_GPO_3_SOURCE)).source;
    const int32_t gpo7 = currentPair(engine, outputOf(sdk::FG_TRIGGEROUT_GPO_7_SOURCE)).source;
    const auto level = [](int32_t source) { return source == kGnd || source == kVcc; };
    int32_t answer = -1;
    if (level(gpo3) && level(gpo7)) answer = (gpo3 == kVcc ? 1 : 0) | (gpo7 == kVcc ? 2 : 0);
    *static_cast<int32_t*>(out) = answer;
}

// Pulses the clear register, 1 and then 0, so the clear is released before the setter returns; the
// value is checked but never written.
void setSignalAnalyzerClear(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                            bool rethrow) {
    engine.runSetter(
        row, value, rethrow, [&] { requireRowTable(row, value.i); },
        [&] {
            write32(engine, Reg::TriggerAnalyzerClearValue, 1);
            write32(engine, Reg::TriggerAnalyzerClearValue, 0);
        });
}

void getPulseCountDifference(ParameterEngine& engine, const ParamRow& row, void* out) {
    // A null target is refused before the register is read.
    if (out == nullptr) throw kErrNotExisting;
    uint64_t cell = 0;
    engine.readRegister(row.reg, &cell, engine::kTypeInt64);
    // The design counts the difference in 33 bits of two's complement.
    if (cell & kBit32) cell |= kUpperWord;
    *static_cast<int64_t*>(out) = static_cast<int64_t>(cell);
}

}  // namespace korv::linescan
