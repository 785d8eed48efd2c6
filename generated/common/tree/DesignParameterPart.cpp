/*
 * Copies the design parameters of a tree supplied by the runtime into the applet's parameter tree,
 * under one new root category. The runtime tree is a chain of roots linked by nextRoot. It is
 * first indexed by id plus kDirectDesignParameterIdBase, each entry keeping its chain of
 * categories. Then each entry of designParameterIdsByName whose parameter is found and of an
 * accessible kind is copied under a mirror of its category chain. Mirror creates each category on
 * first use and reuses it after that, so parameters that share a runtime category share one
 * created category.
 */
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/TypedAccess.h"
#include "generated/common/DesignTree.h"
#include "generated/common/tree/TreeBuilder.h"

namespace korv::engine {
namespace {

// Where a parameter of the runtime's tree sits: the chain of its categories, root first.
struct RuntimeParameter {
    const ParameterNode* node = nullptr;
    // Held by value, so each entry keeps its own copy of the path as it was when the parameter was
    // indexed.
    std::vector<const ParameterNode*> categories;
};

using RuntimeIndex = std::map<std::int64_t, RuntimeParameter>;

// Depth-first over one category; the first node met for an id wins. The depth bound keeps a
// malformed (cyclic) runtime tree from running away.
void indexCategory(const ParameterNode* category, std::vector<const ParameterNode*>& path,
                   RuntimeIndex& index) {
    // A category at depth 64 is skipped, together with everything under it, without any report.
    constexpr std::size_t kMaxDepth = 64;
    if (path.size() >= kMaxDepth) {
        return;
    }
    path.push_back(category);
    const CategoryData& data = category->data.category;
    // A null children array, or a count of zero or less, gives no children.
    for (std::int32_t i = 0; data.children != nullptr && i < data.childCount; ++i) {
        const ParameterNode* child = data.children[i];
        if (child == nullptr) {
            continue;
        }
        if (child->kind == ParameterKind::Category) {
            indexCategory(child, path, index);
        } else {
            // try_emplace keeps the first node for an id, so a later duplicate anywhere in the
            // walk is ignored. The base is added in 64 bits.
            index.try_emplace(std::int64_t{child->id} + kDirectDesignParameterIdBase,
                              RuntimeParameter{child, path});
        }
    }
    // Popping again leaves the path holding only the ancestors of the next sibling.
    path.pop_back();
}

RuntimeIndex indexRuntimeTree(const ParameterNode* firstRoot) {
    // Bounds the walk along nextRoot, so a cyclic chain of roots stops after 100000 roots.
    constexpr std::size_t kMaxRoots = 100000;
    RuntimeIndex index;
    std::vector<const ParameterNode*> path;
    std::size_t roots = 0;
    for (const ParameterNode* root = firstRoot; root != nullptr && roots < kMaxRoots;
         root = root->nextRoot, ++roots) {
        // Parameters that sit directly in the root chain, outside any category, are never indexed.
        if (root->kind == ParameterKind::Category) {
            indexCategory(root, path, index);
        }
    }
    return index;
}

// Maps each runtime category to the category created for it in the applet tree. It holds only
// pointers, so the tree and the root must outlive it.
class Mirror {
public:
    Mirror(ParameterTree& tree, ParameterNode* root) : tree(tree), root(root) {}

