#pragma once

#include "generated/common/debug/DebugProfile.h"

namespace korv::debug {

// Designs whose debug-module registers live under process 0.
extern const engine::DebugProfile processZeroDebugProfile;

}  // namespace korv::debug
