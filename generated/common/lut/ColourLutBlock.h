#pragma once

#include <array>

#include "generated/common/ParamRow.h"
#include "generated/common/lut/LutBlock.h"
#include "generated/common/lut/LutProfile.h"

namespace korv::engine {

// Type, properties and the three colour tables of the lookup table, loaded and saved as files; the
// tables' size and range are the profile's.
constexpr std::array<ParamRow, 9> colourLutBlock(const LutProfile& profile) {
    return lutBlock(kRgbLutChannels, profile.inBits, profile.outBits);
}

}  // namespace korv::engine
