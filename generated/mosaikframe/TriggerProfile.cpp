/*
 * Gives mosaikframe's trigger block the 125 MHz clock and the start values its read-out sets.
 */
#include "generated/mosaikframe/TriggerProfile.h"

namespace korv::mosaikframe {

const engine::AreaTriggerProfile areaTriggerProfile{
    .clock = areatrigger::kTriggerClock125MHz,
    .designStartValues = readOutStartValues,
};

}  // namespace korv::mosaikframe
