#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The contents of the red, green and blue lookup tables.
inline constexpr Reg rgbLutContentRegisterRows[] = {
    Reg::LookupTableRLUTcontent,
    Reg::LookupTableGLUTcontent,
    Reg::LookupTableBLUTcontent,
};
// The content of the one gray lookup table.
inline constexpr Reg grayLutContentRegisterRows[] = {
    Reg::LookupTableLookupTableLUTcontent,
};
// The switch of the tables and the processing curve.
inline constexpr Reg lutSwitchRegisterRows[] = {
    Reg::LookupTableEnableLUTValue,
};

}  // namespace korv::engine
