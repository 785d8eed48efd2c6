#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The shift of the output pixels, resolved with the image buffer.
// clang-format off
inline constexpr Reg dynamicShiftRegisterRows[] = {
    Reg::OutputFormatDynamicShiftShiftValue,
};
// clang-format on

// The output format source.
// clang-format off
inline constexpr Reg outputFormatRegisterRows[] = {
    Reg::OutputFormatFGFORMATSelectSource,
};
// clang-format on

}  // namespace korv::engine
