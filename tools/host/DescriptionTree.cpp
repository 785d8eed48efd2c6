/*
 * Searches the applet's parameter description tree for a node by id, by exact SDK name, or by SDK
 * name ignoring case. findDescribedNode walks the chain of roots that Fg_getParameterInfo returns
 * for port 0, and findNode descends each root depth-first and returns the first matching
 * non-category node. Each public lookup fetches the tree afresh.
 */
#include "tools/host/DescriptionTree.h"

#include <cctype>
#include <cstring>

#include "base/ParameterNode.h"

namespace korv::host {
namespace {

constexpr int kDescriptionPort = 0;
// Categories nest a few levels; a deeper chain is not a tree the applet builds.
constexpr int kMaxDepth = 64;

template <class Matches>
const ParameterNode* findNode(const ParameterNode* node, const Matches& matches, int depth) {
    // The depth cap stops recursion down a chain deeper than 64 levels, and such a branch counts
    // as empty.
    if (node == nullptr || depth > kMaxDepth) {
        return nullptr;
    }
    // Only non-category nodes are tested, so a category itself is never returned.
    if (node->kind != ParameterKind::Category) {
        return matches(*node) ? node : nullptr;
    }
    const CategoryData& category = node->data.category;
    // A null children array is treated as no children, whatever childCount says.
    for (int i = 0; i < category.childCount && category.children != nullptr; ++i) {
        if (const ParameterNode* found = findNode(category.children[i], matches, depth + 1)) {
            return found;
        }
    }
    return nullptr;
}

template <class Matches>
const ParameterNode* findDescribedNode(const AppletFunctions& f, Cell cell, const Matches& matches) {
    for (const ParameterNode* root = f.Fg_getParameterInfo(cell, kDescriptionPort); root != nullptr;
         root = root->nextRoot) {
        if (const ParameterNode* found = findNode(root, matches, 0)) {
            return found;
        }
    }
    return nullptr;
}

bool sameInAnyCase(const char* one, const char* other) {
    // Compares byte by byte in lower case and stops when either string ends. The final check
    // requires both to end together, so "FG_W" does not match "FG_WIDTH".
    for (; *one != '\0' && *other != '\0'; ++one, ++other) {
        if (std::tolower(static_cast<unsigned char>(*one)) !=
            std::tolower(static_cast<unsigned char>(*other))) {
            return false;
        }
    }
    return *one == *other;
}

}  // namespace

const ParameterNode* describedNodeOfId(const AppletFunctions& f, Cell cell, int id) {
    return findDescribedNode(f, cell, [id](const ParameterNode& node) { return node.id == id; });
}

const ParameterNode* describedNodeNamed(const AppletFunctions& f, Cell cell, const char* name) {
    return findDescribedNode(f, cell, [name](const ParameterNode& node) {
        // A node without an SDK name never matches.
        return node.sdkName != nullptr && std::strcmp(node.sdkName, name) == 0;
    });
}

const ParameterNode* describedNodeNamedInAnyCase(const AppletFunctions& f, Cell cell, const char* name) {
    return findDescribedNode(f, cell, [name](const ParameterNode& node) {
        return node.sdkName != nullptr && sameInAnyCase(node.sdkName, name);
    });
}

}  // namespace korv::host
