/*
 * Seeds the Bayer phase through the shared geometry handler.
 */
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/mosaikframe/GeometryProfile.h"

namespace korv::mosaikframe {

void geometryStartValues(engine::ParameterEngine& engine) {
    geometry::startBayerPhase(engine);
}

}  // namespace korv::mosaikframe
