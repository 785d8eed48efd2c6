#pragma once

#include "generated/common/SdkParameterIds.h"
#include "generated/common/tree/TreeOrder.h"

namespace korv::engine {

// The buffer fill level and overflow.
// clang-format off
inline constexpr TreeItem bufferStatusTreeOrder[] = {
    {.category = "Overflow"},
    {.id = sdk::FG_FILLLEVEL},
    {.id = sdk::FG_OVERFLOW},
};
// clang-format on

}  // namespace korv::engine
