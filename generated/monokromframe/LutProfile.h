#pragma once

#include "generated/common/lut/LutProfile.h"

namespace korv::monokromframe {

// One gray table of 65536 entries, 16 bits in and out.
extern const engine::LutProfile lutProfile;

}  // namespace korv::monokromframe
