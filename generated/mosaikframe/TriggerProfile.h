#pragma once

#include "generated/common/areatrigger/AreaTriggerProfile.h"

namespace korv::mosaikframe {

// Trigger block of the 125 MHz design: 8 ns ticks, and the start values its read-out sets.
extern const engine::AreaTriggerProfile areaTriggerProfile;

// Start values that follow from the design, set by the read-out after the shared steps and before
// it stops the generator.
void readOutStartValues(engine::ParameterEngine& engine);

}  // namespace korv::mosaikframe
