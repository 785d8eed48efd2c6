#pragma once

#include "generated/common/camsim/CameraSimulatorProfile.h"

namespace korv::mosaikframe {

// Camera simulator of the 125 MHz design: 8 ns clock, 8 pixels per clock.
extern const engine::CameraSimulatorProfile cameraSimulatorProfile;

}  // namespace korv::mosaikframe
