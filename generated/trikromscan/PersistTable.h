#pragma once

#include <cstddef>

#include "generated/common/persist/PersistProfile.h"

namespace korv::trikromscan {

inline constexpr size_t kPersistRowCount = 114;

// The port section of trikromscan's configuration files and its defaults, in catalogue order.
extern const engine::PersistProfile persistProfile;

}  // namespace korv::trikromscan
