/*
 * Holds the handlers behind the area trigger's input and output parameters. Each setter goes
 * through engine.runSetter with two callbacks: a check (the row's table, its range, or the single
 * value 1) and a write to the design registers. Getters read a register and store the result
 * through outCell. Families with consecutive ids, the camera lines and the outputs, find their
 * member by subtracting the family's first id. Output selects are mapped by toCamASource and
 * written as a select and polarity pair. The mapped value is kept in AreaTriggerState, so the
 * getter answers from there rather than from the design.
 */
#include "generated/common/areatrigger/AreaTriggerRouting.h"

#include <algorithm>

#include "generated/common/SdkParameterIds.h"
#include "generated/common/areatrigger/AreaTriggerAccess.h"
#include "generated/common/areatrigger/AreaTriggerTables.h"
#include "generated/common/areatrigger/OutputSources.h"
#include "generated/common/areatrigger/TriggerTiming.h"

namespace korv::areatrigger {
namespace {

using engine::kErrNotAvailable;
using engine::kErrOutOfRange;
namespace sdk = korv::sdk;

// Inputs from 16 up are moved down by kFrontInputOffset before being written, and lower values are
// written unchanged.
constexpr int32_t kFirstFrontInput = 16;
constexpr int32_t kFrontInputOffset = 8;  // front inputs 16..19 are the design's inputs 8..11
constexpr int kCameraLineCount = 8;

// The select and polarity register of one routed signal.
struct SignalRegisters {
    Reg select;
    Reg polarity;
};

// The camera trigger is a single signal, so its setter needs no member lookup.
constexpr SignalRegisters kCameraTrigger = {
    .select = Reg::TriggerOutputCameraControl0SelectTriggerSelectSelectValue,
    .polarity = Reg::TriggerOutputCameraControl0SelectTriggerPolarityInvert};

// Indexed by a GPO parameter's offset from FG_TRIGGERCAMERA_GPO0, so the entry order must match
// the order of the ids.
constexpr SignalRegisters kCameraLines[kCameraLineCount] = {
    {.select = Reg::TriggerOutputCameraControl0Select0SelectSelectValue,
     .polarity = Reg::TriggerOutputCameraControl0Select0PolarityInvert},
    {.select = Reg::TriggerOutputCameraControl0Select1SelectSelectValue,
     .polarity = Reg::TriggerOutputCameraControl0Select1PolarityInvert},
    {.select = Reg::TriggerOutputCameraControl0Select2SelectSelectValue,
     .polarity = Reg::TriggerOutputCameraControl0Select2PolarityInvert},
    {.select = Reg::TriggerOutputCameraControl0Select3SelectSelectValue,
     .polarity = Reg::TriggerOutputCameraControl0Select3PolarityInvert},
    {.select = Reg::TriggerOutputCameraControl0Select4SelectSelectValue,
     .polarity = Reg::TriggerOutputCameraControl0Select4PolarityInvert},
    {.select = Reg::TriggerOutputCameraControl0Select5SelectSelectValue,
     .polarity = Reg::TriggerOutputCameraControl0Select5PolarityInvert},
    {.select = Reg::TriggerOutputCameraControl0Select6SelectSelectValue,
     .polarity = Reg::TriggerOutputCameraControl0Select6PolarityInvert},
    {.select = Reg::TriggerOutputCameraControl0Select7SelectSelectValue,
     .polarity = Reg::TriggerOutputCameraControl0Select7PolarityInvert},
};

// Outputs 0..7, then front outputs 0 and 1, in the order of the output-select ids.
constexpr SignalRegisters kOutputs[kOutputSelectCount] = {
    {.select = Reg::TriggerOutputSelectOutputSelect0SelectSelectValue,
     .polarity = Reg::TriggerOutputSelectOutputSelect0PolarityInvert},
    {.select = Reg::TriggerOutputSelectOutputSelect1SelectSelectValue,
     .polarity = Reg::TriggerOutputSelectOutputSelect1PolarityInvert},
    {.select = Reg::TriggerOutputSelectOutputSelect2SelectSelectValue,
     .polarity = Reg::TriggerOutputSelectOutputSelect2PolarityInvert},
    {.select = Reg::TriggerOutputSelectOutputSelect3SelectSelectValue,
     .polarity = Reg::TriggerOutputSelectOutputSelect3PolarityInvert},
    {.select = Reg::TriggerOutputSelectOutputSelect4SelectSelectValue,
     .polarity = Reg::TriggerOutputSelectOutputSelect4PolarityInvert},
    {.select = Reg::TriggerOutputSelectOutputSelect5SelectSelectValue,
     .polarity = Reg::TriggerOutputSelectOutputSelect5PolarityInvert},
    {.select = Reg::TriggerOutputSelectOutputSelect6SelectSelectValue,
     .polarity = Reg::TriggerOutputSelectOutputSelect6PolarityInvert},
    {.select = Reg::TriggerOutputSelectOutputSelect7SelectSelectValue,
     .polarity = Reg::TriggerOutputSelectOutputSelect7PolarityInvert},
    {.select = Reg::TriggerOutputSelectFrontOutputSelect0SelectSelectValue,
     .polarity = Reg::TriggerOutputSelectFrontOutputSelect0PolarityInvert},
    {.select = Reg::TriggerOutputSelectFrontOutputSelect1SelectSelectValue,
     .polarity = Reg::TriggerOutputSelectFrontOutputSelect1PolarityInvert},
};

// Position of a row's id in a run of consecutive ids.
int memberOf(const ParamRow& row, int32_t firstId, int count) {
    // Relies on the family's ids being consecutive. For a row three ids past FG_TRIGGERCAMERA_GPO0
    // with count 8, the offset is 3. An id before the first, or at first plus count or later,
    // throws kErrNotAvailable, which keeps every array index in bounds.
    int32_t offset = row.id - firstId;
    if (offset < 0 || offset >= count) throw kErrNotAvailable;
    return offset;
}

// Makes two writes, select then polarity, both derived from the same source value. A throw from
// the first write skips the second.
void writeSignal(ParameterEngine& engine, const SignalRegisters& signal, int32_t source) {
    write32(engine, signal.select, static_cast<uint32_t>(outputSourceIndex(source)));
    write32(engine, signal.polarity, static_cast<uint32_t>(outputSourceInverted(source)));
}

void setSignal(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow,
               const SignalRegisters& signal) {
    // The first callback checks value.i against the row's table, and the second writes the
    // signal's two registers.
    engine.runSetter(
        row, value, rethrow, [&] { requireRowTable(row, value.i); },
        [&] { writeSignal(engine, signal, value.i); });
}

void answerFrequency(ParameterEngine& engine, Reg key, void* out) {
    // Converts the 64-bit period register to a frequency using the engine's clock.
    outCell<double>(out) = periodToFrequency(clockOf(engine), read64(engine, key));
}

}  // namespace

// Writes the checked value to the row's own register unchanged, so the register receives exactly
// the table value.
void setTableValue(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow, [&] { requireRowTable(row, value.i); },
        [&] { write32(engine, row.reg, static_cast<uint32_t>(value.i)); });
}

