#pragma once

namespace korv::engine {

class ParameterEngine;

// Start-up step of an applet whose profile has a tree: builds port 0 of the instance's parameter tree
// from the profile's fixed part, the design's registers (direct register access) and the published
// design parameters, and enters the parameter nodes into the instance's node map.
void initParameterInfo(ParameterEngine& engine);

}  // namespace korv::engine
