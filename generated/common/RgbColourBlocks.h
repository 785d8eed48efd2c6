#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/RowAssembly.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/WhiteBalanceBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/lut/LutHandlers.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/lut/LutSwitchBlock.h"

// Rows that the RGB applets (area and line scan) share and mosaikframe has otherwise: the RGB pixel
// formats; with them the lookup-table switch and the white balance, whose blocks these includes bring.
namespace korv::engine {

// Three colour tables of 16384 entries, 14 bits in and 16 out, behind the design's switch.
inline constexpr LutProfile kSwitchedRgbLutProfile{
    .inBits = 14, .outBits = 16, .channels = kRgbLutChannels, .hasSwitch = true};

inline constexpr auto rgbPixelFormatBlock = pixelFormatBlock(rgbPixelFormatTable, 1025);

}  // namespace korv::engine
