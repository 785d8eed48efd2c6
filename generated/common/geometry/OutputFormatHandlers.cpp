#include "generated/common/geometry/OutputFormatHandlers.h"

#include <algorithm>
#include <optional>
#include <span>

#include "base/ParameterNode.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/NodeLimits.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/designinfo/DesignReadOut.h"
#include "generated/common/geometry/GeometryMath.h"
#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/geometry/RowChecks.h"

namespace korv::geometry {

namespace {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::Reg;
using engine::SetValue;

constexpr int32_t kCustomBitShiftMode = 2;
constexpr int32_t kTrashOff = 0;
constexpr int32_t kTrashOn = 1;

int32_t formatBitsOrUnavailable(int32_t formatCode) {
    const std::optional<int32_t> bits = formatComponentBits(formatCode);
    if (!bits) throw engine::kErrNotAvailable;
    return *bits;
}

struct SelectedInput {
    int32_t index;
    int32_t bits;
};

std::span<const designinfo::OutputFormatInput> outputFormatInputs(const designinfo::DesignInfo& info) {
    const int32_t count = std::clamp(info.outputFormatInputCount, 0, designinfo::kDesignInfoSlots);
    return std::span(info.outputFormatInputs).first(static_cast<size_t>(count));
}

// The design input that carries the format: the last one that matches.
std::optional<SelectedInput> selectInput(const designinfo::DesignInfo& info, int32_t format) {
    std::optional<SelectedInput> selected;
    int32_t index = 0;
    for (const designinfo::OutputFormatInput& input : outputFormatInputs(info)) {
        if (input.formatCode == format) selected = SelectedInput{.index = index, .bits = input.bits};
        ++index;
    }
    return selected;
}

// Switches every used input's trash on except the matching ones'.
void writeTrashEnables(ParameterEngine& engine, const designinfo::DesignInfo& info, int32_t format) {
    for (const designinfo::OutputFormatInput& input : outputFormatInputs(info)) {
        if (!input.used) continue;
        const int32_t trash = input.formatCode == format ? kTrashOff : kTrashOn;
        if (engine.runtimeWrite(input.trashEnableId, &trash, 0, engine::kTypeInt32) != 0) {
            throw engine::kErrNotAvailable;
        }
    }
}

int32_t dynamicShiftOf(ParameterEngine& engine, int32_t bits) {
    const int32_t alignment = engine.shadow(sdk::FG_BITALIGNMENT).i;
    const int32_t shift =
        alignment == kCustomBitShiftMode ? engine.shadow(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT).i : 0;
    const GeometryProfile* profile = engine.profile().geometry;
    if (profile == nullptr) throw engine::kErrNotAvailable;
    const int32_t maxBits = engine.state<designinfo::DesignInfo>().outputFormatMaxBits;
    return dynamicShiftValue(shift, alignment, bits, maxBits, profile->processingBits);
}

// Every check comes before the first write: a format the shift has no room for, or one no input
// carries, leaves the inputs that the design runs untrashed.
void applyFormat(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    const designinfo::DesignInfo& info = engine.state<designinfo::DesignInfo>();
    const std::optional<SelectedInput> selected = selectInput(info, value.i);
    if (!selected) throw engine::kErrOutOfRange;
    int32_t shiftValue = dynamicShiftOf(engine, selected->bits);
    writeTrashEnables(engine, info, value.i);
    engine.writeRegister(Reg::OutputFormatDynamicShiftShiftValue, &shiftValue, engine::kTypeInt32);
    int32_t source = selected->index;
    engine.writeRegister(Reg::OutputFormatFGFORMATSelectSource, &source, engine::kTypeInt32);
    updateCustomBitShiftRightMax(engine);
}

// Re-runs the setter of `id` with its own shadow value, failures passed on.
void reapply(ParameterEngine& engine, int32_t id) {
    engine.reapplySetter(id, SetValue{.i = engine.shadow(id).i});
}

}  // namespace

bool outputFormatHoldsInLoad(ParameterEngine& engine) {
    const std::optional<SelectedInput> selected =
        selectInput(engine.state<designinfo::DesignInfo>(), engine.shadow(sdk::FG_FORMAT).i);
    if (!selected) return true;  // no setting of the others takes the format: its setter refuses it
    try {
        dynamicShiftOf(engine, selected->bits);
        return true;
    } catch (int) {
        return false;
    }
}

void setFormat(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow, [&] { requireTableRow(row, value); }, [&] { applyFormat(engine, row, value); });
}

void setBitAlignment(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow, [&] { requireTableRow(row, value); }, [&] { reapply(engine, sdk::FG_FORMAT); });
}

namespace {

// The most bits of any format the applet offers: 0 when it offers none the shift knows.
int32_t widestFormatBits(ParameterEngine& engine) {
    int32_t widest = 0;
    const engine::EnumTable* formats = engine.row(sdk::FG_FORMAT).check.table;
    if (formats == nullptr) return widest;
    for (const engine::EnumEntry& format : formats->rows)
        widest = std::max(widest, formatComponentBits(format.value).value_or(0));
    return widest;
}

}  // namespace

namespace {

void requireShiftWithin(int32_t shift, int32_t bits) {
    if (static_cast<uint32_t>(shift) > static_cast<uint32_t>(bits - 1)) throw engine::kErrOutOfRange;
}

}  // namespace

void setCustomBitShiftRight(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                            bool rethrow) {
    engine.runSetter(
        row, value, rethrow,
        [&] { requireShiftWithin(value.i, formatBitsOrUnavailable(engine.shadow(sdk::FG_FORMAT).i)); },
        [&] { reapply(engine, sdk::FG_BITALIGNMENT); });
}

// A format SET checks the shift only where the custom alignment puts it in force, so a saved shift may
// have been set under a wider format than both the file's and the instance's, which no order of the
// file's rows brings back: a load takes any shift some format of the applet has room for. Where it is
// in force, the format's check refuses it.
void checkCustomBitShiftRightInLoad(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    requireShiftWithin(value.i, widestFormatBits(engine));
}

void updateCustomBitShiftRightMax(ParameterEngine& engine) {
    const std::optional<int32_t> bits = formatComponentBits(engine.shadow(sdk::FG_FORMAT).i);
    if (!bits) return;
    engine::setIntegerMaximum(engine, sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, *bits - 1);
}

}  // namespace korv::geometry
