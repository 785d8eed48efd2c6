#pragma once

#include "generated/common/EnumEntry.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/ParamRow.h"

namespace korv::geometry {

// The first check of a custom setter whose row names its enumeration table: a value outside the
// table is -6000 before anything changes.
inline void requireTableRow(const engine::ParamRow& row, const engine::SetValue& value) {
    if (row.check.table == nullptr || !engine::enumContains(*row.check.table, value.i)) {
        throw engine::kErrOutOfRange;
    }
}

}  // namespace korv::geometry
