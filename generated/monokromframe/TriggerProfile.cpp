#include "generated/monokromframe/TriggerProfile.h"

#include "generated/common/camsim/CameraSimulatorHandlers.h"
#include "generated/monokromframe/CamSimProfile.h"

namespace korv::monokromframe {

namespace {

// The design has no Bayer phase: the read-out sets the camera-simulator start values only.
void readOutStartValues(engine::ParameterEngine& engine) {
    camsim::startCameraSimulator(engine, cameraSimulatorProfile);
}

}  // namespace

const engine::AreaTriggerProfile areaTriggerProfile{
    .clock =
        {
            .tickNs = 6.25,
            .tickForm = areatrigger::TickForm::DivideByTick,
            .tickReciprocal = 0.0,
            .debounceStepNs = 18.75,
            .minRate = 0.03725290298461914,  // 160 MHz / 2^32
            .maxRate = 15999999.999999998,   // 1 / (10 * 6.25 * 1e-9), the double just below 16 MHz
            .softwareTriggerPauseNs = 60,
        },
    .designStartValues = readOutStartValues,
};

}  // namespace korv::monokromframe
