#pragma once

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/lut/LutBlock.h"
#include "generated/common/lut/LutHandlers.h"
#include "generated/common/lut/LutProfile.h"

// The rows both gray applets (area and line scan) share: Mono pixel formats and the gray table.
namespace korv::engine {

// Mono8 to Mono16, Mono8 at start.
inline constexpr auto grayPixelFormatBlock = pixelFormatBlock(monoPixelFormatTable, 257);

// One gray table of 65536 entries, 16 bits in and out, without a switch, in place of the colour tables.
inline constexpr LutProfile kGrayLutProfile{.inBits = 16, .outBits = 16, .channels = kGrayLutChannels};
inline constexpr auto grayLutBlock =
    lutBlock(kGrayLutChannels, kGrayLutProfile.inBits, kGrayLutProfile.outBits);

}  // namespace korv::engine
