#include "generated/mosaikframe/CamSimProfile.h"

namespace korv::mosaikframe {

const engine::CameraSimulatorProfile cameraSimulatorProfile{
    .tickSeconds = 8e-9,
    .pixelFrequencyOtherModes = 999.9999999999999,  // the largest double below 1000
    .startPixelRate = 999999999.9999999,            // the largest double below 1e9
    .lineSizeLimit = 131088,
    .frameSizeLimit = 65536,
};

}  // namespace korv::mosaikframe
