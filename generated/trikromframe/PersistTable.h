#pragma once

#include <cstddef>

#include "generated/common/persist/PersistProfile.h"

namespace korv::trikromframe {

inline constexpr size_t kPersistRowCount = 96;

// The port section of trikromframe's configuration files, in catalogue order.
extern const engine::PersistRow persistRows[kPersistRowCount];
extern const engine::PersistProfile persistProfile;

}  // namespace korv::trikromframe
