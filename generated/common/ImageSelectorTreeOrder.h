#pragma once

#include "generated/common/SdkParameterIds.h"
#include "generated/common/tree/TreeOrder.h"

namespace korv::engine {

// The image selector.
// clang-format off
inline constexpr TreeItem imageSelectorTreeOrder[] = {
    {.category = "Image Selector"},
    {.id = sdk::FG_IMG_SELECT_PERIOD},
    {.id = sdk::FG_IMG_SELECT},
};
// clang-format on

}  // namespace korv::engine
