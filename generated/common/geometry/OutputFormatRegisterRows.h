#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The shift of the output pixels, resolved with the image buffer.
// clang-format off
inline constexpr RegisterRow dynamicShiftRegisterRows[] = {
    {.key = Reg::OutputFormatDynamicShiftShiftValue, .path = "Device1_Process0_OutputFormat_DynamicShift_Shift_Value"},
};
// clang-format on

// The output format source.
// clang-format off
inline constexpr RegisterRow outputFormatRegisterRows[] = {
    {.key = Reg::OutputFormatFGFORMATSelectSource, .path = "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource"},
};
// clang-format on

}  // namespace korv::engine
