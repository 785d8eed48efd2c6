#pragma once

#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/lut/LutProfile.h"

// The profiles of monokromframe that its tables read at compile time.
namespace korv::monokromframe {

// A 16-bit x range with a 4-pixel ROI step, Mono formats and no Bayer phase; mirrored in x the sensor
// may be 0xc000 wide. The buffer group is written in the order that the previous value of the
// parameter being set chooses.
inline constexpr engine::GeometryProfile geometryProfile{
    .xLimit = 0x10000,
    .yLimit = 0xffff,
    .sensorWidthLimit = 0x10000,
    .sensorWidthLimitXMirrored = 0xc000,
    .sensorWidthMin = 4,
    .sensorHeightMin = 1,
    .widthMin = 4,
    .heightMin = 1,
    .xStep = 4,
    .pixelClass = 1,
    .hasBayerPhase = false,
    .processingBits = 16,
    .writeOrder = geometry::WriteOrderRule::PreviousValueOfSetParameter,
};

// One gray table of 65536 entries, 16 bits in and out, without a switch.
inline constexpr engine::LutProfile lutProfile{
    .inBits = 16, .outBits = 16, .channels = engine::kGrayLutChannels};

}  // namespace korv::monokromframe
