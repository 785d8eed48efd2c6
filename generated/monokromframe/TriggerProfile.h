#pragma once

#include "generated/common/areatrigger/AreaTriggerProfile.h"

namespace korv::monokromframe {

// Trigger block of the 160 MHz design: 6.25 ns ticks, and the start values its read-out sets.
extern const engine::AreaTriggerProfile areaTriggerProfile;

}  // namespace korv::monokromframe
