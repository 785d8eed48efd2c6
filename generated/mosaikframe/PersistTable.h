#pragma once

#include <cstddef>

#include "generated/common/persist/PersistProfile.h"

namespace korv::mosaikframe {

inline constexpr size_t kPersistRowCount = 95;

// The port section of mosaikframe's configuration files, in catalogue order.
extern const engine::PersistRow persistRows[kPersistRowCount];
extern const engine::PersistProfile persistProfile;

}  // namespace korv::mosaikframe
