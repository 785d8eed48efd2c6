/*
 * Resolves what the camera simulator handlers need from the engine: its profile, the sizes in
 * force, and how much height the other settings leave.
 */
#include "generated/common/camsim/CameraSimulatorContext.h"

namespace korv::camsim::detail {

// A device profile without a camera simulator makes every caller fail with kErrNotAvailable rather
// than read through a null pointer.
const CameraSimulatorProfile& profileOf(engine::ParameterEngine& engine) {
    const CameraSimulatorProfile* profile = engine.profile().cameraSimulator;
    if (profile == nullptr) throw engine::kErrNotAvailable;
    return *profile;
}

// Width and gaps come from the state's effective values, while height is read from the shadow as
// stored.
SimulatorSizes sizesOf(engine::ParameterEngine& engine) {
    const CameraSimulatorState& state = stateOf(engine);
    return SimulatorSizes{.width = state.effectiveWidth,
                          .lineGap = state.effectiveLineGap,
                          .frameGap = state.effectiveFrameGap,
                          .height = static_cast<uint32_t>(engine.shadow(sdk::FG_CAMERASIMULATOR_HEIGHT).i),
                          .selectMode = selectModeOf(engine)};
}

// Outside frame-rate mode, the allowance from the other sizes is the answer. In frame-rate mode,
// it is further narrowed by the frame rate in the shadow.
uint32_t heightAllowance(engine::ParameterEngine& engine) {
    const Simulator simulator(engine);
    const uint32_t allowance = simulator.allowances().height();
    if (selectModeOf(engine) != kModeFrameRate) return allowance;
    const engine::ParamRow& rate = engine.row(sdk::FG_CAMERASIMULATOR_FRAMERATE);
    const double applied = engine.shadow(rate.id).d;
    // The negated comparison also answers 0 for a NaN rate.
    if (!(applied >= rate.tree.floatMin)) return 0;  // the frame-rate setter refuses it at any height
    return heightRoomAt(pixelRateOf(engine), applied, stateOf(engine).effectiveWidth, allowance);
}

}  // namespace korv::camsim::detail
