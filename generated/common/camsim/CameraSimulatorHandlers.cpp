#include <algorithm>
#include <cmath>

#include "base/ParameterNode.h"
#include "generated/common/NodeLimits.h"
#include "generated/common/camsim/CameraSimulatorContext.h"
#include "generated/common/camsim/CameraSimulatorLoadGroup.h"
#include "generated/common/geometry/RowChecks.h"

// Setters of the camera simulator.
namespace korv::camsim {

namespace {

using engine::kNodeReadOnly;
using engine::kNodeWritable;
using engine::ParameterEngine;
using engine::ParamRow;
using engine::Reg;
using engine::SetValue;
using namespace detail;

constexpr int32_t kPatternHorizontal = 1;
constexpr int32_t kPatternDiagonal = 3;
constexpr int32_t kDivisorOne = 1;
constexpr int32_t kDivisorRolling = 256;
constexpr int32_t kFreeRun = 0;
constexpr int32_t kTriggersLine = 8;

// Access of the rate and gap nodes in each select mode (pixel frequency, line rate, frame rate).
struct SelectModeAccessRow {
    int32_t id;
    int32_t access[3];
};

constexpr SelectModeAccessRow kSelectModeAccess[] = {
    {.id = sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, .access = {kNodeWritable, kNodeReadOnly, kNodeReadOnly}},
    {.id = sdk::FG_CAMERASIMULATOR_LINERATE, .access = {kNodeReadOnly, kNodeWritable, kNodeReadOnly}},
    {.id = sdk::FG_CAMERASIMULATOR_FRAMERATE, .access = {kNodeReadOnly, kNodeReadOnly, kNodeWritable}},
    {.id = sdk::FG_CAMERASIMULATOR_LINE_GAP, .access = {kNodeWritable, kNodeReadOnly, kNodeReadOnly}},
    {.id = sdk::FG_CAMERASIMULATOR_FRAME_GAP, .access = {kNodeWritable, kNodeWritable, kNodeReadOnly}},
};

void writeCameraSimulatorLineSize(ParameterEngine& engine, uint32_t width, uint32_t lineGap) {
    const LineSize line = lineSizeOf(profileOf(engine), width, lineGap);
    CameraSimulatorState& state = stateOf(engine);
    state.effectiveWidth = line.width;
    state.effectiveLineGap = line.lineGap;
    write32(engine, Reg::CameraSimulatorSizeImageWidth, line.imageWidthRegister);
    write32(engine, Reg::CameraSimulatorLineGapNumber, line.lineGapRegister);
}

void writeCameraSimulatorFrameSize(ParameterEngine& engine, uint32_t height, uint32_t frameGap) {
    checkFrameSize(profileOf(engine), height, frameGap);
    stateOf(engine).effectiveFrameGap = frameGap;
    write32(engine, Reg::CameraSimulatorSizeImageHeight, static_cast<int32_t>(height + frameGap));
    write32(engine, Reg::CameraSimulatorFrameGapNumber, static_cast<int32_t>(height));
}

void requireAtMost(uint32_t value, uint32_t maximum) {
    if (value > maximum) throw engine::kErrOutOfRange;
}

// Widths and heights start at 1.
void requireExtent(uint32_t value, uint32_t maximum) {
    if (value == 0) throw engine::kErrOutOfRange;
    requireAtMost(value, maximum);
}

// A rate from its row's least rate, which its node shows, to the maximum the sizes leave.
void requireRate(const ParamRow& row, double rate, double maximum) {
    if (!(rate >= row.tree.floatMin && rate <= maximum)) throw engine::kErrOutOfRange;
}

// The largest frame rate the current sizes leave; none for a height of 0.
double frameRateMaximum(ParameterEngine& engine) {
    const SimulatorSizes sizes = sizesOf(engine);
    return frameRateLimit(pixelRateOf(engine), sizes.width, sizes.height);
}

// The frame rate in effect, brought within the frame-rate setter's range. It is read back from the
// sequence length, whose rounding can put it a few ulps past a limit the set value stood on; the
// setter would refuse it, so a mode switch would not bring that rate back.
double frameRateInRange(ParameterEngine& engine) {
    const double least = engine.row(sdk::FG_CAMERASIMULATOR_FRAMERATE).tree.floatMin;
    const double limit = frameRateMaximum(engine);
    return std::clamp(stateOf(engine).currentFrameRate, least, std::max(least, limit));
}

// In a load, what the nested setters and the SETs of the applied rows would refuse in the file's mode,
// for the line the select mode writes: gaps only where the mode takes them, and the rate of the mode
// from its least. A frame gap in the line-rate mode is taken: a switch from the pixel-frequency mode
// keeps one there, and its saved file must load back.
void requireLoadedValuesOfMode(ParameterEngine& engine, int32_t mode, const LineSize& line) {
    auto size = [&](int32_t id) { return static_cast<uint32_t>(engine.shadow(id).i); };
    if (mode == kModeLineRate) {
        const ParamRow& row = engine.row(sdk::FG_CAMERASIMULATOR_LINERATE);
        const double limit = lineRateLimit(pixelRateOf(engine), line.width);
        const double rate = std::min(engine.shadow(row.id).d, limit);
        requireRate(row, rate, limit);
        const double runs =
            sequenceLineRate(profileOf(engine), lineRateToSequenceLength(profileOf(engine), rate));
        requireAtMost(size(sdk::FG_CAMERASIMULATOR_LINE_GAP),
                      lineRoomAt(pixelRateOf(engine), runs, line.width));
    } else if (mode == kModeFrameRate) {
        requireAtMost(size(sdk::FG_CAMERASIMULATOR_LINE_GAP), 0);
        requireAtMost(size(sdk::FG_CAMERASIMULATOR_FRAME_GAP), 0);
        frameSequenceLength(profileOf(engine), engine.shadow(sdk::FG_CAMERASIMULATOR_FRAMERATE).d,
                            size(sdk::FG_CAMERASIMULATOR_HEIGHT));
    }
}

// The sizes, and in the pixel-frequency mode the frequency, that the select mode's setter applies from
// their shadows fit together, as their own setters require, before it writes anything. The line they
// give.
LineSize requireAppliedValuesFit(ParameterEngine& engine, int32_t mode) {
    const CameraSimulatorProfile& profile = profileOf(engine);
    auto size = [&](int32_t id) { return static_cast<uint32_t>(engine.shadow(id).i); };
    const LineSize line =
        lineSizeOf(profile, size(sdk::FG_CAMERASIMULATOR_WIDTH), size(sdk::FG_CAMERASIMULATOR_LINE_GAP));
    checkFrameSize(profile, size(sdk::FG_CAMERASIMULATOR_HEIGHT), size(sdk::FG_CAMERASIMULATOR_FRAME_GAP));
    if (mode == kModePixelFrequency)
        activeClocksOf(profile, engine.shadow(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY).d);
    return line;
}

// The frame rate the frame-rate mode starts with: the one in force, or in a load the file's.
double frameRateOfModeSwitch(ParameterEngine& engine) {
    if (!engine.loadingFile()) return frameRateInRange(engine);
    return engine.shadow(sdk::FG_CAMERASIMULATOR_FRAMERATE).d;
}

// Every maximum after a setter took a value. A load updates them once its run is clean, so its
// setters leave them to it.
void updateLimitsAfterSet(ParameterEngine& engine) {
    if (!engine.loadingFile()) updateCameraSimulatorLimits(engine);
}

}  // namespace

void applyCameraSimulatorPattern(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    const bool xPattern = value.i == kPatternHorizontal || value.i == kPatternDiagonal;
    const bool yPattern = value.i != kPatternHorizontal;
    write32(engine, Reg::CameraSimulatorEnableXEnableValue, xPattern ? 1 : 0);
    write32(engine, Reg::CameraSimulatorYDivisor, yPattern ? kDivisorRolling : kDivisorOne);
}

void applyCameraSimulatorRoll(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    write32(engine, Reg::CameraSimulatorFrameDivisor, value.i != 0 ? kDivisorRolling : kDivisorOne);
}

void applyCameraSimulatorTriggerMode(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    write32(engine, Reg::CameraSimulatorTriggerValveFreeRunSelect, value.i == kFreeRun ? 1 : 0);
    write32(engine, Reg::CameraSimulatorTriggerValveTriggerValveMode, value.i == kTriggersLine ? 1 : 2);
}

void setCameraSimulatorWidth(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                             bool rethrow) {
    const auto v = static_cast<uint32_t>(value.i);
    engine.runSetter(
        row, value, rethrow,
        [&] {
            engine.checkValue(row, value);
            requireExtent(v, Simulator(engine).allowances().width());
        },
        [&] {
            writeCameraSimulatorLineSize(engine, v, sizesOf(engine).lineGapInUse());
            updateLimitsAfterSet(engine);
        });
}

void setCameraSimulatorLineGap(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                               bool rethrow) {
    const auto v = static_cast<uint32_t>(value.i);
    engine.runSetter(
        row, value, rethrow,
        [&] {
            engine.checkValue(row, value);
            requireAtMost(v, Simulator(engine).allowances().lineGap());
        },
        [&] {
            writeCameraSimulatorLineSize(engine, stateOf(engine).effectiveWidth, v);
            updateLimitsAfterSet(engine);
        });
}

void setCameraSimulatorHeight(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                              bool rethrow) {
    const auto v = static_cast<uint32_t>(value.i);
    engine.runSetter(
        row, value, rethrow,
        [&] {
            engine.checkValue(row, value);
            // The frame-rate mode sets its rate again for the new height: a rate the height leaves no
            // room for refuses the height before anything is written.
            requireExtent(v, heightAllowance(engine));
        },
        [&] {
            writeCameraSimulatorFrameSize(engine, v, sizesOf(engine).frameGapInUse());
            if (selectModeOf(engine) == kModeFrameRate) {
                engine.callSetter(sdk::FG_CAMERASIMULATOR_FRAMERATE,
                                  SetValue{.d = engine.shadow(sdk::FG_CAMERASIMULATOR_FRAMERATE).d}, true);
            }
            updateLimitsAfterSet(engine);
        });
}

void setCameraSimulatorFrameGap(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                bool rethrow) {
    const auto v = static_cast<uint32_t>(value.i);
    engine.runSetter(
        row, value, rethrow,
        [&] {
            engine.checkValue(row, value);
            requireAtMost(v, Simulator(engine).allowances().frameGap());
        },
        [&] {
            writeCameraSimulatorFrameSize(engine, sizesOf(engine).height, v);
            updateLimitsAfterSet(engine);
        });
}

void setCameraSimulatorPixelFrequency(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                      bool rethrow) {
    engine.runSetter(
        row, value, rethrow,
        [&] {
            engine.checkValue(row, value);
            activeClocksOf(profileOf(engine), value.d);
        },
        [&] {
            const auto active = static_cast<int32_t>(activeClocksOf(profileOf(engine), value.d));
            write32(engine, Reg::CameraSimulatorPixelFrequencyActivePixelNumber, active);
            write32(engine, Reg::CameraSimulatorPixelFrequencyRepeatPatDivisor,
                    static_cast<int32_t>(kSequenceClocks) / active);
            write32(engine, Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth,
                    static_cast<int32_t>(kSequenceClocks));
            stateOf(engine).currentFrameRate = getSimulatorFrameRate(engine, selectModeOf(engine));
            updateLimitsAfterSet(engine);
        });
}

void setCameraSimulatorLineRate(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                bool rethrow) {
    engine.runSetter(
        row, value, rethrow,
        [&] {
            engine.checkValue(row, value);
            requireRate(row, value.d, lineRateLimit(pixelRateOf(engine), stateOf(engine).effectiveWidth));
        },
        [&] {
            const uint32_t length = lineRateToSequenceLength(profileOf(engine), value.d);
            write32(engine, Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth,
                    static_cast<int32_t>(length));
            write32(engine, Reg::CameraSimulatorPixelFrequencyActivePixelNumber, 1);
            writeCameraSimulatorLineSize(engine, stateOf(engine).effectiveWidth, 0);
            stateOf(engine).currentFrameRate = getSimulatorFrameRate(engine, selectModeOf(engine));
            updateLimitsAfterSet(engine);
        });
}

void setCameraSimulatorFrameRate(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                 bool rethrow) {
    engine.runSetter(
        row, value, rethrow,
        [&] {
            engine.checkValue(row, value);
            requireRate(row, value.d, frameRateMaximum(engine));
        },
        [&] {
            const uint32_t height = sizesOf(engine).height;
            const uint32_t length = frameRateToSequenceLength(profileOf(engine), value.d, height);
            write32(engine, Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth,
                    static_cast<int32_t>(length));
            write32(engine, Reg::CameraSimulatorPixelFrequencyActivePixelNumber, 1);
            writeCameraSimulatorLineSize(engine, stateOf(engine).effectiveWidth, 0);
            writeCameraSimulatorFrameSize(engine, height, 0);
            stateOf(engine).currentFrameRate = getSimulatorFrameRate(engine, kModeFrameRate);
            updateLimitsAfterSet(engine);
        });
}

void checkPixelFrequencyAlone(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    activeClocksOf(profileOf(engine), value.d);
}

void checkLineRateAlone(ParameterEngine&, const ParamRow& row, const SetValue& value) {
    if (!(value.d >= row.tree.floatMin)) throw engine::kErrOutOfRange;
}

// A saved frame rate runs again whatever SETs of the sizes and rates took it to: a load takes every
// rate that gives a sequence length.
void checkCameraSimulatorFrameRateInLoad(ParameterEngine& engine, const ParamRow& row,
                                         const SetValue& value) {
    engine.checkValue(row, value);
    frameSequenceLength(profileOf(engine), value.d, sizesOf(engine).height);
}

void checkFrameRateAlone(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    if (selectModeOf(engine) != kModeFrameRate) return;
    frameSequenceLength(profileOf(engine), value.d,
                        static_cast<uint32_t>(engine.shadow(sdk::FG_CAMERASIMULATOR_HEIGHT).i));
}

// A load asks of the values the mode applies, besides what a SET of the mode asks, what the mode's
// nested setters and the SETs of those rows would refuse in the file's mode, before anything is written.
void checkCameraSimulatorSelectModeInLoad(ParameterEngine& engine, const ParamRow& row,
                                          const SetValue& value) {
    geometry::requireTableRow(row, value);
    requireLoadedValuesOfMode(engine, value.i, requireAppliedValuesFit(engine, value.i));
}

bool selectModeHoldsInLoad(ParameterEngine& engine) {
    const ParamRow& row = engine.row(sdk::FG_CAMERASIMULATOR_SELECT_MODE);
    try {
        checkCameraSimulatorSelectModeInLoad(engine, row, SetValue{.i = engine.shadow(row.id).i});
        return true;
    } catch (int) {
        return false;
    }
}

void setCameraSimulatorSelectMode(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                  bool rethrow) {
    engine.runSetter(
        row, value, rethrow,
        [&] {
            geometry::requireTableRow(row, value);
            requireAppliedValuesFit(engine, value.i);
        },
        [&] {
            const int32_t mode = value.i;
            for (const SelectModeAccessRow& access : kSelectModeAccess) {
                engine::setNodeAccess(engine, access.id, access.access[mode]);
            }
            write32(engine, Reg::CameraSimulatorControlPixelClockMode, mode == kModePixelFrequency ? 0 : 1);
            CameraSimulatorState& state = stateOf(engine);
            // The width comes from its shadow like the gaps: configuration loading fills only the
            // shadows, and a width taken from W would drop the loaded one.
            writeCameraSimulatorLineSize(
                engine, static_cast<uint32_t>(engine.shadow(sdk::FG_CAMERASIMULATOR_WIDTH).i),
                static_cast<uint32_t>(engine.shadow(sdk::FG_CAMERASIMULATOR_LINE_GAP).i));
            writeCameraSimulatorFrameSize(
                engine, sizesOf(engine).height,
                static_cast<uint32_t>(engine.shadow(sdk::FG_CAMERASIMULATOR_FRAME_GAP).i));
            if (mode == kModePixelFrequency) {
                const double frequency = engine.shadow(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY).d;
                engine.callSetter(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, SetValue{.d = frequency}, true);
            } else if (mode == kModeLineRate) {
                const double limit = lineRateLimit(pixelRateOf(engine), state.effectiveWidth);
                const double rate = std::min(engine.shadow(sdk::FG_CAMERASIMULATOR_LINERATE).d, limit);
                engine.callSetter(sdk::FG_CAMERASIMULATOR_LINERATE, SetValue{.d = rate}, true);
            } else {
                engine.callSetter(sdk::FG_CAMERASIMULATOR_FRAMERATE,
                                  SetValue{.d = frameRateOfModeSwitch(engine)}, true);
            }
            updateLimitsAfterSet(engine);
        });
}

}  // namespace korv::camsim
