/*
 * Getters, rate reads, maxima and start values for the camera simulator, all built on the shared
 * instance state and on Simulator objects made fresh from the engine. Getters copy a state field,
 * a register or a computed rate into the caller's buffer. Rate reads and most limit updaters build
 * a Simulator, which reads the current sizes and registers each time. Each updater writes one
 * tree-node maximum and keeps the old one if its computation throws. startCameraSimulator must
 * fill the state before the maxima are computed, because they are derived from it.
 */
#include <algorithm>
#include <cfloat>
#include <cstring>

#include "base/ParameterNode.h"
#include "generated/common/NodeLimits.h"
#include "generated/common/camsim/CameraSimulatorContext.h"

// Getters, rate operations, limit updaters and start values of the camera simulator.
namespace korv::camsim {

namespace {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::Reg;
using namespace detail;

constexpr uint32_t kStartWidth = 1024;
constexpr double kStartFrameRate = 10.0;

void setCountMaximum(ParameterEngine& engine, int32_t id, uint32_t maximum) {
    engine::setIntegerMaximum(engine, id, static_cast<int32_t>(maximum));
}

// A rate maximum is at least the smallest normal double.
void setRateMaximum(ParameterEngine& engine, int32_t id, double maximum) {
    // A limit of zero or below becomes DBL_MIN, so the node's maximum stays positive.
    engine::setFloatMaximum(engine, id, std::max(maximum, DBL_MIN));
}

// Catches every exception type, including the int error codes the engine helpers throw. One failed
// updater therefore never stops the others that updateCameraSimulatorLimits runs after it.
template <class Update>
void swallowFailures(Update&& update) {
    try {
        update();
    } catch (...) {
        // A maximum that cannot be computed stays as it was.
    }
}

// Copies exactly four bytes whatever the alignment of out, so out must have room for an int32_t.
void storeInt(void* out, int32_t value) {
    std::memcpy(out, &value, sizeof value);
}
void storeDouble(void* out, double value) {
    std::memcpy(out, &value, sizeof value);
}

}  // namespace

// Reports the width last written by writeCameraSimulatorLineSize, which is the width lineSizeOf
// returned, not the shadow's requested value.
void getCameraSimulatorWidth(ParameterEngine& engine, const ParamRow&, void* out) {
    storeInt(out, static_cast<int32_t>(stateOf(engine).effectiveWidth));
}

void getCameraSimulatorLineGap(ParameterEngine& engine, const ParamRow&, void* out) {
    storeInt(out, static_cast<int32_t>(sizesOf(engine).lineGapInUse()));
}

void getCameraSimulatorFrameGap(ParameterEngine& engine, const ParamRow&, void* out) {
    storeInt(out, static_cast<int32_t>(sizesOf(engine).frameGapInUse()));
}

void getCameraSimulatorPixelFrequency(ParameterEngine& engine, const ParamRow&, void* out) {
    storeDouble(out, readCameraSimulatorPixelFrequency(engine, selectModeOf(engine)));
}

void getCameraSimulatorLineRate(ParameterEngine& engine, const ParamRow&, void* out) {
    storeDouble(out, getSimulatorLineRate(engine, selectModeOf(engine)));
}

void getCameraSimulatorFrameRate(ParameterEngine& engine, const ParamRow&, void* out) {
    storeDouble(out, getSimulatorFrameRate(engine, selectModeOf(engine)));
}

// Outside the pixel-frequency mode nothing is written, so the caller's buffer keeps whatever it
// held.
void getCameraSimulatorActive(ParameterEngine& engine, const ParamRow&, void* out) {
    if (selectModeOf(engine) != kModePixelFrequency) return;
    storeInt(out, read32(engine, Reg::CameraSimulatorPixelFrequencyActivePixelNumber));
}

void getCameraSimulatorPassive(ParameterEngine& engine, const ParamRow&, void* out) {
    if (selectModeOf(engine) != kModePixelFrequency) return;
    const int32_t active = read32(engine, Reg::CameraSimulatorPixelFrequencyActivePixelNumber);
    storeInt(out,
             static_cast<int32_t>(int64_t{kSequenceClocks} - active));  // any register value, no overflow
}

// Each call builds a whole Simulator, so each read fetches the sizes, reads registers and computes
// allowances again.
double readCameraSimulatorPixelFrequency(ParameterEngine& engine, int32_t mode) {
    return Simulator(engine).rates().pixelFrequency(mode);
}

double getSimulatorLineRate(ParameterEngine& engine, int32_t mode) {
    return Simulator(engine).rates().lineRate(mode);
}

double getSimulatorFrameRate(ParameterEngine& engine, int32_t mode) {
    return Simulator(engine).rates().frameRate(mode);
}

void updateCameraSimulatorWidthMax(ParameterEngine& engine) {
    swallowFailures([&] {
        setCountMaximum(engine, sdk::FG_CAMERASIMULATOR_WIDTH, Simulator(engine).allowances().width());
    });
}

void updateCameraSimulatorLineGapMax(ParameterEngine& engine) {
    swallowFailures([&] {
        setCountMaximum(engine, sdk::FG_CAMERASIMULATOR_LINE_GAP, Simulator(engine).allowances().lineGap());
    });
}

// Uses heightAllowance and not the plain allowance, so in the frame-rate mode the maximum matches
// what setCameraSimulatorHeight accepts.
void updateCameraSimulatorHeightMax(ParameterEngine& engine) {
    swallowFailures(
        [&] { setCountMaximum(engine, sdk::FG_CAMERASIMULATOR_HEIGHT, heightAllowance(engine)); });
}

void updateCameraSimulatorFrameGapMax(ParameterEngine& engine) {
    swallowFailures([&] {
        setCountMaximum(engine, sdk::FG_CAMERASIMULATOR_FRAME_GAP, Simulator(engine).allowances().frameGap());
    });
}

// Reads the effective width from the state, the same limit setCameraSimulatorLineRate checks
// against.
void updateCameraSimulatorLineRateMax(ParameterEngine& engine) {
    swallowFailures([&] {
        setRateMaximum(engine, sdk::FG_CAMERASIMULATOR_LINERATE,
                       lineRateLimit(pixelRateOf(engine), stateOf(engine).effectiveWidth));
    });
}

void updateCameraSimulatorFrameRateMax(ParameterEngine& engine) {
    swallowFailures([&] {
        const SimulatorSizes sizes = sizesOf(engine);
        setRateMaximum(engine, sdk::FG_CAMERASIMULATOR_FRAMERATE,
                       frameRateLimit(pixelRateOf(engine), sizes.width, sizes.height));
    });
}

// Each updater has its own swallowFailures guard, so every one of the six runs even when an
// earlier one fails.
void updateCameraSimulatorLimits(ParameterEngine& engine) {
    updateCameraSimulatorWidthMax(engine);
    updateCameraSimulatorLineGapMax(engine);
    updateCameraSimulatorHeightMax(engine);
    updateCameraSimulatorFrameGapMax(engine);
    updateCameraSimulatorLineRateMax(engine);
    updateCameraSimulatorFrameRateMax(engine);
}

// The state is reset first because every maximum computed below reads pixelRate and the sizes from
// it. Assigning pixelRate here ends the fallback to the profile's start rate.
void startCameraSimulator(ParameterEngine& engine, const CameraSimulatorProfile& profile) {
    CameraSimulatorState& state = stateOf(engine);
    state.effectiveWidth = kStartWidth;
    state.effectiveLineGap = 0;
    state.effectiveFrameGap = 0;
    state.pixelRate = profile.startPixelRate;
    state.currentFrameRate = kStartFrameRate;
    // The pixel-frequency maximum is not one of the six, so only this call sets it.
    engine::setFloatMaximum(engine, sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                            profile.pixelFrequencyOtherModes);
    updateCameraSimulatorLimits(engine);
}

}  // namespace korv::camsim
