#pragma once

#include "generated/common/ParameterEngine.h"

namespace korv::areatrigger {

// The read-out of an area-scan applet: the shared design description, the applet's further design
// start values, then the trigger generator stopped with its queue cleared and the reported output
// selects set. Reports nothing: the first failure ends it.
void readDesignInfo(engine::ParameterEngine& engine);

}  // namespace korv::areatrigger
