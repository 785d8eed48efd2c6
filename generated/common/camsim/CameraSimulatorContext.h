#pragma once

#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/camsim/CameraSimulatorHandlers.h"
#include "generated/common/camsim/CameraSimulatorMath.h"
#include "generated/common/geometry/EngineRegisterReader.h"

// What the camera-simulator handlers share: the applet's profile, the simulator state of the instance,
// the sizes in force, and the rates and allowances computed from them.
namespace korv::camsim::detail {

const CameraSimulatorProfile& profileOf(engine::ParameterEngine& engine);

inline CameraSimulatorState& stateOf(engine::ParameterEngine& engine) {
    return engine.state<CameraSimulatorState>();
}

inline double pixelRateOf(engine::ParameterEngine& engine) {
    return stateOf(engine).pixelRate.value_or(profileOf(engine).startPixelRate);
}

inline int32_t selectModeOf(engine::ParameterEngine& engine) {
    return engine.shadow(sdk::FG_CAMERASIMULATOR_SELECT_MODE).i;
}

SimulatorSizes sizesOf(engine::ParameterEngine& engine);

// The rates and allowances of the current sizes, with the registers read through the engine.
class Simulator {
public:
    explicit Simulator(engine::ParameterEngine& engine)
        : profile_(profileOf(engine)),
          sizes_(sizesOf(engine)),
          reader_(engine),
          rates_(profile_, sizes_, reader_),
          allowances_(profile_, sizes_, rates_, pixelRateOf(engine)) {}

    const SimulatorRates& rates() const { return rates_; }
    const SimulatorAllowances& allowances() const { return allowances_; }

private:
    const CameraSimulatorProfile& profile_;
    const SimulatorSizes sizes_;
    geometry::EngineRegisterReader reader_;
    const SimulatorRates rates_;
    const SimulatorAllowances allowances_;
};

// The largest height the height setter takes: what the sizes and the rates running leave, and in the
// frame-rate mode room for the frame-rate shadow, which the setter sets again at the new height.
uint32_t heightAllowance(engine::ParameterEngine& engine);

inline void write32(engine::ParameterEngine& engine, engine::Reg key, int32_t value) {
    engine.writeRegister(key, &value, engine::kTypeInt32);
}

inline int32_t read32(engine::ParameterEngine& engine, engine::Reg key) {
    int32_t value = 0;
    engine.readRegister(key, &value, engine::kTypeInt32);
    return value;
}

}  // namespace korv::camsim::detail
