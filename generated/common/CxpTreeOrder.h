#pragma once

#include "generated/common/SdkParameterIds.h"
#include "generated/common/tree/TreeOrder.h"

namespace korv::engine {

// The camera link: the camera's pixel format and the trigger packet mode.
// clang-format off
inline constexpr TreeItem coaXPressTreeOrder[] = {
    {.category = "CoaXPress"},
    {.id = sdk::FG_PIXELFORMAT},
    {.id = sdk::FG_CXP_TRIGGER_PACKET_MODE},
};
// clang-format on

}  // namespace korv::engine