    // The mirror of the parameter's parent category, creating the missing ones from the root down.
    ParameterNode* parentOf(const RuntimeParameter& parameter) {
        // With an empty category chain, the parameter goes straight under the design root.
        ParameterNode* above = root;
        for (const ParameterNode* category : parameter.categories) {
            auto found = mirrors.find(category);
            if (found == mirrors.end()) {
                ParameterNode* created = tree.addCategory(
                    kTreePort, above, category->displayName != nullptr ? category->displayName : "");
                // If a creation fails, the parameter is skipped. Categories already created above
                // it stay in the map and are reused by later parameters.
                if (created == nullptr) {
                    return nullptr;
                }
                if (category->sdkName != nullptr) {
                    ParameterTree::setNodeSdkName(created, category->sdkName);
                }
                // The map is keyed by the runtime node's address, so two runtime categories with
                // the same name are mirrored separately.
                found = mirrors.emplace(category, created).first;
            }
            above = found->second;
        }
        return above;
    }

private:
    ParameterTree& tree;
    ParameterNode* root;
    std::map<const ParameterNode*, ParameterNode*> mirrors;
};

ParameterNode* copyParameter(ParameterTree& tree, ParameterNode* parent, const ParameterNode& n,
                             std::int32_t id) {
    // Every copy gets this fixed prefix on its SDK name; a null name yields the prefix alone.
    const std::string sdkName = std::string("DTWA_") + (n.sdkName != nullptr ? n.sdkName : "");
    const char* label = n.displayName != nullptr ? n.displayName : "";
    const ParameterKindData& d = n.data;
    switch (n.kind) {
        case ParameterKind::Integer:
            return tree.addInteger(parent, label, sdkName.c_str(), d.integer.min, d.integer.max,
                                   d.integer.inc, n.access, n.mode, n.exported, n.unit, id, kTreePort);
        case ParameterKind::SignedInteger:
            return tree.addSignedInteger(parent, label, sdkName.c_str(), d.integer.min, d.integer.max,
                                         d.integer.inc, n.access, n.mode, n.exported, n.unit, id, kTreePort);
        case ParameterKind::Integer64:
            return tree.addInteger64(parent, label, sdkName.c_str(), d.integer64.min, d.integer64.max,
                                     d.integer64.inc, n.access, n.mode, n.exported, n.unit, id, kTreePort);
        case ParameterKind::Unsigned64:
            return tree.addUnsigned64(parent, label, sdkName.c_str(), d.unsigned64.min, d.unsigned64.max,
                                      d.unsigned64.inc, n.access, n.mode, n.exported, n.unit, id, kTreePort);
        case ParameterKind::Float:
            return tree.addFloat(parent, label, sdkName.c_str(), d.floating.min, d.floating.max,
                                 d.floating.inc, n.access, n.mode, n.exported, n.unit, id, kTreePort);
        case ParameterKind::String:
            return tree.addString(parent, label, sdkName.c_str(), d.string.filter, n.access, n.mode,
                                  n.exported, n.unit, id, kTreePort);
        case ParameterKind::Enumeration: {
            // A negative entry count is treated as zero.
            const std::int32_t count = d.enumeration.entryCount > 0 ? d.enumeration.entryCount : 0;
            ParameterNode* node = tree.addEnumeration(parent, label, sdkName.c_str(), count, n.access, n.mode,
                                                      n.exported, n.unit, id, kTreePort);
            // Entries are set only if the enumeration was created. A missing name or value array
            // gives empty text and value 0 per entry, and a missing symbol array passes null.
            for (std::int32_t i = 0; node != nullptr && i < count; ++i) {
                const char* text =
                    d.enumeration.entryNames != nullptr ? d.enumeration.entryNames[i] : nullptr;
                const std::int32_t value =
                    d.enumeration.entryValues != nullptr ? d.enumeration.entryValues[i] : 0;
                const char* symbol =
                    d.enumeration.entrySymbols != nullptr ? d.enumeration.entrySymbols[i] : nullptr;
                ParameterTree::setEnumEntry(node, i, text != nullptr ? text : "", value, symbol);
            }
            return node;
        }
        default:
            // The caller ignores the null return; it has already filtered with
            // isAccessibleDesignParameterKind.
            return nullptr;
    }
}

}  // namespace

void buildDesignParameterPart(const TreeBuildInputs& inputs) {
    if (inputs.designParameterIdsByName == nullptr || inputs.designParameterIdsByName->empty()) {
        return;
    }
    // The root is added before the runtime tree is fetched, so a missing runtime tree still leaves
    // an empty design-parameter category.
    ParameterNode* root = inputs.tree->addCategory(kTreePort, nullptr, kDesignParameterRootName);
    const ParameterNode* runtimeRoot =
        inputs.runtimeDesignParameters ? inputs.runtimeDesignParameters() : nullptr;
    if (root == nullptr || runtimeRoot == nullptr) {
        return;
    }
    const RuntimeIndex index = indexRuntimeTree(runtimeRoot);
    Mirror mirror(*inputs.tree, root);
    for (const auto& [name, id] : *inputs.designParameterIdsByName) {
        // Index keys already include kDirectDesignParameterIdBase, so the ids in this table must
        // carry that base to be found.
        const auto found = index.find(id);
        if (found == index.end() || !isAccessibleDesignParameterKind(found->second.node->kind)) {
            continue;
        }
        ParameterNode* parent = mirror.parentOf(found->second);
        if (parent != nullptr) {
            // The node takes the table's id, which carries the base, not the runtime node's own
            // id.
            copyParameter(*inputs.tree, parent, *found->second.node, id);
        }
    }
}

}  // namespace korv::engine
