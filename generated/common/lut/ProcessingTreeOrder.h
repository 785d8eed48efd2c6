#pragma once

#include "generated/common/SdkParameterIds.h"
#include "generated/common/tree/TreeOrder.h"

namespace korv::engine {

// The processor that fills the lookup tables.
// clang-format off
inline constexpr TreeItem processingTreeOrder[] = {
    {.category = "Processing"},
    {.id = sdk::FG_PROCESSING_OFFSET},
    {.id = sdk::FG_PROCESSING_GAIN},
    {.id = sdk::FG_PROCESSING_GAMMA},
    {.id = sdk::FG_PROCESSING_INVERT},
};
// clang-format on

}  // namespace korv::engine
