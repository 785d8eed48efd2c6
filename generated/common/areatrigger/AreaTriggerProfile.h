#pragma once

#include "generated/common/areatrigger/AreaTriggerClock.h"

namespace korv::engine {

class ParameterEngine;

// What an area-scan applet states about its trigger block: the design clock, and the start values
// that its design read-out sets in other families' members after the shared steps (Bayer phase).
struct AreaTriggerProfile {
    areatrigger::AreaTriggerClock clock;
    void (*designStartValues)(ParameterEngine& engine) = nullptr;
};

}  // namespace korv::engine
