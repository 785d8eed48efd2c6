#pragma once

#include <cstddef>

#include "generated/common/persist/PersistProfile.h"

namespace korv::monokromscan {

inline constexpr size_t kPersistRowCount = 110;

// The port section of monokromscan's configuration files and its defaults, in catalogue order.
extern const engine::PersistProfile persistProfile;

}  // namespace korv::monokromscan
