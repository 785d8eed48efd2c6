#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The shift of the output pixels, resolved with the image buffer.
inline constexpr Reg dynamicShiftRegisterRows[] = {
    Reg::OutputFormatDynamicShiftShiftValue,
};

// The output format source.
inline constexpr Reg outputFormatRegisterRows[] = {
    Reg::OutputFormatFGFORMATSelectSource,
};

}  // namespace korv::engine
