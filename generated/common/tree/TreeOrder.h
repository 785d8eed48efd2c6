#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "generated/common/JoinParts.h"
#include "generated/common/ParamRow.h"
#include "generated/common/tree/TreeNodeRow.h"

// The fixed part of an applet's tree as an ordered list of categories and parameter ids; each
// parameter's node takes its attributes from its row (ParamRow::tree).
namespace korv::engine {

// One item of the order list: a new category (its full path, "Trigger / Queue"), a return to a
// category made earlier (`under`), or a parameter node in the current category. A root category
// whose own label holds the separator ("Line Trigger / ExSync") is marked `root`; its children's
// paths start with that whole label.
struct TreeItem {
    const char* category = nullptr;
    const char* under = nullptr;
    int32_t id = 0;
    bool root = false;
};

// An applet's order list: its own items and the shared tree-order blocks one after the other; each
// part is a C array or a std::array of items.
template <typename... Parts>
constexpr auto joinTreeItems(const Parts&... parts) {
    return joinParts<TreeItem>(parts...);
}

constexpr std::size_t treeNodeCount(std::span<const TreeItem> items) {
    std::size_t count = 0;
    for (const TreeItem& item : items) count += item.under == nullptr ? 1 : 0;
    return count;
}

namespace tree_order {

constexpr std::size_t lastSeparator(std::string_view path) {
    const std::size_t at = path.rfind(kTreePathSeparator);
    return at;
}

constexpr TreeNodeRow categoryRow(const char* path, bool root) {
    const std::string_view full(path);
    const std::size_t at = lastSeparator(full);
    if (root || at == std::string_view::npos)
        return TreeNodeRow{.kind = ParameterKind::Category, .label = path};
    return TreeNodeRow{.kind = ParameterKind::Category,
                       .parent = full.substr(0, at),
                       .label = path + at + std::string_view(kTreePathSeparator).size()};
}

constexpr const ParamRow& rowOf(std::span<const ParamRow> rows, int32_t id) {
    for (const ParamRow& row : rows) {
        if (row.id == id) {
            if (row.tree.label == nullptr) throw "tree order: the row has no tree attributes";
            return row;
        }
    }
    throw "tree order: no row with this id";
}

constexpr TreeNodeRow parameterRow(const ParamRow& row, std::string_view parent) {
    const TreeAttributes& tree = row.tree;
    // Decided by the check kind, not by comparing the pointers: sanitized builds cannot compare the
    // address of a table with null at compile time.
    std::span<const EnumEntry> entries{};
    if (tree.kind == ParameterKind::Enumeration)
        entries = row.check.kind == CheckKind::Table ? row.check.table->rows : tree.table->rows;
    const int32_t access = tree.access != 0 ? tree.access : (row.access == Access::ReadOnly ? 1 : 7);
    return TreeNodeRow{
        .kind = tree.kind,
        .parent = parent,
        .label = tree.label,
        .sdkName = row.name,
        .intMin = tree.intMin,
        .intMax = tree.intMax,
        .intStep = tree.intStep,
        .signedMin = tree.signedMin,
        .signedMax = tree.signedMax,
        .signedStep = tree.signedStep,
        .u64Min = tree.u64Min,
        .u64Max = tree.u64Max,
        .u64Step = tree.u64Step,
        .floatMin = tree.floatMin,
        .floatMax = tree.floatMax,
        .floatStep = tree.floatStep,
        .elementCount = tree.elementCount,
        .entries = entries,
        .filter = tree.filter,
        .access = access,
        .mode = tree.mode,
        .unit = tree.unit,
        .id = row.id,
    };
}

}  // namespace tree_order

// The fixed part in creation order. Stops the build when an id has no row or no tree attributes,
// or when a row with tree attributes is not placed exactly once.
template <std::size_t N>
constexpr std::array<TreeNodeRow, N> treeRows(std::span<const TreeItem> items,
                                              std::span<const ParamRow> rows) {
    std::array<TreeNodeRow, N> out{};
    std::size_t next = 0;
    std::string_view current;
    for (const TreeItem& item : items) {
        if (item.category != nullptr) {
            current = item.category;
            out[next++] = tree_order::categoryRow(item.category, item.root);
        } else if (item.under != nullptr) {
            current = item.under;
        } else {
            out[next++] = tree_order::parameterRow(tree_order::rowOf(rows, item.id), current);
        }
    }
    for (const ParamRow& row : rows) {
        if (row.tree.label == nullptr) continue;
        std::size_t placed = 0;
        for (const TreeItem& item : items)
            placed += (item.category == nullptr && item.under == nullptr && item.id == row.id) ? 1 : 0;
        if (placed != 1) throw "tree order: a row with tree attributes is not placed exactly once";
    }
    if (next != N) throw "tree order: wrong node count";
    return out;
}

}  // namespace korv::engine
