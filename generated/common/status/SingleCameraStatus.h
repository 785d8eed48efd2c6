#pragma once

#include <span>

#include "generated/common/RegisterKeys.h"
#include "generated/common/status/StatusProfile.h"

namespace korv::status {

// Status of the area-scan designs: one camera port and four DRAM banks in the frame buffer.
extern const engine::StatusProfile singleCameraStatusProfile;

// The registers the status getters read by key.
extern const std::span<const engine::Reg> singleCameraStatusRegisters;

}  // namespace korv::status
