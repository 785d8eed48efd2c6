#pragma once

#include <cstdint>

// Value-type codes passed with typed access, the records handed to the runtime unchanged, and the id
// ranges that reach the design directly.
namespace korv::typed {

inline constexpr int32_t kTypeInt32Alt = 1;  // 32-bit integer (a few registers use this code)
inline constexpr int32_t kTypeInt32 = 2;
inline constexpr int32_t kTypeInt64 = 3;  // signed 64-bit integer
inline constexpr int32_t kTypeUInt64 = 4;
inline constexpr int32_t kTypeDouble = 5;
inline constexpr int32_t kTypeText = 6;
inline constexpr int32_t kTypeHandOutText = 22;  // host side only: a heap copy is handed out
inline constexpr int32_t kTypeValueArray = 0x1000;
inline constexpr int32_t kTypeIndexedValue = 0x1002;

struct IndexedValue {
    uint32_t value;
    uint32_t index;
};
static_assert(sizeof(IndexedValue) == 8);

struct IndexedDoubleValue {
    double value;
    uint32_t index;
};

struct ValueArray {
    uint32_t elementType;
    uint32_t firstIndex;
    uint32_t count;
    uint32_t reserved;
    void* data;
};
static_assert(sizeof(ValueArray) == 24);

// Parameter ids above these bases address a design register or design parameter directly.
inline constexpr int32_t kDirectRegisterIdBase = 1000000;
inline constexpr int32_t kDirectDesignParameterIdBase = 2000000;

}  // namespace korv::typed

// The frame and the parameter engine name them unqualified.
namespace korv::applet {
using namespace korv::typed;
}  // namespace korv::applet

namespace korv::engine {
using namespace korv::typed;
}  // namespace korv::engine
