#pragma once

#include "generated/common/LoadGroup.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/geometry/OutputFormatHandlers.h"

namespace korv::geometry {

// The output format, the bit alignment and the custom shift, each a part of its own in table order.
inline constexpr engine::LoadGroup::Row kOutputFormatRows[] = {
    {.id = sdk::FG_FORMAT.id, .part = 0},
    {.id = sdk::FG_BITALIGNMENT.id, .part = 1},
    {.id = sdk::FG_CUSTOM_BIT_SHIFT_RIGHT.id, .part = 2},
};

inline constexpr engine::LoadGroup kOutputFormatLoadGroup{.rows = kOutputFormatRows,
                                                          .holds = outputFormatHoldsInLoad};

}  // namespace korv::geometry
