#pragma once

#include <array>
#include <cfloat>
#include <cstdint>

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/areatrigger/AreaTriggerClock.h"
#include "generated/common/areatrigger/AreaTriggerGenerator.h"
#include "generated/common/areatrigger/AreaTriggerRouting.h"

// The rows the area trigger repeats, one builder a shape: what differs between them is an argument.
namespace korv::areatrigger {

using engine::Access;
using engine::CheckKind;
using engine::EnumTable;
using engine::GetFn;
using engine::kPersistAll;
using engine::Reg;
using engine::SetFn;
using engine::ValueKind;

// The four parameters of one pulse form generator; its handlers take the generator from the id.
struct PulseFormGenParams {
    sdk::Parameter downscale;
    sdk::Parameter phase;
    sdk::Parameter delay;
    sdk::Parameter width;
};

// A downscale of a pulse train: one pulse of each series of 1 to `max` pulses passes.
constexpr ParamRow downscaleRow(sdk::Parameter param, const char* help, SetFn set, const char* label,
                                uint32_t max) {
    return engine::nodeShowsCheck(
        {.id = param.id,
         .name = param.name,
         .help = help,
         .start = {.i = 1},
         .check = {.kind = CheckKind::UnsignedRange, .min = 1, .max = max},
         .set = set,
         .persist = kPersistAll,
         .tree = {.label = label, .kind = ParameterKind::Integer, .mode = 2, .intStep = 1}});
}

// Which pulse of each downscale series passes. The node starts at 0 to `max`; the setter takes a
// phase below the current downscale, and each downscale moves the node's maximum to one below it
// (a bound that follows another parameter, so the row has no range check).
constexpr ParamRow downscalePhaseRow(sdk::Parameter param, SetFn set, const char* label, uint32_t max) {
    return {.id = param.id,
            .name = param.name,
            .help = "Select the pulse index for each downscale series.",
            .set = set,
            .persist = kPersistAll,
            .tree = {.label = label, .kind = ParameterKind::Integer, .mode = 2, .intMax = max, .intStep = 1}};
}

// The range and step of a time node.
struct MicrosecondRange {
    double min = 0.0;
    double max = 0.0;
    double step = 0.0;
};

// A time in microseconds; its handlers turn it into ticks of the design clock.
constexpr ParamRow microsecondsRow(sdk::Parameter param, const char* help, double start, SetFn set, GetFn get,
                                   const char* label, MicrosecondRange range) {
    return engine::nodeShowsCheck(
        {.id = param.id,
         .name = param.name,
         .help = help,
         .kind = ValueKind::Double,
         .start = {.d = start},
         .check = {.kind = CheckKind::DoubleRange, .dmin = range.min, .dmax = range.max},
         .set = set,
         .get = get,
         .persist = kPersistAll,
         .tree = {.label = label,
                  .kind = ParameterKind::Float,
                  .unit = engine::kMicrosecondsUnit,
                  .floatStep = range.step}});
}

// One pulse form generator: a downscale of up to 7, delay and width; the tree steps delay and width
// by one tick of the design clock.
constexpr std::array<ParamRow, 4> pulseFormGenRows(const PulseFormGenParams& gen,
                                                   const AreaTriggerClock& clock) {
    const double tickMicroseconds = clock.tickNs / 1000.0;
    return {{
        downscaleRow(gen.downscale, "Downscale factor of the pulse form generator input.",
                     setTriggerPulseFormGenDownscale, "Downscale", 7),
        downscalePhaseRow(gen.phase, setTriggerPulseFormGenDownscalePhase, "Phase", 6),
        microsecondsRow(gen.delay, "Delay between the input and the output.", 0.0,
                        setTriggerPulseFormGenDelay, getTriggerPulseFormGenDelay, "Delay",
                        {.max = 34000000, .step = tickMicroseconds}),
        microsecondsRow(gen.width, "Signal Output Width.", 4.0, setTriggerPulseFormGenWidth,
                        getTriggerPulseFormGenWidth, "Signal Width",
                        {.min = 1, .max = 68000000, .step = tickMicroseconds}),
    }};
}

// A saved choice from `table`, made by `set`.
constexpr ParamRow choiceRow(sdk::Parameter param, const char* help, const EnumTable& table, SetFn set,
                             const char* label) {
    return {.id = param.id,
            .name = param.name,
            .help = help,
            .check = {.kind = CheckKind::Table, .table = &table},
            .set = set,
            .persist = kPersistAll,
            .tree = {.label = label, .kind = ParameterKind::Enumeration}};
}

// A saved choice whose value goes to the register `reg`; `set` is one of the row-register setters.
constexpr ParamRow registerChoiceRow(sdk::Parameter param, const char* help, const EnumTable& table,
                                     SetFn set, Reg reg, const char* label) {
    ParamRow row = choiceRow(param, help, table, set, label);
    row.reg = reg;
    return row;
}

// A choice of the trigger's mode machine: a load sets it through its setter in the second pass only,
// never straight into its shadow.
constexpr ParamRow machineChoiceRow(sdk::Parameter param, const char* help, const EnumTable& table, SetFn set,
                                    const char* label, int32_t start) {
    ParamRow row = choiceRow(param, help, table, set, label);
    row.start.i = start;
    row.persist = engine::kPersistSaved | engine::kPersistLoadPhase2 | engine::kPersistDefault;
    return row;
}

// The source of a camera output line; each starts from source 4.
constexpr ParamRow cameraGpoRow(sdk::Parameter param, const char* label) {
    ParamRow row =
        choiceRow(param, "Select the output source.", engine::outputSourceTable, setTriggerCameraGpo, label);
    row.start.i = 4;
    return row;
}

// The source of a digital output, read back from the design.
constexpr ParamRow outputSelectRow(sdk::Parameter param, const char* help, int32_t start, const char* label) {
    ParamRow row = choiceRow(param, help, engine::outputSourceTable, setTriggerOutSelect, label);
    row.start.i = start;
    row.get = getTriggerOutSelect;
    return row;
}

// A button that clears a flag or counter: the one entry of the apply table, saved nowhere unless
// `persist` says so.
constexpr ParamRow clearRow(sdk::Parameter param, const char* help, SetFn set, const char* label,
                            uint8_t persist = 0) {
    return {.id = param.id,
            .name = param.name,
            .help = help,
            .start = {.i = 1},
            .check = {.kind = CheckKind::Table, .table = &engine::applyTable},
            .set = set,
            .persist = persist,
            .tree = {.label = label, .kind = ParameterKind::Enumeration}};
}

// A value read from the design, neither set nor saved.
constexpr ParamRow readOnlyRow(sdk::Parameter param, const char* help, GetFn get,
                               engine::TreeAttributes tree) {
    return {.id = param.id,
            .name = param.name,
            .help = help,
            .access = Access::ReadOnly,
            .get = get,
            .tree = tree};
}

// A clear parameter that pulses the register `reg`.
constexpr ParamRow pulseClearRow(sdk::Parameter param, const char* help, Reg reg, const char* label,
                                 uint8_t persist = 0) {
    ParamRow row = clearRow(param, help, setApplyPulse, label, persist);
    row.reg = reg;
    return row;
}

// A flag the design raises, read as yes or no.
constexpr ParamRow flagRow(sdk::Parameter param, const char* help, GetFn get, const char* label) {
    return readOnlyRow(param, help, get,
                       {.label = label, .kind = ParameterKind::Enumeration, .table = &engine::yesNoTable});
}

// The levels of a bank of inputs, one bit an input.
constexpr ParamRow inputLevelsRow(sdk::Parameter param, const char* help, GetFn get, const char* label,
                                  uint32_t mask) {
    return readOnlyRow(param, help, get,
                       {.label = label, .kind = ParameterKind::Integer, .intMax = mask, .intStep = 1});
}

// A count of pulses up to `max`.
constexpr ParamRow pulseCountRow(sdk::Parameter param, const char* help, GetFn get, const char* label,
                                 uint32_t max, int32_t mode = 1) {
    return readOnlyRow(param, help, get,
                       {.label = label,
                        .kind = ParameterKind::Integer,
                        .mode = mode,
                        .unit = "pulses",
                        .intMax = max,
                        .intStep = 1});
}

// A measured input frequency; the fastest the design resolves is one pulse a clock tick.
constexpr ParamRow inputFrequencyRow(sdk::Parameter param, const char* help, GetFn get, const char* label,
                                     const AreaTriggerClock& clock) {
    ParamRow row = readOnlyRow(param, help, get,
                               {.label = label,
                                .kind = ParameterKind::Float,
                                .unit = "Hz",
                                .floatMax = 1.0e9 / clock.tickNs,
                                .floatStep = DBL_EPSILON});
    row.kind = ValueKind::Double;  // its getter answers a double, as the node says
    return row;
}

// A fill level of the trigger queue at which the design raises an event.
constexpr ParamRow queueThresholdRow(sdk::Parameter param, const char* help, int32_t start,
                                     const char* label) {
    return engine::nodeShowsCheck(
        {.id = param.id,
         .name = param.name,
         .help = help,
         .start = {.i = start},
         .check = {.kind = CheckKind::UnsignedRange, .min = 2, .max = 2047},
         .set = setTriggerQueueFillLevelEventThreshold,
         .persist = kPersistAll,
         .tree = {.label = label, .kind = ParameterKind::Integer, .unit = "pulses", .intStep = 1}});
}

}  // namespace korv::areatrigger
