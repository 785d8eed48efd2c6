/*
 * Builds the fixed part of port 0 of the parameter tree from rows taken in creation order. Each
 * category is recorded under its full label path so that later rows find their parent by that
 * path. A row whose parent path was never built is skipped, so a missing category drops its whole
 * subtree, and a category must come before every row under it. Each parameter row becomes a node
 * through the tree call of its kind, is entered under its id through enterNode, and enumeration
 * nodes then receive their entries.
 */
#include <cstring>
#include <map>
#include <string>

#include "generated/common/tree/TreeBuilder.h"

namespace korv::engine {
namespace {

// Passed as the exported flag of every parameter node made here.
constexpr std::int32_t kExported = 1;
// Enumeration display texts pass through a 256-byte buffer.
constexpr std::size_t kMaxEntryTextLength = 255;

// Returns nullptr for any kind without a case here, including Category, which buildFixedPart
// handles before calling this.
ParameterNode* addParameter(ParameterTree& tree, ParameterNode* parent, const TreeNodeRow& row) {
    // The 32-bit words are reinterpreted as signed: an intMax of 4294967295 is passed as -1, with
    // the same bits.
    const auto min32 = static_cast<std::int32_t>(row.intMin);
    const auto max32 = static_cast<std::int32_t>(row.intMax);
    switch (row.kind) {
        case ParameterKind::Integer:
            return tree.addInteger(parent, row.label, row.sdkName, min32, max32, row.intStep, row.access,
                                   row.mode, kExported, row.unit, row.id, kTreePort);
        case ParameterKind::Enumeration:
            // Only the entry count is given here; fillEntries sets the entries once the node
            // exists.
            return tree.addEnumeration(parent, row.label, row.sdkName,
                                       static_cast<std::int32_t>(row.entries.size()), row.access, row.mode,
                                       kExported, row.unit, row.id, kTreePort);
        case ParameterKind::String:
            return tree.addString(parent, row.label, row.sdkName, row.filter, row.access, row.mode, kExported,
                                  row.unit, row.id, kTreePort);
        case ParameterKind::Float:
            return tree.addFloat(parent, row.label, row.sdkName, row.floatMin, row.floatMax, row.floatStep,
                                 row.access, row.mode, kExported, row.unit, row.id, kTreePort);
        case ParameterKind::IntegerArray:
            // Array steps are fixed (1 for integers, 0.0 for floats); the row's step fields are
            // not used for arrays.
            return tree.addIntegerArray(parent, row.label, row.sdkName, row.elementCount, min32, max32, 1,
                                        row.access, row.mode, kExported, row.unit, row.id, kTreePort);
        case ParameterKind::FloatArray:
            return tree.addFloatArray(parent, row.label, row.sdkName, row.elementCount, row.floatMin,
                                      row.floatMax, 0.0, row.access, row.mode, kExported, row.unit, row.id,
                                      kTreePort);
        case ParameterKind::SignedInteger:
            // The 64-bit signed fields are narrowed to 32 bits for this kind; Integer64 below
            // passes them unchanged.
            return tree.addSignedInteger(
                parent, row.label, row.sdkName, static_cast<std::int32_t>(row.signedMin),
                static_cast<std::int32_t>(row.signedMax), static_cast<std::int32_t>(row.signedStep),
                row.access, row.mode, kExported, row.unit, row.id, kTreePort);
        case ParameterKind::Integer64:
            return tree.addInteger64(parent, row.label, row.sdkName, row.signedMin, row.signedMax,
                                     row.signedStep, row.access, row.mode, kExported, row.unit, row.id,
                                     kTreePort);
        case ParameterKind::Unsigned64:
            return tree.addUnsigned64(parent, row.label, row.sdkName, row.u64Min, row.u64Max, row.u64Step,
                                      row.access, row.mode, kExported, row.unit, row.id, kTreePort);
        default:
            return nullptr;
    }
}

// Each entry is set at its position in the span, so entry order in the row decides the entry
// indices.
void fillEntries(ParameterNode* node, std::span<const EnumEntry> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const EnumEntry& entry = entries[i];
        // strnlen stops after 255 characters, so a longer text, or one without a terminator in
        // that range, is cut to 255; the std::string supplies the terminated copy for c_str.
        const std::string text(entry.displayText, strnlen(entry.displayText, kMaxEntryTextLength));
        ParameterTree::setEnumEntry(node, static_cast<std::int32_t>(i), text.c_str(), entry.value,
                                    entry.symbolicName);
    }
}

}  // namespace

void buildFixedPart(std::span<const TreeNodeRow> rows, const TreeBuildInputs& inputs) {
    ParameterTree& tree = *inputs.tree;
    // Keys are full paths such as "Trigger / Queue"; root categories are keyed by their label
    // alone.
    std::map<std::string, ParameterNode*> categoriesByPath;
    for (const TreeNodeRow& row : rows) {
        ParameterNode* parent = nullptr;
        if (!row.parent.empty()) {
            const auto found = categoriesByPath.find(std::string(row.parent));
            if (found == categoriesByPath.end()) {
                continue;  // a parent that was not built leaves its subtree out
            }
            parent = found->second;
        }
        if (row.kind == ParameterKind::Category) {
            ParameterNode* category = tree.addCategory(kTreePort, parent, row.label);
            if (category != nullptr) {
                // Example: parent "Trigger" and label "Queue" give the key "Trigger / Queue",
                // which later rows name as their parent.
                const std::string path = parent == nullptr
                                             ? std::string(row.label)
                                             : std::string(row.parent) + kTreePathSeparator + row.label;
                // emplace does not overwrite, so with two categories of the same path the first
                // one keeps the key and receives all later children.
                categoriesByPath.emplace(path, category);
            }
            // A category that failed to be made records no path, so the rows beneath it are
            // skipped by the lookup above.
            continue;
        }
        ParameterNode* node = addParameter(tree, parent, row);
        if (node == nullptr) {
            continue;
        }
        // The node is entered before its entries are filled; a node that failed to be made is
        // neither entered nor filled.
        inputs.enterNode(row.id, node);
        if (row.kind == ParameterKind::Enumeration) {
            fillEntries(node, row.entries);
        }
    }
}

}  // namespace korv::engine
