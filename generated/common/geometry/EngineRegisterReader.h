#pragma once

#include "base/TypedAccess.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/geometry/DesignRegisterReader.h"

namespace korv::geometry {

// Reads 32-bit design registers of one instance through its engine (value type 2, index 0).
class EngineRegisterReader : public DesignRegisterReader {
public:
    explicit EngineRegisterReader(engine::ParameterEngine& engine) : engine_(engine) {}

    uint32_t readRegister(engine::Reg key) override {
        uint32_t value = 0;
        engine_.readRegister(key, &value, engine::kTypeInt32);
        return value;
    }

private:
    engine::ParameterEngine& engine_;
};

}  // namespace korv::geometry
