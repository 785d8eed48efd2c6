#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "generated/common/JoinParts.h"
#include "generated/common/ParamRow.h"

// An applet's parameter list is its own rows and the shared blocks in catalogue order, joined at
// compile time; a block that one applet varies is patched by id.
namespace korv::engine {

// The parts one after the other; each part is a C array or a std::array of rows.
template <typename... Parts>
constexpr auto joinRows(const Parts&... parts) {
    return joinParts<ParamRow>(parts...);
}

// The rows with `change` applied to the row of `id`; an id that is not there stops the build.
template <std::size_t N, typename Change>
constexpr std::array<ParamRow, N> patchRow(std::array<ParamRow, N> rows, int32_t id, Change change) {
    for (ParamRow& row : rows) {
        if (row.id == id) {
            change(row);
            return rows;
        }
    }
    throw "patchRow: no row with this id";
}

template <std::size_t N, typename Change>
constexpr std::array<ParamRow, N> patchRow(const ParamRow (&rows)[N], int32_t id, Change change) {
    return patchRow(std::to_array(rows), id, change);
}

// Ids and names unique, the rows that are answered but not catalogued last, and persistence only
// on rows whose values a configuration file can hold (a 64-bit value is written, never read back).
constexpr bool rowsWellFormed(std::span<const ParamRow> rows) {
    bool catalogued = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].catalogued) catalogued = false;
        if (rows[i].catalogued && !catalogued) return false;
        const ValueKind kind = rows[i].kind;
        const bool savedOnly = rows[i].persist == kPersistSaved;
        if (rows[i].persist != 0 && kind != ValueKind::Int32 && kind != ValueKind::Double &&
            kind != ValueKind::Text && !(savedOnly && kind == ValueKind::UInt64))
            return false;
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[i].id == rows[j].id) return false;
            if (std::string_view(rows[i].name) == std::string_view(rows[j].name)) return false;
        }
    }
    return true;
}

constexpr std::size_t cataloguedCount(std::span<const ParamRow> rows) {
    return static_cast<std::size_t>(
        std::ranges::count_if(rows, [](const ParamRow& row) { return row.catalogued; }));
}

}  // namespace korv::engine
