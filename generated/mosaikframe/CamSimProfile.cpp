/*
 * Gives mosaikframe its own copy of the shared 125 MHz simulator profile.
 */
#include "generated/mosaikframe/CamSimProfile.h"

namespace korv::mosaikframe {

const engine::CameraSimulatorProfile cameraSimulatorProfile = engine::kCameraSimulator125MHz;

}  // namespace korv::mosaikframe
