/*
 * Row handlers shared across applets: sending a shadow to the runtime library and reading it back
 * under the row's own id, the image selector's cross-checks of position and period, and the .hap
 * name. Each handler reports failure by throwing an int code.
 */
#include "generated/common/Handlers.h"

#include <cstring>
#include <string>

#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"

namespace korv::engine {

void applyRuntimeForward(ParameterEngine& engine, const ParamRow& row, const SetValue&) {
    // The shadow is sent, not the value argument, because the setter has already stored the new
    // value there. A nonzero result thrown here makes the setter put the old shadow back.
    const int result = engine.runtimeWrite(row.id, &engine.shadow(row.id).i, 0, kTypeInt32);
    if (result != 0) throw result;
}

void getRuntimeInt32(ParameterEngine& engine, const ParamRow& row, void* out) {
    const int result = engine.runtimeRead(row.id, out, 0, kTypeInt32);
    if (result != 0) throw result;
}

void validateImgSelectPeriod(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    const auto position = static_cast<uint32_t>(engine.shadow(sdk::FG_IMG_SELECT).i);
    // With position 3 standing, period 4 passes and period 3 throws kErrOutOfRange.
    if (static_cast<uint32_t>(value.i) <= position) throw kErrOutOfRange;
}

void validateImgSelect(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    const auto period = static_cast<uint32_t>(engine.shadow(sdk::FG_IMG_SELECT_PERIOD).i);
    // This mirrors the period's check: with period 4 standing, positions 0 to 3 pass.
    if (period <= static_cast<uint32_t>(value.i)) throw kErrOutOfRange;
}

bool imageSelectionHoldsInLoad(ParameterEngine& engine) {
    // This is the same rule as the two validators, applied to both shadows as they stand at once.
    return static_cast<uint32_t>(engine.shadow(sdk::FG_IMG_SELECT_PERIOD).i) >
           static_cast<uint32_t>(engine.shadow(sdk::FG_IMG_SELECT).i);
}

void getHapFile(ParameterEngine& engine, const ParamRow&, void* out) {
    const std::string name = std::string(engine.profile().appletName) + ".hap";
    // The terminator is copied too, so the caller's buffer must hold the name plus one byte.
    std::memcpy(out, name.c_str(), name.size() + 1);
}

}  // namespace korv::engine
