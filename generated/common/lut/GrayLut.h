#pragma once

#include "generated/common/RegisterKeys.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/lut/LutProfile.h"

namespace korv::lut {

// The one lookup table of the gray designs: FG_LUT_VALUE, its content register and the "[gray]"
// section, which lookup-table files number 3.
inline constexpr engine::LutChannel kGrayLutChannels[] = {
    {.valueId = sdk::FG_LUT_VALUE,
     .reg = engine::Reg::LookupTableLookupTableLUTcontent,
     .section = "[gray]",
     .fileId = 3},
};

inline constexpr engine::Reg kGrayLutRegisterKeys[] = {engine::Reg::LookupTableLookupTableLUTcontent};

}  // namespace korv::lut
