#pragma once

#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/linescan/LineScanFamilies.h"

// The profiles of trikromscan that its tables read at compile time.
namespace korv::trikromscan {

// A line-scan image of up to 0x10000 pixels by 0x7FFFFF lines with a 4-pixel ROI step, RGB formats
// and 16-bit processing; height and y offset are bounded alone unless the image is y-mirrored.
inline constexpr engine::GeometryProfile geometryProfile{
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

// Three colour tables of 16384 entries, 14 bits in and 16 out, behind the design's switch.
inline constexpr engine::LutProfile lutProfile{
    .inBits = 14, .outBits = 16, .channels = engine::kRgbLutChannels, .hasSwitch = true};

}  // namespace korv::trikromscan
