#pragma once

#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/linescan/LineScanFamilies.h"

// The profiles of monokromscan that its tables read at compile time.
namespace korv::monokromscan {

// A line-scan image of up to 0x10000 pixels by 0x7FFFFF lines with an 8-pixel ROI step (0x8000 when
// mirrored in x), Mono formats and 16-bit processing.
inline constexpr engine::GeometryProfile geometryProfile{
    .xLimit = 0x10000,
    .yLimit = 0x7fffff,
    .sensorWidthLimit = 0x10000,
    .sensorWidthLimitXMirrored = 0x8000,
    .sensorWidthMin = 8,
    .sensorHeightMin = 1,
    .widthMin = 8,
    .heightMin = 1,
    .xStep = 8,
    .pixelClass = 1,
    .hasBayerPhase = false,
    .processingBits = 16,
    .writeOrder = geometry::WriteOrderRule::PreviousValueOfSetParameter,
    .hasBufferYOffset = false,
    .offsetBoundsHeight = false,
    .afterVerticalWrite = linescan::writeImageTriggerOfGeometry,
};

// One gray table of 65536 entries, 16 bits in and out, without a switch.
inline constexpr engine::LutProfile lutProfile{
    .inBits = 16, .outBits = 16, .channels = engine::kGrayLutChannels};

}  // namespace korv::monokromscan
