#pragma once

#include <span>

#include "generated/common/RegisterKeys.h"
#include "generated/common/status/StatusProfile.h"

namespace korv::mosaikframe {

// One camera port and four DRAM banks in the frame buffer.
extern const engine::StatusProfile statusProfile;

// The registers the status getters read by key.
extern const std::span<const engine::Reg> statusHandlerRegisters;

}  // namespace korv::mosaikframe
