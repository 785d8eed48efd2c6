#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "generated/common/JoinParts.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/TableCheck.h"

// An applet's parameter list is its own rows and the shared blocks in catalogue order, joined and
// checked at compile time; a block that one applet varies is patched by id.
namespace korv::engine {

// The parts one after the other; each part is a C array or a std::array of rows.
template <typename... Parts>
constexpr auto joinRows(const Parts&... parts) {
    return joinParts<ParamRow>(parts...);
}

namespace row_assembly {

template <const sdk::Parameter& parameter>
inline constexpr TableFinding kNoRowToPatch{"patchRow: the rows have no row for this parameter",
                                            parameter.name};

}  // namespace row_assembly

// The rows with `change` applied to the row of `parameter`; a parameter that is not there stops the
// build with its name.
template <const sdk::Parameter& parameter, std::size_t N, typename Change>
constexpr std::array<ParamRow, N> patchRow(std::array<ParamRow, N> rows, Change change) {
    for (ParamRow& row : rows) {
        if (row.id == parameter.id) {
            change(row);
            return rows;
        }
    }
    stopBuild<row_assembly::kNoRowToPatch<parameter>>();
    return rows;
}

template <const sdk::Parameter& parameter, std::size_t N, typename Change>
constexpr std::array<ParamRow, N> patchRow(const ParamRow (&rows)[N], Change change) {
    return patchRow<parameter>(std::to_array(rows), change);
}

// The first row that breaks an applet's list: no row its builder could not make, ids unique and each name the
// one the SDK list gives its id (so names are unique too), the rows that are answered but not catalogued
// last, and persistence only on rows whose values a configuration file can hold (a 64-bit value is written,
// never read back).
template <std::size_t N>
constexpr TableFinding findProblem(const std::array<ParamRow, N>& rows) {
    bool catalogued = true;
    for (std::size_t i = 0; i < N; ++i) {
        const ParamRow& row = rows[i];
        if (row.builderProblem != nullptr) return {row.builderProblem, row.name};
        if (!sdk::publishes(row.id, row.name))
            return {"a row's name is not the SDK name of its id", row.name};
        if (!row.catalogued) catalogued = false;
        if (row.catalogued && !catalogued) return {"a catalogued row follows an answered-only row", row.name};
        const bool savedOnly = row.persist == kPersistSaved;
        if (row.persist != 0 && row.kind != ValueKind::Int32 && row.kind != ValueKind::Double &&
            row.kind != ValueKind::Text && !(savedOnly && row.kind == ValueKind::UInt64))
            return {"a persisted row's kind cannot be read back from a file", row.name};
        if ((row.persist & kPersistRefusalFailsLoad) &&
            (!(row.persist & kPersistLoadPhase1) || row.check.kind == CheckKind::None))
            return {"a row checked at load has no check or is not loaded in phase 1", row.name};
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].id == row.id) return {"an SDK id repeats", row.name};
        }
    }
    return {};
}

constexpr std::size_t cataloguedCount(std::span<const ParamRow> rows) {
    return static_cast<std::size_t>(
        std::ranges::count_if(rows, [](const ParamRow& row) { return row.catalogued; }));
}

}  // namespace korv::engine
