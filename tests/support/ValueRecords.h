#pragma once

// The records of table access as a host fills them in.

#include <cstdint>

#include "base/TypedAccess.h"

namespace korv::testing {

// A slice of `count` elements of `elementType` from entry `first`, read from or written to `data`.
inline typed::ValueArray sliceOf(uint32_t elementType, uint32_t first, uint32_t count, void* data) {
    return {.elementType = elementType, .firstIndex = first, .count = count, .reserved = 0, .data = data};
}

}  // namespace korv::testing
