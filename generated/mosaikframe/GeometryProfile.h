#pragma once

#include <span>

#include "generated/common/RegisterKeys.h"
#include "generated/common/geometry/GeometryProfile.h"

namespace korv::engine {
class ParameterEngine;
}

namespace korv::mosaikframe {

// Geometry of the Bayer area-scan applet: a 14-bit x range, an 8-pixel ROI step, Bayer phase on.
inline constexpr engine::GeometryProfile geometryProfile{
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

// The start value of the Bayer phase that the design read-out sets after the shared steps.
void geometryStartValues(engine::ParameterEngine& engine);

}  // namespace korv::mosaikframe
