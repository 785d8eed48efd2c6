/*
 * Keeps the applet's copy of each lookup table and the access rules of the lookup-table nodes, and
 * serves the handlers of their rows. Tables live in the engine's LutState, one slot per profile
 * channel, filled on first use with a shared zero block. lutTable copies a slot before handing it
 * out for change, while lutTableView and applyLutGamma share blocks without copying. Setters go
 * through engine.runSetter with a check lambda and an apply lambda. Every table change ends by
 * writing whole tables to their registers.
 */
#include "generated/common/lut/LutHandlers.h"

#include <algorithm>
#include <cstring>

#include "base/ParameterNode.h"
#include "base/TypedAccess.h"
#include "generated/common/EnumEntry.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/NodeLimits.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/lut/LutCurve.h"

namespace korv::lut {

namespace {

using engine::kErrNotAvailable;
using engine::kErrOutOfRange;
using engine::kNodeReadOnly;
using engine::kNodeWritable;
using engine::setNodeAccess;

constexpr int32_t kProcessingIds[] = {
    sdk::FG_PROCESSING_GAIN,
    sdk::FG_PROCESSING_GAMMA,
    sdk::FG_PROCESSING_OFFSET,
    sdk::FG_PROCESSING_INVERT,
};

constexpr int32_t kLutSwitchOn = 1;  // FG_ON

// Access of the processing nodes: writable while the curve is in use and, where the design has a
// switch, the switch is on.
void setProcessingAccess(ParameterEngine& engine, const engine::LutProfile& profile) {
    // Without a switch only the type counts: processing makes the four nodes writable, and any
    // other type makes them read-only.
    const bool curve = engine.shadow(sdk::FG_LUT_TYPE).i == kLutTypeProcessing;
    const bool switchedOn = !profile.hasSwitch || engine.shadow(sdk::FG_LUT_ENABLE).i == kLutSwitchOn;
    const int32_t access = curve && switchedOn ? kNodeWritable : kNodeReadOnly;
    engine::setNodesAccess(engine, kProcessingIds, access);
}

void requireTableValue(const ParamRow& row, const SetValue& value) {
    // A row without an enum table refuses every value, just like one whose table lacks the value.
    if (!row.check.table || !engine::enumContains(*row.check.table, value.i)) throw kErrOutOfRange;
}

}  // namespace

const engine::LutProfile& lutProfile(ParameterEngine& engine) {
    const engine::LutProfile* profile = engine.profile().lut;
    // Applets without lookup tables fail every handler that needs the profile with
    // kErrNotAvailable.
    if (!profile) throw kErrNotAvailable;
    return *profile;
}

uint32_t lutEntryCount(const engine::LutProfile& profile) {
    return uint32_t{1} << profile.inBits;
}

uint32_t lutMaximum(const engine::LutProfile& profile) {
    // The shift is done in 64 bits so that outBits 32 still gives 0xFFFFFFFF; outBits 12 gives
    // 4095.
    return static_cast<uint32_t>((uint64_t{1} << profile.outBits) - 1);
}

namespace {

LutState::Table& tableSlot(ParameterEngine& engine, size_t channel) {
    const engine::LutProfile& profile = lutProfile(engine);
    LutState& state = engine.state<LutState>();
    // A channel count that differs from the profile's resets every slot, dropping any table
    // already held.
    if (state.tables.size() != profile.channels.size()) state.tables.assign(profile.channels.size(), {});
    if (channel >= state.tables.size()) throw kErrNotAvailable;
    LutState::Table& slot = state.tables[channel];
    // An empty slot shares a zero block of the full entry count and is not owned, so the first
    // change through lutTable copies it.
    if (!slot.entries) slot = {.entries = sharedZeroTable(lutEntryCount(profile)), .own = false};
    return slot;
}

}  // namespace

std::span<uint32_t> lutTable(ParameterEngine& engine, size_t channel) {
    LutState::Table& slot = tableSlot(engine, channel);
    // A block this slot did not make, or one another holder still shares, is copied first. The
    // returned span stays valid only until the slot is replaced.
    if (!slot.own || slot.entries.use_count() > 1)
        slot = {.entries = std::make_shared<std::vector<uint32_t>>(*slot.entries), .own = true};
    return *slot.entries;
}

std::span<const uint32_t> lutTableView(ParameterEngine& engine, size_t channel) {
    return *tableSlot(engine, channel).entries;
}

// Writes one whole table to its register as a slice of 32-bit entries.
void writeWholeTable(ParameterEngine& engine, size_t channel) {
    engine.writeTable(lutProfile(engine).channels[channel].reg, tableSlot(engine, channel).entries);
}

void applyLutGamma(ParameterEngine& engine) {
    if (engine.shadow(sdk::FG_LUT_TYPE).i != kLutTypeProcessing) return;
    const engine::LutProfile& profile = lutProfile(engine);
    const CurveInputs inputs{.entries = lutEntryCount(profile),
                             .outBits = profile.outBits,
                             .gain = engine.shadow(sdk::FG_PROCESSING_GAIN).d,
                             .gamma = engine.shadow(sdk::FG_PROCESSING_GAMMA).d,
                             .offset = engine.shadow(sdk::FG_PROCESSING_OFFSET).d,
                             .invert = engine.shadow(sdk::FG_PROCESSING_INVERT).i == 1};
    // Every table holds the same curve: computed once per process for these inputs and shared.
    const SharedTable curve = sharedCurve(inputs);
    for (size_t channel = 0; channel < profile.channels.size(); ++channel)
        tableSlot(engine, channel) = {.entries = curve, .own = false};
    for (size_t channel = 0; channel < profile.channels.size(); ++channel) writeWholeTable(engine, channel);
}

void setLutType(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    // This is set only when the apply lambda runs to its end. When the check refuses or loading
    // throws, the node access stays as it was.
    bool applied = false;
    engine.runSetter(
        row, value, rethrow, [&] { requireTableValue(row, value); },
        [&] {
            if (value.i == kLutTypeCustom) {
                loadLutFile(engine, engine.shadow(sdk::FG_LUT_CUSTOM_FILE).text);
            } else if (value.i == kLutTypeProcessing) {
                applyLutGamma(engine);
            }
            applied = true;
        });
    if (!applied) return;
    // Types other than custom and processing change no table but still get this access update.
    setNodeAccess(engine, sdk::FG_LUT_CUSTOM_FILE, value.i == kLutTypeCustom ? kNodeWritable : kNodeReadOnly);
    setProcessingAccess(engine, lutProfile(engine));
}

void setLutEnable(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow, [&] { requireTableValue(row, value); },
        [&] {
            // The access follows the new value even when the write below fails.
            setProcessingAccess(engine, lutProfile(engine));
            // Any value other than FG_ON writes 0.
            int32_t switchValue = value.i == kLutSwitchOn ? 1 : 0;
            engine.writeRegister(engine::kLutSwitchRegister, &switchValue, engine::kTypeInt32);
        });
}

