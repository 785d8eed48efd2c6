/*
 * Fixes trikromscan's geometry, camera simulator, lookup-table, debug and status profiles, and the
 * register groups its handlers own.
 */
#include "generated/trikromscan/Families.h"

#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/linescan/LineScanFamilies.h"
#include "generated/linescan/LineScanRegisters.h"

namespace korv::trikromscan {

namespace {

using engine::Reg;

// The registers of the colour processing: white balance and the lookup-table switch.
constexpr Reg kColourHandlerRegisters[] = {
    Reg::WhiteBalanceWhiteRedCoefficient,
    Reg::WhiteBalanceWhiteBlueCoefficient,
    Reg::WhiteBalanceWhiteGreenCoefficient,
    Reg::LookupTableEnableLUTValue,
};

// Six groups, in the order handlerRegisterSets exposes them: line-scan plain and geometry
// registers, the colour registers above, the RGB lookup tables, area status, and the line-scan
// keys last.
const std::span<const Reg> kHandlerRegisterSets[] = {
    linescan::kLineScanPlainHandlerRegisters,
    linescan::kLineScanGeometryHandlerRegisters,
    kColourHandlerRegisters,
    engine::kRgbLutRegisters,
    engine::kAreaStatusRegisters,
    linescan::kLineScanRegisterKeys,
};

}  // namespace

// Line-scan values: yLimit reaches 0x7fffff where trikromframe has 0xffff, widths go down to 4,
// there is no buffer y offset, and afterVerticalWrite hooks in
// linescan::writeImageTriggerOfGeometry.
const engine::GeometryProfile geometryProfile{
    .xLimit = 0x10000,
    .yLimit = 0x7fffff,
    .sensorWidthLimit = 0x10000,
    .sensorWidthLimitXMirrored = 0x4000,
    .sensorWidthMin = 4,
    .sensorHeightMin = 1,
    .widthMin = 4,
    .heightMin = 1,
    .xStep = 4,
    .pixelClass = 4,
    .hasBayerPhase = false,
    .processingBits = 16,
    .writeOrder = geometry::WriteOrderRule::PreviousValueOfSetParameter,
    .hasBufferYOffset = false,
    .offsetBoundsHeight = false,
    .afterVerticalWrite = linescan::writeImageTriggerOfGeometry,
};

// This is a reference, like the debug and status profiles below, so the shared objects are used
// without copies.
const engine::CameraSimulatorProfile& cameraSimulatorProfile = engine::kCameraSimulator125MHz;

// 14 input bits give 2^14 = 16384 entries per colour table.
const engine::LutProfile lutProfile{
    .inBits = 14, .outBits = 16, .channels = engine::kRgbLutChannels, .hasSwitch = true};

const engine::DebugProfile& debugProfile = engine::kProcessZeroDebugProfile;

const engine::StatusProfile& statusProfile = engine::kAreaStatusProfile;

const std::span<const std::span<const Reg>> handlerRegisterSets = kHandlerRegisterSets;

}  // namespace korv::trikromscan
