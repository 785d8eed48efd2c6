#pragma once

#include "generated/common/camsim/CameraSimulatorProfile.h"

namespace korv::monokromframe {

// Camera simulator of the 160 MHz design: 6.25 ns clock, 8 pixels per clock, lines of at most
// 0x20000 pixels.
extern const engine::CameraSimulatorProfile cameraSimulatorProfile;

}  // namespace korv::monokromframe
