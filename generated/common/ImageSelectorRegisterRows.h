#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The image selector.
// clang-format off
inline constexpr RegisterRow imageSelectorRegisterRows[] = {
    {.key = Reg::ImageSelectorFGIMGSELECTPERIODDivisor, .path = "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"},
    {.key = Reg::ImageSelectorFGIMGSELECTPHASENumber, .path = "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number"},
};
// clang-format on

}  // namespace korv::engine
