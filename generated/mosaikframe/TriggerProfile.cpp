#include "generated/mosaikframe/TriggerProfile.h"

namespace korv::mosaikframe {

const engine::AreaTriggerProfile areaTriggerProfile{
    .clock = areaTriggerClock,
    .designStartValues = readOutStartValues,
};

}  // namespace korv::mosaikframe
