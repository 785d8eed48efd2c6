#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The image selector.
// clang-format off
inline constexpr Reg imageSelectorRegisterRows[] = {
    Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
    Reg::ImageSelectorFGIMGSELECTPHASENumber,
};
// clang-format on

}  // namespace korv::engine
