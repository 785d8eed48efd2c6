/*
 * Sets this applet's camera simulator limits: the clock tick, the line and frame size caps, and
 * the pixel rates.
 */
#include "generated/monokromframe/CamSimProfile.h"

namespace korv::monokromframe {

const engine::CameraSimulatorProfile cameraSimulatorProfile{
    .tickSeconds = 6.25e-9,
    .pixelFrequencyOtherModes = 1280.0,
    .startPixelRate = 1280000000.0,
    .lineSizeLimit = 0x20000,
    .frameSizeLimit = 65536,
    .maxPixelFrequency = 1280.0,
};

}  // namespace korv::monokromframe
