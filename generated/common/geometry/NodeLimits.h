#pragma once

#include <cstdint>

#include "generated/common/ParameterEngine.h"
#include "paraminfo/ParameterNode.h"

namespace korv::geometry {

// Access codes of a tree node.
inline constexpr int32_t kNodeWritable = 7;
inline constexpr int32_t kNodeReadOnly = 1;

// Sets the access code of a parameter's tree node on port 0; a missing node is left alone.
inline void setNodeAccess(engine::ParameterEngine& engine, int32_t id, int32_t access) {
    if (ParameterNode* node = engine.node(id)) node->access = access;
}

// Sets the maximum of a parameter's tree node on port 0. A missing node, or one of another kind,
// is left alone: the union of the node must not be written through the wrong member.
inline void setIntegerMaximum(engine::ParameterEngine& engine, int32_t id, int32_t maximum) {
    ParameterNode* node = engine.node(id);
    if (node == nullptr) return;
    if (node->kind != ParameterKind::Integer && node->kind != ParameterKind::SignedInteger) return;
    node->data.integer.max = maximum;
}

inline void setFloatMaximum(engine::ParameterEngine& engine, int32_t id, double maximum) {
    ParameterNode* node = engine.node(id);
    if (node != nullptr && node->kind == ParameterKind::Float) node->data.floating.max = maximum;
}

}  // namespace korv::geometry
