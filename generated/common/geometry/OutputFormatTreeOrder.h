#pragma once

#include "generated/common/SdkParameterIds.h"
#include "generated/common/tree/TreeOrder.h"

namespace korv::engine {

// The output pixel format.
// clang-format off
inline constexpr TreeItem outputFormatTreeOrder[] = {
    {.category = "Output Format"},
    {.id = sdk::FG_FORMAT},
    {.id = sdk::FG_BITALIGNMENT},
    {.id = sdk::FG_PIXELDEPTH},
    {.id = sdk::FG_CUSTOM_BIT_SHIFT_RIGHT},
};
// clang-format on

}  // namespace korv::engine
