#pragma once

// SET and GET on the engine as the exports see them: the code a handler throws, or 0.

#include <cstdint>

#include "generated/common/ParameterEngine.h"

namespace korv::lut::testing {

inline int setCode(engine::ParameterEngine& engine, int32_t id, const void* value, int32_t type) {
    try {
        engine.setSdkParameter(id, value, 0, type);
    } catch (int code) {
        return code;
    }
    return 0;
}

inline int getCode(engine::ParameterEngine& engine, int32_t id, void* value, int32_t type) {
    try {
        engine.getSdkParameter(id, value, 0, type);
    } catch (int code) {
        return code;
    }
    return 0;
}

}  // namespace korv::lut::testing
