#pragma once

#include <cstdint>

#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/RegisterKeys.h"
#include "generated/common/areatrigger/AreaTriggerProfile.h"

// Register access and per-instance state shared by the area-trigger handlers.
namespace korv::areatrigger {

using engine::ParameterEngine;
using engine::Reg;

inline constexpr int kGeneratorCount = 4;
inline constexpr uint32_t kPulse = 2;          // a write of 2 to a mode register makes one pulse
inline constexpr int kOutputSelectCount = 10;  // eight outputs, then two front outputs

// Per-instance members of the trigger block that are not shadow values.
struct AreaTriggerState {
    // Reported values of the output selects (GPO 0..7, front GPO 0..1) after the camera-A mapping.
    int32_t mappedOutputSelects[kOutputSelectCount] = {60, 61, 5, 5, 5, 5, 5, 5, 60, 61};
    // The queue mode was set in generator mode, where its registers are not written; they are
    // written when the mode leaves the generator.
    bool queueRegistersPending = false;
};

inline const AreaTriggerClock& clockOf(ParameterEngine& engine) {
    const engine::AreaTriggerProfile* profile = engine.profile().areaTrigger;
    if (profile == nullptr) throw engine::kErrNotAvailable;
    return profile->clock;
}

// Register values travel as value type 2 with index 0. The cell is always 64 bits wide and cleared
// before a read: the runtime takes or fills as many bytes as the register holds, and the low 32 bits
// of the cell are the 32-bit value on the little-endian targets.
inline void write32(ParameterEngine& engine, Reg key, uint32_t value) {
    uint64_t cell = value;
    engine.writeRegister(key, &cell, engine::kTypeInt32);
}

inline void write64(ParameterEngine& engine, Reg key, uint64_t value) {
    uint64_t cell = value;
    engine.writeRegister(key, &cell, engine::kTypeInt32);
}

inline uint64_t read64(ParameterEngine& engine, Reg key) {
    uint64_t cell = 0;
    engine.readRegister(key, &cell, engine::kTypeInt32);
    return cell;
}

inline uint32_t read32(ParameterEngine& engine, Reg key) {
    return static_cast<uint32_t>(read64(engine, key));
}

inline int32_t& shadowInt(ParameterEngine& engine, int32_t id) {
    return engine.shadow(id).i;
}
inline double& shadowDouble(ParameterEngine& engine, int32_t id) {
    return engine.shadow(id).d;
}

template <class T>
T& outCell(void* out) {
    return *static_cast<T*>(out);
}

}  // namespace korv::areatrigger
