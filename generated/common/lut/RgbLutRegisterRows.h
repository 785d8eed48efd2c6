#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The contents of the red, green and blue lookup tables.
// clang-format off
inline constexpr RegisterRow rgbLutContentRegisterRows[] = {
    {.key = Reg::LookupTableRLUTcontent, .path = "Device1_Process0_LookupTable_R_LUTcontent"},
    {.key = Reg::LookupTableGLUTcontent, .path = "Device1_Process0_LookupTable_G_LUTcontent"},
    {.key = Reg::LookupTableBLUTcontent, .path = "Device1_Process0_LookupTable_B_LUTcontent"},
};
// clang-format on

}  // namespace korv::engine
