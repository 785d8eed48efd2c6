#pragma once

// Finds or visits the parameter nodes of a description tree as a host walks it: from the first root
// along nextRoot, and through every category's children in order (a child's own nextRoot is not
// followed).

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/ParameterNode.h"

namespace korv::testing {

namespace detail {

template <class Node, class Match>
Node* findBelow(Node* node, const Match& matches) {
    if (node->kind != ParameterKind::Category) return matches(*node) ? node : nullptr;
    for (int32_t i = 0; i < node->data.category.childCount; ++i) {
        if (Node* found = findBelow<Node>(node->data.category.children[i], matches)) return found;
    }
    return nullptr;
}

template <class Node, class Match>
Node* findInRoots(Node* roots, const Match& matches) {
    for (Node* root = roots; root != nullptr; root = root->nextRoot) {
        if (Node* found = findBelow<Node>(root, matches)) return found;
    }
    return nullptr;
}

}  // namespace detail

// The parameter node (never a category) of that id, or null. Node is ParameterNode or its const form.
template <class Node>
requires std::is_same_v<std::remove_const_t<Node>, ParameterNode> Node* findTreeNode(Node* roots,
                                                                                     int32_t id) {
    return detail::findInRoots(roots, [id](const ParameterNode& node) { return node.id == id; });
}

// The parameter node of that SDK name, or null.
template <class Node>
requires std::is_same_v<std::remove_const_t<Node>, ParameterNode> Node* findTreeNode(Node* roots,
                                                                                     const char* sdkName) {
    return detail::findInRoots(roots, [sdkName](const ParameterNode& node) {
        return node.sdkName != nullptr && std::strcmp(node.sdkName, sdkName) == 0;
    });
}

// Calls visit(node) for every parameter node (never a category), in tree order.
template <class Visit>
void forEachParameterNode(const ParameterNode* roots, const Visit& visit) {
    detail::findInRoots(roots, [&visit](const ParameterNode& node) {
        visit(node);
        return false;
    });
}

}  // namespace korv::testing
