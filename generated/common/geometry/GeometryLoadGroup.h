#pragma once

#include "generated/common/LoadGroup.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/geometry/GeometryHandlers.h"

namespace korv::geometry {

// The vantage point, the sensor's size, the image's size and its offsets, each a part of its own in table
// order.
inline constexpr engine::LoadGroup::Row kGeometryRows[] = {
    {.id = sdk::FG_VANTAGEPOINT.id, .part = 0}, {.id = sdk::FG_SENSORWIDTH.id, .part = 1},
    {.id = sdk::FG_SENSORHEIGHT.id, .part = 2}, {.id = sdk::FG_WIDTH.id, .part = 3},
    {.id = sdk::FG_HEIGHT.id, .part = 4},       {.id = sdk::FG_XOFFSET.id, .part = 5},
    {.id = sdk::FG_YOFFSET.id, .part = 6},
};

inline constexpr engine::LoadGroup kGeometryLoadGroup{.rows = kGeometryRows, .holds = geometryHoldsInLoad};

}  // namespace korv::geometry
