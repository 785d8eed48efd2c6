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

// The start values of the geometry and the camera simulator that the design read-out sets.
void geometryStartValues(engine::ParameterEngine& engine);

}  // namespace korv::mosaikframe
