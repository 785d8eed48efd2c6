#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The camera link's trigger packet mode.
// clang-format off
inline constexpr RegisterRow cxpRegisterRows[] = {
    {.key = Reg::CameraCameraTxTriggerPacketMode, .path = "Device1_Process0_Camera_Camera_TxTriggerPacketMode"},
};
// clang-format on

}  // namespace korv::engine
