#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The camera link's trigger packet mode.
// clang-format off
inline constexpr Reg cxpRegisterRows[] = {
    Reg::CameraCameraTxTriggerPacketMode,
};
// clang-format on

}  // namespace korv::engine
