#pragma once

#include <cstddef>
#include <cstdint>

#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/NodeLimits.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/RegisterKeys.h"
#include "generated/common/SdkParameterIds.h"

// Register and node access shared by the handlers of the line-scan trigger and I/O block. Every write
// goes with index 0 and throws the runtime's code.
namespace korv::linescan {

namespace sdk = korv::sdk;
using engine::kErrOutOfRange;
using engine::kNodeReadOnly;
using engine::kNodeWritable;
using engine::ParameterEngine;
using engine::ParamRow;
using engine::Reg;
using engine::setNodesAccess;
using engine::SetValue;

// Integer registers take value type 2; the cell is 64 bits wide so that the runtime may read as many
// bytes as the register holds.
inline void write32(ParameterEngine& engine, Reg key, uint32_t value) {
    uint64_t cell = value;
    engine.writeRegister(key, &cell, engine::kTypeInt32);
}

// Time registers take the microsecond value itself as a double.
inline void writeMicroseconds(ParameterEngine& engine, Reg key, double value) {
    engine.writeRegister(key, &value, engine::kTypeDouble);
}

inline int32_t& shadowInt(ParameterEngine& engine, int32_t id) {
    return engine.shadow(id).i;
}

inline double& shadowDouble(ParameterEngine& engine, int32_t id) {
    return engine.shadow(id).d;
}

// The first check of a setter whose row names its table: a value outside it is -6000.
inline void requireRowTable(const ParamRow& row, int32_t value) {
    if (row.check.table == nullptr || !engine::enumContains(*row.check.table, value)) {
        throw engine::kErrOutOfRange;
    }
}

// Position of a value in its table, which is the design's select index for the trigger inputs.
inline uint32_t rowIndexOf(const engine::EnumTable& table, int32_t value) {
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        if (table.rows[i].value == value) return static_cast<uint32_t>(i);
    }
    throw engine::kErrOutOfRange;
}

// The row of a mode table that stands for `value`, or null for a value the table does not hold.
template <typename ModeRow, std::size_t N>
const ModeRow* modeRowOf(const ModeRow (&modes)[N], int32_t value) {
    for (const ModeRow& mode : modes) {
        if (mode.value == value) return &mode;
    }
    return nullptr;
}

}  // namespace korv::linescan
