#pragma once

#include <cstdint>

struct ParameterNode;

namespace korv::engine {

// Depth-first search of a parameter tree (such as the runtime's tree of design parameters) for the
// parameter node with `id`; categories are never returned. Null when absent.
const ParameterNode* findDesignObject(const ParameterNode* node, int32_t id);

}  // namespace korv::engine
