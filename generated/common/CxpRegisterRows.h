#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The camera link's trigger packet mode.
inline constexpr Reg cxpRegisterRows[] = {
    Reg::CameraCameraTxTriggerPacketMode,
};

}  // namespace korv::engine
