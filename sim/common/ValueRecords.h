#pragma once

// Value-type codes and value records of typed parameter access, shared by the runtime library and
// its callers. The records cross library boundaries unchanged, so their layout is fixed.

#include <cstddef>
#include <cstdint>

namespace korv::sim {

// What the value pointer of a typed read or write addresses.
enum ParameterValueType : std::int32_t {
    kValueInt32 = 1,
    kValueUInt32 = 2,
    kValueInt64 = 3,
    kValueUInt64 = 4,
    kValueDouble = 5,
    kValueText = 6,            // the characters themselves, NUL-terminated
    kValueHandedOutText = 22,  // a char* cell; the runtime hands out a copy and takes it back
    kValueArray = 0x1000,      // a ValueArray
    kValueIndexed = 0x1002,    // an IndexedValue
};

// One element of an indexed register (value type 0x1002).
struct IndexedValue {
    std::uint32_t value;
    std::uint32_t index;
};

// A slice of an indexed register (value type 0x1000). data points to count elements of the
// element type: 32-bit for 1 and 2, 64-bit for 3 and 4, doubles for 5, IndexedValue records
// for 0x1002 (each placed at its own index).
struct ValueArray {
    std::uint32_t elementType;
    std::uint32_t firstIndex;
    std::uint32_t count;
    std::uint32_t reserved;
    void* data;
};

static_assert(sizeof(IndexedValue) == 8);
static_assert(sizeof(ValueArray) == 24 && offsetof(ValueArray, data) == 16);

}  // namespace korv::sim
