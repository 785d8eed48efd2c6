/*
 * Implements the geometry setters, their load checks and the limit updaters on top of
 * ParameterEngine. Each size, offset and vantage-point setter goes through runGeometrySetter: it
 * reads the shadows into a GeometryState, derives GeometryLimits from that state, the applet's
 * GeometryProfile and design registers read through EngineRegisterReader, validates, then rewrites
 * the buffer register group, the applet's vertical step and the Bayer phase, and finally runs the
 * updaters that move the tree nodes' maxima. The pixel-format setter walks the same path by hand.
 * BayerPhaseState, held by the engine, carries the uncorrected phase between setters; failures are
 * thrown as int error codes.
 */
#include "generated/common/geometry/GeometryHandlers.h"

#include <algorithm>
#include <initializer_list>

#include "base/ParameterNode.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/NodeLimits.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/geometry/EngineRegisterReader.h"
#include "generated/common/geometry/GeometryMath.h"
#include "generated/common/geometry/RowChecks.h"

namespace korv::geometry {

namespace {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::Reg;
using engine::SetValue;

// Same value as the default member of BayerPhaseState, so startBayerPhase restores the state an
// engine starts with.
constexpr int32_t kStartBayerPhase = 2;

// Selects which fit tests requireFit demands: X skips the vertical test, Y skips the horizontal
// one, Both runs the two.
enum class FitRule : uint8_t { X, Y, Both };

// Marks the setters after whose buffer write the applet's vertical step runs.
constexpr bool kChangesHeight = true;

using Updater = void (*)(ParameterEngine&);

// Any path reaching this fails with kErrNotAvailable when the applet's profile has no geometry;
// the limit updaters swallow that failure.
const GeometryProfile& profileOf(ParameterEngine& engine) {
    const GeometryProfile* profile = engine.profile().geometry;
    if (profile == nullptr) throw engine::kErrNotAvailable;
    return *profile;
}

// The pixel format stays signed; every other shadow is reinterpreted as unsigned, so a stored -1
// appears here as 4294967295.
GeometryState currentState(ParameterEngine& engine) {
    auto value = [&](int32_t id) { return static_cast<uint32_t>(engine.shadow(id).i); };
    return GeometryState{.pixelFormat = engine.shadow(sdk::FG_PIXELFORMAT).i,
                         .vantagePoint = value(sdk::FG_VANTAGEPOINT),
                         .sensorWidth = value(sdk::FG_SENSORWIDTH),
                         .sensorHeight = value(sdk::FG_SENSORHEIGHT),
                         .width = value(sdk::FG_WIDTH),
                         .height = value(sdk::FG_HEIGHT),
                         .xOffset = value(sdk::FG_XOFFSET),
                         .yOffset = value(sdk::FG_YOFFSET)};
}

void requireStep(const GeometryProfile& profile, uint32_t value) {
    // With an xStep of 8, a value of 1020 leaves 4 and is rejected with kErrStep, while 1024
    // passes.
    if (value % profile.xStep != 0) throw engine::kErrStep;
}

void requireAtLeast(uint32_t value, uint32_t minimum) {
    if (value < minimum) throw engine::kErrOutOfRange;
}

void requireAtMost(uint32_t value, uint32_t maximum) {
    if (value > maximum) throw engine::kErrOutOfRange;
}

// For FitRule::X only xFits is tested, for Y only yFits, for Both the x test runs first.
void requireFit(const GeometryLimits& limits, FitRule rule) {
    if (rule != FitRule::Y && !limits.xFits()) throw engine::kErrOutOfRange;
    if (rule != FitRule::X && !limits.yFits()) throw engine::kErrOutOfRange;
}

void writeInt(ParameterEngine& engine, Reg key, int32_t value, int32_t type) {
    // The engine receives the address of the local copy; `type` tells it how to read the value.
    engine.writeRegister(key, &value, type);
}

void writeBufferGeometry(ParameterEngine& engine, const GeometryState& state, int32_t orderSelector,
                         int32_t bits) {
    const bool hasYOffset = profileOf(engine).hasBufferYOffset;
    // Writes run in the order bufferGeometryWrites returns for the selector; there is no rollback,
    // so a throwing write leaves the earlier ones in the design.
    for (const RegisterWrite& write : bufferGeometryWrites(state, orderSelector, bits)) {
        // Designs without a buffer y-offset register skip only that entry and keep the rest of the
        // group.
        if (write.key == Reg::BufferYOffset && !hasYOffset) continue;
        writeInt(engine, write.key, write.value, write.valueType);
    }
}

// The applet's own step after the buffer group, for the setters that change the image height.
void writeVertical(ParameterEngine& engine) {
    if (auto step = profileOf(engine).afterVerticalWrite) step(engine);
}

// Stores the uncorrected phase, then writes the corrected one to both BayerInit registers.
void applyBayerPhase(ParameterEngine& engine, const GeometryState& state, int32_t phase) {
    // The correction depends on the ROI and mirroring in `state`, which is why every geometry
    // setter reapplies the stored phase after its writes.
    const int32_t corrected = correctedBayerPhase(phase, state);
    // Stored before the writes, so a failing write leaves the new phase stored; setPixelFormat
    // restores the old one itself.
    engine.state<BayerPhaseState>().pixelFormatBayerPhase = phase;
    writeInt(engine, Reg::BayerWhiteBayerInit, corrected, engine::kTypeInt32Alt);
    writeInt(engine, Reg::BayerBayerBayerInit, corrected, engine::kTypeInt32Alt);
}

int32_t bitsOfCurrentFormat(int32_t pixelFormat) {
    const std::optional<PixelBits> bits = pixelFormatBits(pixelFormat);
    // A pixel format without a known bit depth cannot size the buffer and fails the whole
    // application with kErrOutOfRange.
    if (!bits) throw engine::kErrOutOfRange;
    return bits->bits;
}

// The selector that picks the write order of the buffer group for a change of `row`.
int32_t orderSelectorOf(const GeometryProfile& profile, ParameterEngine& engine, const ParamRow& row,
                        int32_t previous) {
    // Under the PreviousValueOfSetParameter rule, the previous value of whichever row changed is
    // passed, e.g. 1024 when Width goes from 1024 to 512. A vantage-point change always passes the
    // old vantage point.
    if (profile.writeOrder == WriteOrderRule::PreviousValueOfSetParameter || row.id == sdk::FG_VANTAGEPOINT) {
        return previous;
    }
    // Otherwise the selector is the current vantage point, already the new value when this row is
    // the one being stored.
    return engine.shadow(sdk::FG_VANTAGEPOINT).i;
}

void runUpdaters(ParameterEngine& engine, std::initializer_list<Updater> updaters) {
    // Updaters run in the order listed; each swallows its own failure, so a later one still runs.
    for (Updater update : updaters) update(engine);
}

// Validation reads the shadows before the store; application rewrites the registers with the new
// shadow in place, then the named updaters run.
template <class Validate>
void runGeometrySetter(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow,
                       Validate&& validate, FitRule rule, std::initializer_list<Updater> updaters,
                       bool vertical = false) {
    // Captured before runSetter, whose store replaces the shadow; orderSelectorOf needs the value
    // from before the change.
    const int32_t previous = engine.shadow(row.id).i;
    engine.runSetter(
        row, value, rethrow,
        [&] {
            // Here the shadows still hold the old settings, so the limits describe what the other
            // rows allow and `value.i` is the candidate.
            const GeometryState state = currentState(engine);
            EngineRegisterReader reader(engine);
            const GeometryProfile& profile = profileOf(engine);
            validate(profile, GeometryLimits(profile, state, reader), static_cast<uint32_t>(value.i));
        },
        [&] {
            const GeometryProfile& profile = profileOf(engine);
            // Read again after the store, so the state and limits now include the new value.
            const GeometryState state = currentState(engine);
            EngineRegisterReader reader(engine);
            // A failed fit throws before any register write of this application.
            requireFit(GeometryLimits(profile, state, reader), rule);
            writeBufferGeometry(engine, state, orderSelectorOf(profile, engine, row, previous),
                                bitsOfCurrentFormat(state.pixelFormat));
            // Only the height and y-offset setters ask for the vertical step, and only after the
            // buffer group is written.
            if (vertical) writeVertical(engine);
            if (profile.hasBayerPhase) {
                // Reapplies the uncorrected phase of the current format, because the corrected
                // phase changes with the new ROI or mirroring.
                applyBayerPhase(engine, state, engine.state<BayerPhaseState>().pixelFormatBayerPhase);
            }
            // Updaters run last so their maxima come from the new shadows; each setter's list
            // leaves out its own parameter.
            runUpdaters(engine, updaters);
        });
}

// Computes one maximum from the current shadows; any failure leaves the node as it was.
template <class Compute>
void updateMaximum(ParameterEngine& engine, int32_t id, Compute&& compute) {
    // The catch takes any exception, not only int codes, from profile lookup, register reads or
    // the node update.
    try {
        const GeometryProfile& profile = profileOf(engine);
        const GeometryState state = currentState(engine);
        EngineRegisterReader reader(engine);
        engine::setIntegerMaximum(engine, id,
                                  static_cast<int32_t>(compute(GeometryLimits(profile, state, reader))));
    } catch (...) {
        // A limit that cannot be computed keeps the maximum it had.
    }
}

}  // namespace

void setPixelFormat(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    const int32_t previous = engine.shadow(row.id).i;
    // Validation checks only that the code is a row of the table; the pixel class is checked in
    // the application step.
    engine.runSetter(
        row, value, rethrow, [&] { requireTableRow(row, value); },
        [&] {
            const GeometryProfile& profile = profileOf(engine);
            // Bits 8 to 15 of the code must equal the profile's pixel class, e.g. a code of 0x0A05
            // has class 0x0A.
            if (((value.i >> 8) & 0xff) != profile.pixelClass) throw engine::kErrFormatOutOfSet;
            writeInt(engine, Reg::BufferPixelFormat, depthBitsOfCode(value.i), engine::kTypeInt32);
            BayerPhaseState& phase = engine.state<BayerPhaseState>();
            // Saved so that a failure below does not leave the new format's phase behind.
            const int32_t previousPhase = phase.pixelFormatBayerPhase;
            try {
                const GeometryState state = currentState(engine);
                if (profile.hasBayerPhase) applyBayerPhase(engine, state, bayerPhaseOfCode(value.i));
                // The bit depth comes from the new code in `value.i`, which currentState also sees
                // in the shadow.
                writeBufferGeometry(engine, state, orderSelectorOf(profile, engine, row, previous),
                                    bitsOfCurrentFormat(value.i));
            } catch (int) {
                // Only int codes are caught; the phase is restored and the code rethrown
                // unchanged.
                phase.pixelFormatBayerPhase = previousPhase;
                throw;
            }
            // All six maxima are recomputed.
            runUpdaters(engine, {updateSensorWidthMax, updateSensorHeightMax, updateWidthMax, updateHeightMax,
                                 updateXOffsetMax, updateYOffsetMax});
        });
}

void setVantagePoint(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    runGeometrySetter(engine, row, value, rethrow,
                      [&](const GeometryProfile& profile, const GeometryLimits&, uint32_t v) {
                          requireTableRow(row, value);
                          // The design mirrors lines of the sensor width: a width that the mirrored points
                          // never accept must not reach it through a change of the vantage point.
                          const auto sensorWidth =
                              static_cast<uint32_t>(engine.shadow(sdk::FG_SENSORWIDTH).i);
                          // For example, with a mirrored sensor-width limit of 4096, a stored
                          // sensor width of 5000 makes any mirroring vantage point fail with
                          // kErrOutOfRange.
                          if (mirrorsX(v)) requireAtMost(sensorWidth, profile.sensorWidthLimitXMirrored);
                      },
                      FitRule::Both,
                      {updateSensorWidthMax, updateSensorHeightMax, updateWidthMax, updateHeightMax,
                       updateXOffsetMax, updateYOffsetMax});
}

void setSensorWidth(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    runGeometrySetter(
        engine, row, value, rethrow,
        [](const GeometryProfile& profile, const GeometryLimits& limits, uint32_t v) {
            // The lower bound comes from the profile; the upper bound is computed from the other
            // rows as they stand before the store.
            requireAtLeast(v, profile.sensorWidthMin);
            requireAtMost(v, limits.sensorWidthMax());
        },
        FitRule::X,
        {updateSensorHeightMax, updateWidthMax, updateHeightMax, updateXOffsetMax, updateYOffsetMax});
}

void setSensorHeight(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    runGeometrySetter(
        engine, row, value, rethrow,
        [](const GeometryProfile& profile, const GeometryLimits& limits, uint32_t v) {
            requireAtLeast(v, profile.sensorHeightMin);
            // Height limits come from the same GeometryLimits computed from the unchanged shadows.
            requireAtMost(v, limits.sensorHeightMax());
        },
        FitRule::Y,
        {updateSensorWidthMax, updateWidthMax, updateHeightMax, updateXOffsetMax, updateYOffsetMax});
}

void setWidth(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    runGeometrySetter(
        engine, row, value, rethrow,
        [](const GeometryProfile& profile, const GeometryLimits& limits, uint32_t v) {
            requireAtLeast(v, profile.widthMin);
            requireAtMost(v, limits.widthMax());
            // Width must be a multiple of xStep; height has no step check.
            requireStep(profile, v);
        },
        FitRule::X,
        {updateSensorWidthMax, updateSensorHeightMax, updateHeightMax, updateXOffsetMax, updateYOffsetMax});
}

void setHeight(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    runGeometrySetter(
        engine, row, value, rethrow,
        [](const GeometryProfile& profile, const GeometryLimits& limits, uint32_t v) {
            requireAtLeast(v, profile.heightMin);
            // The vertical flag makes this setter run the applet's step after the buffer group.
            requireAtMost(v, limits.heightMax());
        },
        FitRule::Y, {updateWidthMax, updateXOffsetMax, updateYOffsetMax}, kChangesHeight);
}

void setXOffset(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    runGeometrySetter(engine, row, value, rethrow,
                      [](const GeometryProfile& profile, const GeometryLimits& limits, uint32_t v) {
                          // No lower bound is needed: the value is unsigned, so zero is the least
                          // offset.
                          requireAtMost(v, limits.xOffsetMax());
                          requireStep(profile, v);
                      },
                      FitRule::X, {updateSensorWidthMax, updateSensorHeightMax, updateWidthMax});
}

void setYOffset(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    runGeometrySetter(
        engine, row, value, rethrow,
        [](const GeometryProfile&, const GeometryLimits& limits, uint32_t v) {
            // Only the upper bound is checked; the y-offset has no step.
            requireAtMost(v, limits.yOffsetMax());
        },
        FitRule::Y, {updateSensorHeightMax, updateHeightMax}, kChangesHeight);
}

bool geometryHoldsInLoad(ParameterEngine& engine) {
    const GeometryProfile& profile = profileOf(engine);
    const GeometryState state = currentState(engine);
    // The mirror test runs before any design register is read, and a failure here returns false
    // instead of throwing.
    if (mirrorsX(state.vantagePoint) &&
        static_cast<uint32_t>(engine.shadow(sdk::FG_SENSORWIDTH).i) > profile.sensorWidthLimitXMirrored)
        return false;
    EngineRegisterReader reader(engine);
    const GeometryLimits limits(profile, state, reader);
    // Both fit tests must hold; profile lookup and register reads can still throw from here.
    return limits.xFits() && limits.yFits();
}

void checkGeometryValueAlone(ParameterEngine& engine, const ParamRow& row, const SetValue& value) {
    struct Bounds {
        uint32_t least;
        uint32_t most;  // what the widest setting of the other rows leaves
        uint32_t step;
    };
    const GeometryProfile& profile = profileOf(engine);
    // The wider of the two sensor-width limits, so a width valid under either vantage point passes
    // here.
    const uint32_t widestSensor = std::max(profile.sensorWidthLimit, profile.sensorWidthLimitXMirrored);
    // With sensorWidthLimit 4096, the mirrored limit 8192 and xLimit 4096, both bounds are 8192,
    // and a width of 6000 is left to the setter's own checks.
    const uint32_t widest = std::max(profile.xLimit, widestSensor);
    Bounds bounds{};
    switch (row.id) {
        case sdk::FG_SENSORWIDTH:
            bounds = {.least = profile.sensorWidthMin, .most = widestSensor, .step = 1};
            break;
        case sdk::FG_SENSORHEIGHT:
            bounds = {.least = profile.sensorHeightMin, .most = profile.yLimit, .step = 1};
            break;
        case sdk::FG_WIDTH:
            bounds = {.least = profile.widthMin, .most = widest, .step = profile.xStep};
            break;
        case sdk::FG_HEIGHT:
            bounds = {.least = profile.heightMin, .most = profile.yLimit, .step = 1};
            break;
        case sdk::FG_XOFFSET:
            bounds = {.least = 0, .most = widest, .step = profile.xStep};
            break;
        case sdk::FG_YOFFSET:
            bounds = {.least = 0, .most = profile.yLimit, .step = 1};
            break;
        default:
            // Rows other than the six sizes and offsets are not checked here.
            return;
    }
    engine.checkBounds(static_cast<uint32_t>(value.i), bounds.least, bounds.most, bounds.step);
}

void checkSensorWidthInLoad(ParameterEngine& engine, const ParamRow& row, const SetValue& value) {
    // The vantage point's shadow as it stands decides whether the mirrored limit applies.
    checkGeometryValueAlone(engine, row, value);
    const GeometryProfile& profile = profileOf(engine);
    if (mirrorsX(static_cast<uint32_t>(engine.shadow(sdk::FG_VANTAGEPOINT).i)))
        requireAtMost(static_cast<uint32_t>(value.i), profile.sensorWidthLimitXMirrored);
}

// Each updater wraps one GeometryLimits accessor and writes the result as the integer maximum of
// its parameter's node.
void updateSensorWidthMax(ParameterEngine& engine) {
    updateMaximum(engine, sdk::FG_SENSORWIDTH,
                  [](const GeometryLimits& limits) { return limits.sensorWidthMax(); });
}

void updateSensorHeightMax(ParameterEngine& engine) {
    updateMaximum(engine, sdk::FG_SENSORHEIGHT,
                  [](const GeometryLimits& limits) { return limits.sensorHeightMax(); });
}

void updateWidthMax(ParameterEngine& engine) {
    updateMaximum(engine, sdk::FG_WIDTH, [](const GeometryLimits& limits) { return limits.widthMax(); });
}

void updateHeightMax(ParameterEngine& engine) {
    updateMaximum(engine, sdk::FG_HEIGHT, [](const GeometryLimits& limits) { return limits.heightMax(); });
}

void updateXOffsetMax(ParameterEngine& engine) {
    updateMaximum(engine, sdk::FG_XOFFSET, [](const GeometryLimits& limits) { return limits.xOffsetMax(); });
}

void updateYOffsetMax(ParameterEngine& engine) {
    updateMaximum(engine, sdk::FG_YOFFSET, [](const GeometryLimits& limits) { return limits.yOffsetMax(); });
}

void startBayerPhase(ParameterEngine& engine) {
    // Writes the same 2 that the BayerPhaseState member starts with.
    engine.state<BayerPhaseState>().pixelFormatBayerPhase = kStartBayerPhase;
}

}  // namespace korv::geometry
