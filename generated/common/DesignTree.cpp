#include "generated/common/DesignTree.h"

#include <unordered_set>

#include "base/ParameterNode.h"

namespace korv::engine {

namespace {

bool isCategory(const ParameterNode* node) {
    return node->kind == ParameterKind::Category;
}

// Nodes already searched: a malformed runtime tree (a node linked twice, a cycle) is searched once
// per node instead of forever.
using Visited = std::unordered_set<const ParameterNode*>;

// Searches the children of a category and their subtrees, without following root links.
const ParameterNode* findInCategory(const ParameterNode* category, int32_t id, int depth, Visited& visited);

const ParameterNode* findFrom(const ParameterNode* node, int32_t id, int depth, Visited& visited) {
    // Roots are followed in a loop, so a long root chain costs no stack; nesting is bounded so that a
    // malformed tree from the runtime cannot exhaust the stack.
    constexpr int kMaxDepth = 256;
    for (; node && depth < kMaxDepth && visited.insert(node).second; node = node->nextRoot) {
        if (!isCategory(node) && node->id == id) return node;
        if (isCategory(node)) {
            if (const ParameterNode* found = findInCategory(node, id, depth + 1, visited)) return found;
        }
    }
    return nullptr;
}

const ParameterNode* findInCategory(const ParameterNode* category, int32_t id, int depth, Visited& visited) {
    const CategoryData& data = category->data.category;
    if (!data.children) return nullptr;
    for (int32_t i = 0; i < data.childCount; ++i) {
        const ParameterNode* child = data.children[i];
        if (!child) continue;
        if (!isCategory(child) && child->id == id) return child;
        if (const ParameterNode* found = findFrom(child, id, depth, visited)) return found;
    }
    return nullptr;
}

}  // namespace

const ParameterNode* findDesignObject(const ParameterNode* node, int32_t id) {
    Visited visited;
    return findFrom(node, id, 0, visited);
}

bool isAccessibleDesignParameterKind(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Integer:
        case ParameterKind::Enumeration:
        case ParameterKind::String:
        case ParameterKind::Float:
        case ParameterKind::Unsigned64:
        case ParameterKind::SignedInteger:
        case ParameterKind::Integer64:
            return true;
        default:
            return false;
    }
}

}  // namespace korv::engine
