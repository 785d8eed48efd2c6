/*
 * Supplies the geometry limits that the shared geometry code checks against: x up to 0x10000,
 * widths of at least 4 in steps of 4, and 16 processing bits.
 */
#include "generated/monokromframe/GeometryProfile.h"

namespace korv::monokromframe {

const engine::GeometryProfile geometryProfile{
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

}  // namespace korv::monokromframe
