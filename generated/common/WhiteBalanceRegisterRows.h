#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The white balance coefficients of the RGB designs.
// clang-format off
inline constexpr RegisterRow rgbWhiteBalanceRegisterRows[] = {
    {.key = Reg::WhiteBalanceWhiteRedCoefficient, .path = "Device1_Process0_WhiteBalance_White_RedCoefficient"},
    {.key = Reg::WhiteBalanceWhiteBlueCoefficient, .path = "Device1_Process0_WhiteBalance_White_BlueCoefficient"},
    {.key = Reg::WhiteBalanceWhiteGreenCoefficient, .path = "Device1_Process0_WhiteBalance_White_GreenCoefficient"},
};
// clang-format on

}  // namespace korv::engine
