/*
 * Defines the colour lookup-table profile and the registers its handlers write.
 */
#include "generated/mosaikframe/LutProfile.h"

namespace korv::mosaikframe {

const engine::LutProfile lutProfile{.inBits = 14, .outBits = 14, .channels = engine::kRgbLutChannels};

// A view of the shared RGB table registers, not a separate list.
const std::span<const engine::Reg> lutHandlerRegisters = engine::kRgbLutRegisters;

}  // namespace korv::mosaikframe
