#pragma once

// One run of a configuration load: the file's values stored as the shadows (phase 1), the groups checked
// on them, then every setter once in table order (phase 2), with the board's writes held.

#include <vector>

#include "generated/common/persist/FileValues.h"
#include "generated/common/persist/LoadGroups.h"

namespace korv::persist {

struct RunOutcome {
    std::vector<const engine::ParamRow*> refused;  // in table order
    bool alone = false;    // a file value failed what a SET checks of it alone: no setter ran
    bool regroup = false;  // a group did not hold on the file's values: no setter ran
};

// Runs the load once on the values `values` gives; a code a setter throws regardless ends the run, and
// the load.
RunOutcome runLoad(engine::ParameterEngine& engine, FileValues& values, GroupChecks& groups);

}  // namespace korv::persist
