#pragma once

#include <cstdint>
#include <span>

#include "base/ParameterNode.h"
#include "generated/common/ParameterEngine.h"

// What setters change in the description tree after start: a node's access code and its limits.
// Every helper finds the node on port 0 by SDK id and leaves a missing node alone; a limit is written
// only through the member of the node's own kind, never through the wrong part of its union.
namespace korv::engine {

// Access codes of a tree node.
inline constexpr int32_t kNodeWritable = 7;
inline constexpr int32_t kNodeReadOnly = 1;

inline void setNodeAccess(ParameterEngine& engine, int32_t id, int32_t access) {
    engine.editNode(id, [access](ParameterNode& node) { node.access = access; });
}

// Modes and switches open and close the nodes of a group together.
inline void setNodesAccess(ParameterEngine& engine, std::span<const int32_t> ids, int32_t access) {
    for (int32_t id : ids) setNodeAccess(engine, id, access);
}

inline bool hasIntegerLimits(const ParameterNode& node) {
    return node.kind == ParameterKind::Integer || node.kind == ParameterKind::SignedInteger;
}

inline void setIntegerMinimum(ParameterEngine& engine, int32_t id, int32_t minimum) {
    engine.editNode(id, [minimum](ParameterNode& node) {
        if (hasIntegerLimits(node)) node.data.integer.min = minimum;
    });
}

inline void setIntegerMaximum(ParameterEngine& engine, int32_t id, int32_t maximum) {
    engine.editNode(id, [maximum](ParameterNode& node) {
        if (hasIntegerLimits(node)) node.data.integer.max = maximum;
    });
}

inline void setFloatMaximum(ParameterEngine& engine, int32_t id, double maximum) {
    engine.editNode(id, [maximum](ParameterNode& node) {
        if (node.kind == ParameterKind::Float) node.data.floating.max = maximum;
    });
}

}  // namespace korv::engine
