#pragma once

#include "generated/common/SdkParameterIds.h"
#include "generated/common/tree/TreeOrder.h"

namespace korv::engine {

// The white balance gains in the order of the designs' coefficient registers.
// clang-format off
inline constexpr TreeItem rgbWhiteBalanceTreeOrder[] = {
    {.category = "White Balance"},
    {.id = sdk::FG_SCALINGFACTOR_RED},
    {.id = sdk::FG_SCALINGFACTOR_BLUE},
    {.id = sdk::FG_SCALINGFACTOR_GREEN},
};
inline constexpr TreeItem bayerWhiteBalanceTreeOrder[] = {
    {.category = "White Balance"},
    {.id = sdk::FG_SCALINGFACTOR_GREEN},
    {.id = sdk::FG_SCALINGFACTOR_RED},
    {.id = sdk::FG_SCALINGFACTOR_BLUE},
};
// clang-format on

}  // namespace korv::engine
