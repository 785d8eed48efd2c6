/*
 * Reads a ParameterTree the way a host walks it: the roots of a port follow the nextRoot chain,
 * children come from a category's pointer array, and lookups compare displayName exactly and
 * return the first hit or null.
 */
#pragma once

// Helpers that walk a parameter tree the way a host does.

#include <string>
#include <vector>

#include "base/ParameterNode.h"
#include "paraminfo/ParameterTree.h"

namespace treeinfo_test {

inline std::vector<const ParameterNode*> rootsOf(const ParameterTree& tree, int port = 0) {
    std::vector<const ParameterNode*> roots;
    for (const ParameterNode* node = tree.rootOfPort(port); node != nullptr; node = node->nextRoot) {
        roots.push_back(node);
    }
    return roots;
}

inline std::vector<std::string> rootNames(const ParameterTree& tree, int port = 0) {
    std::vector<std::string> names;
    for (const ParameterNode* root : rootsOf(tree, port)) names.emplace_back(root->displayName);
    return names;
}

// Valid only for category nodes, since it reads data.category; it copies childCount pointers
// starting at children.
inline std::vector<const ParameterNode*> childrenOf(const ParameterNode* category) {
    const CategoryData& data = category->data.category;
    return {data.children, data.children + data.childCount};
}

inline std::vector<std::string> childNames(const ParameterNode* category) {
    std::vector<std::string> names;
    for (const ParameterNode* child : childrenOf(category)) names.emplace_back(child->displayName);
    return names;
}

// Searches the roots of port 0 only.
inline const ParameterNode* findRoot(const ParameterTree& tree, const std::string& name) {
    for (const ParameterNode* root : rootsOf(tree)) {
        if (name == root->displayName) return root;
    }
    return nullptr;
}

// Accepts null so lookups can chain, e.g. findChild(findRoot(tree, "A"), "B") yields null when A
// is absent instead of dereferencing it.
inline const ParameterNode* findChild(const ParameterNode* category, const std::string& name) {
    if (category == nullptr) return nullptr;
    for (const ParameterNode* child : childrenOf(category)) {
        if (name == child->displayName) return child;
    }
    return nullptr;
}

}  // namespace treeinfo_test