void setInputSource(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow, [&] { requireRowTable(row, value.i); },
        [&] {
            // For example, front input 17 becomes design input 9, while input 5 stays 5.
            int32_t input = value.i >= kFirstFrontInput ? value.i - kFrontInputOffset : value.i;
            write32(engine, row.reg, static_cast<uint32_t>(input));
        });
}

void setApplyPulse(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow,
        [&] {
            // 1 is the only value accepted; anything else throws kErrOutOfRange before any write.
            if (value.i != 1) throw kErrOutOfRange;
        },
        [&] { write32(engine, row.reg, kPulse); });
}

void setTriggerInDebounce(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    // The row's own check is applied first. The double in value.d is then converted with the clock
    // into the prescale period register value.
    engine.runSetter(
        row, value, rethrow, [&] { engine.checkValue(row, value); },
        [&] {
            write32(engine, Reg::TriggerInputDebounce8PrescalePeriod,
                    debounceToRegister(clockOf(engine), value.d));
        });
}

void setTriggerInStatsMinMaxFrequencyClear(ParameterEngine& engine, const ParamRow& row,
                                           const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow,
        [&] {
            if (value.i != 1) throw kErrOutOfRange;
        },
        [&] {
            // The clear input acts on a change of level, so each clear writes the other level.
            uint64_t level = read64(engine, Reg::TriggerCam0InputStatisticsClearMinMaxValue);
            // A level of 0 writes 1, and any other level writes 0.
            write32(engine, Reg::TriggerCam0InputStatisticsClearMinMaxValue, level == 0 ? 1 : 0);
        });
}

