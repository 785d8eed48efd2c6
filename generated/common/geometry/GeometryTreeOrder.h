#pragma once

#include "generated/common/SdkParameterIds.h"
#include "generated/common/tree/TreeOrder.h"

namespace korv::engine {

// The sensor geometry and the region of interest.
// clang-format off
inline constexpr TreeItem geometryTreeOrder[] = {
    {.category = "Sensor Geometry"},
    {.id = sdk::FG_VANTAGEPOINT},
    {.id = sdk::FG_SENSORWIDTH},
    {.id = sdk::FG_SENSORHEIGHT},
    {.category = "ROI"},
    {.id = sdk::FG_WIDTH},
    {.id = sdk::FG_HEIGHT},
    {.id = sdk::FG_XOFFSET},
    {.id = sdk::FG_YOFFSET},
};
// clang-format on

}  // namespace korv::engine
