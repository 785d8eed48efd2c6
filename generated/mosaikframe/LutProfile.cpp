#include "generated/mosaikframe/LutProfile.h"

namespace korv::mosaikframe {

const std::span<const engine::Reg> lutHandlerRegisters = engine::kRgbLutRegisters;

}  // namespace korv::mosaikframe
