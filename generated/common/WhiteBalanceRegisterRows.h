#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The white balance coefficients of the RGB designs.
inline constexpr Reg rgbWhiteBalanceRegisterRows[] = {
    Reg::WhiteBalanceWhiteRedCoefficient,
    Reg::WhiteBalanceWhiteBlueCoefficient,
    Reg::WhiteBalanceWhiteGreenCoefficient,
};

}  // namespace korv::engine
