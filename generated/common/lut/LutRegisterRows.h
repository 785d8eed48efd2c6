#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// clang-format off
// The contents of the red, green and blue lookup tables.
inline constexpr RegisterRow rgbLutContentRegisterRows[] = {
    {.key = Reg::LookupTableRLUTcontent, .path = "Device1_Process0_LookupTable_R_LUTcontent"},
    {.key = Reg::LookupTableGLUTcontent, .path = "Device1_Process0_LookupTable_G_LUTcontent"},
    {.key = Reg::LookupTableBLUTcontent, .path = "Device1_Process0_LookupTable_B_LUTcontent"},
};
// The content of the one gray lookup table.
inline constexpr RegisterRow grayLutContentRegisterRows[] = {
    {.key = Reg::LookupTableLookupTableLUTcontent, .path = "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
};
// The switch of the tables and the processing curve.
inline constexpr RegisterRow lutSwitchRegisterRows[] = {
    {.key = Reg::LookupTableEnableLUTValue, .path = "Device1_Process0_LookupTable_EnableLUT_Value"},
};
// clang-format on

}  // namespace korv::engine
