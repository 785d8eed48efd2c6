#pragma once

#include <cstddef>

#include "generated/common/persist/PersistProfile.h"

namespace korv::monokromframe {

inline constexpr size_t kPersistRowCount = 92;

// The port section of monokromframe's configuration files, in catalogue order.
extern const engine::PersistRow persistRows[kPersistRowCount];
extern const engine::PersistProfile persistProfile;

}  // namespace korv::monokromframe
