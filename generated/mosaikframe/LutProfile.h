#pragma once

#include <span>

#include "generated/common/RegisterKeys.h"
#include "generated/common/lut/LutProfile.h"

namespace korv::mosaikframe {

// Three colour tables of 16384 entries, 14 bits in and out.
inline constexpr engine::LutProfile lutProfile{
    .inBits = 14, .outBits = 14, .channels = engine::kRgbLutChannels};

// The registers the lookup-table handlers write by key.
extern const std::span<const engine::Reg> lutHandlerRegisters;

}  // namespace korv::mosaikframe
