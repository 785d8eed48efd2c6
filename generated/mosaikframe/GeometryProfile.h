#pragma once

#include <span>

#include "generated/common/RegisterKeys.h"
#include "generated/common/geometry/GeometryProfile.h"

namespace korv::engine {
class ParameterEngine;
}

namespace korv::mosaikframe {

// Geometry of the Bayer area-scan applet: a 14-bit x range, an 8-pixel ROI step, Bayer phase on.
extern const engine::GeometryProfile geometryProfile;

// The start value of the Bayer phase that the design read-out sets after the shared steps.
void geometryStartValues(engine::ParameterEngine& engine);

}  // namespace korv::mosaikframe
