/*
 * Defines mosaikframe's geometry limits as a single constant profile.
 */
#include "generated/mosaikframe/GeometryProfile.h"

namespace korv::mosaikframe {

// X range and sensor width stop at 0x4000 (16384). Widths start at 16 in steps of 8, heights start
// at 4, and processing uses 14 bits.
const engine::GeometryProfile geometryProfile{
    .xLimit = 0x4000,
    .yLimit = 0xffff,
    .sensorWidthLimit = 0x4000,
    .sensorWidthLimitXMirrored = 0x4000,
    .sensorWidthMin = 16,
    .sensorHeightMin = 4,
    .widthMin = 16,
    .heightMin = 4,
    .xStep = 8,
    .pixelClass = 3,
    .hasBayerPhase = true,
    .processingBits = 14,
    .writeOrder = geometry::WriteOrderRule::VantagePointBeforeChange,
};

}  // namespace korv::mosaikframe
