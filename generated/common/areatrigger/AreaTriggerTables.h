#pragma once

#include <cstdint>

#include "generated/common/ErrorCodes.h"
#include "generated/common/ParamRow.h"

namespace korv::areatrigger {

// Validation against the enumeration table that the row's check names. A row without a table cannot
// serve the parameter: -2031; a value outside the table: -6000.
inline void requireRowTable(const engine::ParamRow& row, int32_t value) {
    if (row.check.table == nullptr) throw engine::kErrNotAvailable;
    if (!engine::enumContains(*row.check.table, value)) throw engine::kErrOutOfRange;
}

}  // namespace korv::areatrigger
