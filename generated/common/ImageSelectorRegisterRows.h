#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The image selector.
inline constexpr Reg imageSelectorRegisterRows[] = {
    Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
    Reg::ImageSelectorFGIMGSELECTPHASENumber,
};

}  // namespace korv::engine
