#pragma once

#include "generated/common/geometry/GeometryProfile.h"

namespace korv::monokromframe {

// Geometry of the gray area-scan applet: a 16-bit x range, a 4-pixel ROI step, no Bayer phase.
extern const engine::GeometryProfile geometryProfile;

}  // namespace korv::monokromframe
