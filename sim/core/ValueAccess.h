#pragma once

// Typed reads and writes between a caller's value buffer and a board cell, in every value form
// of typed parameter access (see sim/common/ValueRecords.h).

#include <cstdint>
#include <functional>
#include <string>

#include "sim/core/Board.h"

namespace korv::sim {

// Hands a text out to the caller (value type 22) and returns the copy it now owns, or null.
using TextHandOut = std::function<char*(const std::string&)>;

// On success also fills what the write log needs (value type, value, index, count and, when
// logElements is set, the elements of a slice).
std::int32_t writeEntryValue(const DesignEntry& entry, Cell& cell, const void* value, std::int32_t type,
                             WriteLogEntry& record, bool logElements);
// True when a numeric value lies outside the limits the entry's tree node gives; false for an entry
// without limits and for values of other types.
bool outsideLimits(const DesignEntry& entry, const void* value, std::int32_t type);
std::int32_t readEntryValue(const DesignEntry& entry, const Cell& cell, void* value, std::int32_t type,
                            const TextHandOut& handOut);

// Scalar integer values of the runtime's own parameters, in the numeric value types and as text.
std::int32_t readIntegerValue(std::int64_t number, void* value, std::int32_t type,
                              const TextHandOut& handOut);
std::int32_t writeIntegerValue(const void* value, std::int32_t type, std::int64_t& number);

}  // namespace korv::sim