void setTriggerCameraOutSelect(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                               bool rethrow) {
    setSignal(engine, row, value, rethrow, kCameraTrigger);
}

void setTriggerCameraGpo(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    // The camera line is picked from the row's id while the arguments are evaluated, before
    // runSetter starts. A row outside the eight GPO ids therefore throws kErrNotAvailable
    // directly.
    setSignal(engine, row, value, rethrow,
              kCameraLines[memberOf(row, sdk::FG_TRIGGERCAMERA_GPO0, kCameraLineCount)]);
}

void setTriggerOutSelect(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    // The member is found before runSetter, so an id outside the output family throws
    // kErrNotAvailable directly rather than through runSetter.
    int output = memberOf(row, sdk::FG_TRIGGEROUT_SELECT_GPO_0, kOutputSelectCount);
    int32_t& mapped = engine.state<AreaTriggerState>().mappedOutputSelects[output];
    engine.runSetter(
        row, value, rethrow, [&] { requireRowTable(row, value.i); },
        [&] {
            int32_t oldMapped = mapped;
            // The cache takes the mapped source before the write, which uses it. If the write
            // throws an int, the old mapping is restored and the error passed on, so the getter
            // keeps its previous answer.
            mapped = toCamASource(value.i);
            try {
                writeSignal(engine, kOutputs[output], mapped);
            } catch (int) {
                mapped = oldMapped;
                throw;
            }
        });
}

void getTriggerInDebounce(ParameterEngine& engine, const ParamRow& row, void* out) {
    const double debounce =
        debounceFromRegister(clockOf(engine), read32(engine, Reg::TriggerInputDebounce8PrescalePeriod));
    // The prescaler's step can round the largest times past the range (1.512 runs as 1.51875 at
    // 160 MHz): answer a time the setter takes back, so that a saved file restores the same prescale.
    outCell<double>(out) = std::clamp(debounce, row.check.dmin, row.check.dmax);
}

void getGpi(ParameterEngine& engine, const ParamRow&, void* out) {
    // The status word is returned as read, cast to int32.
    outCell<int32_t>(out) = static_cast<int32_t>(read32(engine, Reg::TriggerInputInputStatusStatus));
}

void getFrontGpi(ParameterEngine& engine, const ParamRow&, void* out) {
    outCell<int32_t>(out) = static_cast<int32_t>(read32(engine, Reg::TriggerInputInputStatusFrontGPIStatus));
}

void getTriggerInStatsPulseCount(ParameterEngine& engine, const ParamRow&, void* out) {
    outCell<int32_t>(out) =
        static_cast<int32_t>(read32(engine, Reg::TriggerCam0InputStatisticsReadPulsesStatus));
}

void getTriggerInStatsFrequency(ParameterEngine& engine, const ParamRow&, void* out) {
    answerFrequency(engine, Reg::TriggerCam0InputStatisticsReadPeriodStatus, out);
}

void getTriggerInStatsMinFrequency(ParameterEngine& engine, const ParamRow&, void* out) {
    // The lowest frequency comes from the longest period, so the minimum reads the max register,
    // and the maximum below reads the min register.
    answerFrequency(engine, Reg::TriggerCam0InputStatisticsReadMaxStatus, out);
}

void getTriggerInStatsMaxFrequency(ParameterEngine& engine, const ParamRow&, void* out) {
    answerFrequency(engine, Reg::TriggerCam0InputStatisticsReadMinStatus, out);
}

void getTriggerOutStatsPulseCount(ParameterEngine& engine, const ParamRow&, void* out) {
    outCell<int32_t>(out) =
        static_cast<int32_t>(read32(engine, Reg::TriggerCam0OutputStatisticsReadPulsesStatus));
}

void getTriggerOutSelect(ParameterEngine& engine, const ParamRow& row, void* out) {
    int output = memberOf(row, sdk::FG_TRIGGEROUT_SELECT_GPO_0, kOutputSelectCount);
    // Answers the value cached by setTriggerOutSelect, which is toCamASource of the value set,
    // rather than reading a register.
    outCell<int32_t>(out) = engine.state<AreaTriggerState>().mappedOutputSelects[output];
}

}  // namespace korv::areatrigger
