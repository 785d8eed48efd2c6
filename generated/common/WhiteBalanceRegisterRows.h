#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The white balance coefficients of the RGB designs.
// clang-format off
inline constexpr Reg rgbWhiteBalanceRegisterRows[] = {
    Reg::WhiteBalanceWhiteRedCoefficient,
    Reg::WhiteBalanceWhiteBlueCoefficient,
    Reg::WhiteBalanceWhiteGreenCoefficient,
};
// clang-format on

}  // namespace korv::engine
