#pragma once

#include "generated/common/areatrigger/AreaTriggerProfile.h"

namespace korv::mosaikframe {

// The 125 MHz design clock of the trigger block: 8 ns ticks.
inline constexpr const areatrigger::AreaTriggerClock& areaTriggerClock = areatrigger::kTriggerClock125MHz;

// Trigger block of the 125 MHz design: its clock, and the start values its read-out sets.
extern const engine::AreaTriggerProfile areaTriggerProfile;

// Start values that follow from the design, set by the read-out after the shared steps and before
// it stops the generator.
void readOutStartValues(engine::ParameterEngine& engine);

}  // namespace korv::mosaikframe
