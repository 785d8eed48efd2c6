/*
 * Sets mosaikframe's design read-out start values, which consist only of the Bayer phase.
 */
#include "generated/common/ParameterEngine.h"
#include "generated/mosaikframe/GeometryProfile.h"
#include "generated/mosaikframe/TriggerProfile.h"

namespace korv::mosaikframe {

void readOutStartValues(engine::ParameterEngine& engine) {
    geometryStartValues(engine);
}

}  // namespace korv::mosaikframe
