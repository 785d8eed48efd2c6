#include "generated/common/camsim/CameraSimulatorHandlers.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/mosaikframe/CamSimProfile.h"
#include "generated/mosaikframe/GeometryProfile.h"

namespace korv::mosaikframe {

void geometryStartValues(engine::ParameterEngine& engine) {
    camsim::startCameraSimulator(engine, cameraSimulatorProfile);
    geometry::startBayerPhase(engine);
}

}  // namespace korv::mosaikframe