void applyProcessing(ParameterEngine& engine, const ParamRow&, const SetValue&) {
    applyLutGamma(engine);
}

void applyLutCustomFile(ParameterEngine& engine, const ParamRow& row, const SetValue&) {
    // The path is the row's own shadow text; loadLutFile ignores it unless the type is custom.
    loadLutFile(engine, engine.shadow(row.id).text);
}

void applyLutSaveFile(ParameterEngine& engine, const ParamRow& row, const SetValue&) {
    saveLutFile(engine, engine.shadow(row.id).text);
}

size_t channelOfRow(ParameterEngine& engine, const ParamRow& row) {
    const engine::LutProfile& profile = lutProfile(engine);
    for (size_t channel = 0; channel < profile.channels.size(); ++channel) {
        // The search is linear by the channel's value parameter id, and the first match wins.
        if (profile.channels[channel].value.id == row.id) return channel;
    }
    throw kErrNotAvailable;
}

void getLutInBits(ParameterEngine& engine, const ParamRow&, void* out) {
    const auto bits = static_cast<int32_t>(lutProfile(engine).inBits);
    // The caller's buffer must hold an int32_t; exactly four bytes are copied.
    std::memcpy(out, &bits, sizeof bits);
}

void getLutOutBits(ParameterEngine& engine, const ParamRow&, void* out) {
    const auto bits = static_cast<int32_t>(lutProfile(engine).outBits);
    std::memcpy(out, &bits, sizeof bits);
}

}  // namespace korv::lut
