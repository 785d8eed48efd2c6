#pragma once

#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/lut/LutProfile.h"

// The profiles of trikromframe that its tables read at compile time.
namespace korv::trikromframe {

// A 16-bit x range with a 4-pixel ROI step, RGB formats and no Bayer phase; the buffer group is
// written in the order that the previous value of the parameter being set chooses.
inline constexpr engine::GeometryProfile geometryProfile{
    .xLimit = 0x10000,
    .yLimit = 0xffff,
    .sensorWidthLimit = 0x10000,
    .sensorWidthLimitXMirrored = 0x4000,
    .sensorWidthMin = 8,
    .sensorHeightMin = 1,
    .widthMin = 8,
    .heightMin = 1,
    .xStep = 4,
    .pixelClass = 4,
    .hasBayerPhase = false,
    .processingBits = 16,
    .writeOrder = geometry::WriteOrderRule::PreviousValueOfSetParameter,
};

// Three colour tables of 16384 entries, 14 bits in and 16 out, behind the design's switch.
inline constexpr engine::LutProfile lutProfile{
    .inBits = 14, .outBits = 16, .channels = engine::kRgbLutChannels, .hasSwitch = true};

}  // namespace korv::trikromframe
