/*
 * Defines what monokromscan gives the shared handler families. That is five register sets, a
 * line-scan geometry profile, a 16-bit gray LUT profile, and references to the shared 125 MHz
 * simulator, process-zero debug and area status profiles. The header declares these objects
 * extern, and other translation units read them through those declarations.
 */
#include "generated/monokromscan/Families.h"

#include "generated/linescan/LineScanFamilies.h"
#include "generated/linescan/LineScanRegisters.h"

namespace korv::monokromscan {

namespace {

using engine::Reg;

// The order of these five sets is the order in which handlerRegisterSets exposes them.
const std::span<const Reg> kHandlerRegisterSets[] = {
    linescan::kLineScanPlainHandlerRegisters,
    linescan::kLineScanGeometryHandlerRegisters,
    engine::kGrayLutRegisters,
    engine::kAreaStatusRegisters,
    linescan::kLineScanRegisterKeys,
};

}  // namespace

// The width minimum and x step use the header's kWidthMin and kXStep, both 8, so valid widths are
// 8, 16, 24 and so on up to 0x10000. After each vertical write,
// linescan::writeImageTriggerOfGeometry runs.
const engine::GeometryProfile geometryProfile{
    .xLimit = 0x10000,
    .yLimit = 0x7fffff,
    .sensorWidthLimit = 0x10000,
    .sensorWidthLimitXMirrored = 0x8000,
    .sensorWidthMin = kWidthMin,
    .sensorHeightMin = 1,
    .widthMin = kWidthMin,
    .heightMin = 1,
    .xStep = kXStep,
    .pixelClass = 1,
    .hasBayerPhase = false,
    .processingBits = 16,
    .writeOrder = geometry::WriteOrderRule::PreviousValueOfSetParameter,
    .hasBufferYOffset = false,
    .offsetBoundsHeight = false,
    .afterVerticalWrite = linescan::writeImageTriggerOfGeometry,
};

// A reference, so this profile follows whatever the shared 125 MHz simulator profile holds.
const engine::CameraSimulatorProfile& cameraSimulatorProfile = engine::kCameraSimulator125MHz;

// 16 input bits give a table of 2^16 = 65536 entries.
const engine::LutProfile lutProfile{.inBits = 16, .outBits = 16, .channels = engine::kGrayLutChannels};

const engine::DebugProfile& debugProfile = engine::kProcessZeroDebugProfile;

const engine::StatusProfile& statusProfile = engine::kAreaStatusProfile;

// The array has static storage, so this span of its five spans stays valid for the whole program.
const std::span<const std::span<const Reg>> handlerRegisterSets = kHandlerRegisterSets;

}  // namespace korv::monokromscan
