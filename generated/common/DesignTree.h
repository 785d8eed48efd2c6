#pragma once

#include <cstdint>

#include "base/ParameterNode.h"

namespace korv::engine {

// Depth-first search of a parameter tree (such as the runtime's tree of design parameters) for the
// parameter node with `id`; categories are never returned. Null when absent.
const ParameterNode* findDesignObject(const ParameterNode* node, int32_t id);

// The kinds of design parameter the applet publishes under its own names ("DTWA_"): the value kinds a
// host can read and write, not categories or commands.
bool isAccessibleDesignParameterKind(ParameterKind kind);

}  // namespace korv::engine
