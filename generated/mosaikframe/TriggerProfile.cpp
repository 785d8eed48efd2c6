#include "generated/mosaikframe/TriggerProfile.h"

namespace korv::mosaikframe {

const engine::AreaTriggerProfile areaTriggerProfile{
    .clock =
        {
            .tickNs = 8.0,
            .tickForm = areatrigger::TickForm::MultiplyByReciprocal,
            .tickReciprocal = 0.125,
            .debounceStepNs = 24.0,
            .minRate = 0.0291038304567337,
            .maxRate = 12500000.0,
            .softwareTriggerPauseNs = 80,
        },
    .designStartValues = readOutStartValues,
};

}  // namespace korv::mosaikframe
