#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "generated/common/JoinParts.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/TableCheck.h"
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
    sdk::Parameter id{};  // its name tells a failed check which parameter it is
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

inline constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

// The index of the row of `id`, or kNoRow. (An index, not a pointer: sanitized builds cannot compare
// an address with null at compile time.)
constexpr std::size_t rowOf(std::span<const ParamRow> rows, int32_t id) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id == id) return i;
    }
    return kNoRow;
}

// How often the order list places a node for `id`.
constexpr std::size_t placements(std::span<const TreeItem> items, int32_t id) {
    std::size_t placed = 0;
    for (const TreeItem& item : items)
        placed += (item.category == nullptr && item.under == nullptr && item.id == id) ? 1 : 0;
    return placed;
}

// The first parameter the order list and the rows disagree on: an item without a row or without
// tree attributes, or a row with tree attributes placed never or twice.
constexpr TableFinding findOrderProblem(std::span<const TreeItem> items, std::span<const ParamRow> rows) {
    for (const TreeItem& item : items) {
        if (item.category != nullptr || item.under != nullptr) continue;
        const std::size_t at = rowOf(rows, item.id);
        if (at == kNoRow) return {"tree order: the applet has no row for this parameter", item.id.name};
        if (rows[at].tree.label == nullptr)
            return {"tree order: the row has no tree attributes", rows[at].name};
    }
    for (const ParamRow& row : rows) {
        if (row.tree.label == nullptr) continue;
        const std::size_t placed = placements(items, row.id);
        if (placed == 0) return {"tree order: a row with tree attributes is not placed", row.name};
        if (placed > 1) return {"tree order: a row is placed more than once", row.name};
    }
    return {};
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

// The fixed part of a tree, and the first parameter its order list and rows disagree on.
template <std::size_t N>
struct FixedTree {
    std::array<TreeNodeRow, N> nodes{};
    TableFinding problem{};
};

template <std::size_t N>
constexpr TableFinding findProblem(const FixedTree<N>& tree) {
    return tree.problem;
}

// The fixed part in creation order, with N the order's treeNodeCount. Nodes are made only when the
// order and the rows agree; otherwise the tree carries the problem and stays empty.
template <std::size_t N>
constexpr FixedTree<N> placeTreeRows(std::span<const TreeItem> items, std::span<const ParamRow> rows) {
    FixedTree<N> tree{.problem = tree_order::findOrderProblem(items, rows)};
    if (tree.problem.problem != nullptr) return tree;
    std::size_t next = 0;
    std::string_view current;
    for (const TreeItem& item : items) {
        if (item.category != nullptr) {
            current = item.category;
            tree.nodes[next++] = tree_order::categoryRow(item.category, item.root);
        } else if (item.under != nullptr) {
            current = item.under;
        } else {
            tree.nodes[next++] = tree_order::parameterRow(rows[tree_order::rowOf(rows, item.id)], current);
        }
    }
    return tree;
}

// An applet's fixed tree: its rows placed in `order`. A parameter the two disagree on stops the build,
// named as every table check names its row (TableCheck.h).
template <const auto& order, const auto& rows>
inline constexpr auto fixedTreeOf = checked<[] { return placeTreeRows<treeNodeCount(order)>(order, rows); }>;

template <const auto& order, const auto& rows>
inline constexpr TreeProfile fixedTreeProfile{.fixedPart = fixedTreeOf<order, rows>.nodes};

}  // namespace korv::engine
