#pragma once

#include "generated/common/debug/DebugProfile.h"

namespace korv::mosaikframe {

// Debug-module registers live under process 0.
extern const engine::DebugProfile debugProfile;

}  // namespace korv::mosaikframe
