#include "generated/common/camsim/CameraSimulatorContext.h"

namespace korv::camsim::detail {

const CameraSimulatorProfile& profileOf(engine::ParameterEngine& engine) {
    const CameraSimulatorProfile* profile = engine.profile().cameraSimulator;
    if (profile == nullptr) throw engine::kErrNotAvailable;
    return *profile;
}

SimulatorSizes sizesOf(engine::ParameterEngine& engine) {
    const CameraSimulatorState& state = stateOf(engine);
    return SimulatorSizes{.width = state.effectiveWidth,
                          .lineGap = state.effectiveLineGap,
                          .frameGap = state.effectiveFrameGap,
                          .height = static_cast<uint32_t>(engine.shadow(sdk::FG_CAMERASIMULATOR_HEIGHT).i),
                          .selectMode = selectModeOf(engine)};
}

}  // namespace korv::camsim::detail
