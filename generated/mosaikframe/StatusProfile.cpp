/*
 * Copies the shared area status profile and gives status getters a view of its registers.
 */
#include "generated/mosaikframe/StatusProfile.h"

namespace korv::mosaikframe {

const engine::StatusProfile statusProfile = engine::kAreaStatusProfile;

const std::span<const engine::Reg> statusHandlerRegisters = engine::kAreaStatusRegisters;

}  // namespace korv::mosaikframe
