/*
 * Declares the fixed record layout and checks it at compile time: a 40-byte common head, a 40-byte
 * union chosen by kind, then link, category and port fields up to 128 bytes. Which union member is
 * valid follows from `kind`; kinds 1 and 11 share integer, and kinds 7 and 13 share integerArray.
 * Nothing in the record enforces that pairing. Every offset is pinned by the static_asserts at the
 * end, so moving, resizing or reordering a field stops the build.
 */
#pragma once

// One record of a parameter-description tree. The host walks these records through
// Fg_getParameterInfo and the runtime library builds its own tree of design parameters in the same
// layout, so the layout is fixed byte for byte (x86-64, little-endian, 64-bit pointers).

#include <cstddef>
#include <cstdint>

// Values 2, 4 and 10 have no member; the int32_t base keeps the field 4 bytes wide.
enum class ParameterKind : std::int32_t {
    Category = 0,
    Integer = 1,  // 32-bit, shown unsigned
    Enumeration = 3,
    String = 5,
    Float = 6,
    IntegerArray = 7,
    FloatArray = 8,
    Unsigned64 = 9,
    SignedInteger = 11,
    Integer64 = 12,
    IntegerArrayVariant = 13,
};

struct ParameterNode;

// Reserved fields are named by their byte offset within ParameterNode: the union starts at 40, so
// reserved44 sits 4 bytes into it and reserved72 sits at 32.
struct CategoryData {
    std::int32_t childCount;
    std::int32_t reserved44;
    ParameterNode** children;
    std::int32_t nextChildIndex;
    std::int32_t reserved60;
    std::uint64_t reserved64;
    void* reserved72;
};

// Kinds 1 and 11; kind 1 readers take the words as unsigned.
struct IntegerData {
    std::int32_t min;
    std::int32_t max;
    std::int32_t inc;
};

struct EnumerationData {
    std::int32_t entryCount;
    std::int32_t reserved44;
    char** entryNames;
    std::int32_t* entryValues;
    std::uint64_t reserved64;
    char** entrySymbols;  // an entry is null when it has no symbol
};

struct StringData {
    std::uint64_t reserved40;
    char* filter;  // file filter such as "*.lut", or null
};

struct FloatData {
    double min;
    double max;
    double inc;
};

// Kinds 7 and 13.
struct IntegerArrayData {
    std::int32_t min;
    std::int32_t max;
    std::int32_t elementCount;
    std::int32_t zero;
    std::int32_t minCopy;
};

// The doubles put elementCount and zero at 16 and 20 and push minCopy to 24, so this member uses
// 32 of the 40 union bytes.
struct FloatArrayData {
    double min;
    double max;
    std::int32_t elementCount;
    std::int32_t zero;
    double minCopy;
};

struct Unsigned64Data {
    std::uint64_t min;
    std::uint64_t max;
    std::uint64_t inc;
};

struct Integer64Data {
    std::int64_t min;
    std::int64_t max;
    std::int64_t inc;
};

union ParameterKindData {
    CategoryData category;
    IntegerData integer;  // kinds 1 and 11
    EnumerationData enumeration;
    StringData string;
    FloatData floating;
    IntegerArrayData integerArray;  // kinds 7 and 13
    FloatArrayData floatArray;
    Unsigned64Data unsigned64;
    Integer64Data integer64;
    // Fixes the union at 40 bytes even though IntegerData needs only 12.
    unsigned char bytes[40];
};

struct ParameterNode {
    ParameterKind kind;
    std::int32_t index;  // slot in the parent category's children
    char* displayName;
    char* sdkName;
    // Bits combine, so 3 means readable and writable; only the first two bits have named constants
    // below.
    std::int32_t access;  // 1 read, 2 write, 4 builder flag
    std::int32_t mode;
    std::int32_t exported;
    std::int32_t id;
    ParameterKindData data;
    ParameterNode* nextRoot;
    ParameterNode* previousRoot;
    std::int32_t depth;  // categories only
    // Pads the 4-byte depth so parentName lands on the 8-byte boundary at 104.
    std::int32_t reserved100;
    char* parentName;  // categories with a parent only
    char* unit;
    std::int32_t port;
    // Fills the 4 bytes after port at 120, bringing the record to 128.
    std::int32_t reserved124;
};

inline constexpr std::int32_t kParameterAccessRead = 1;
inline constexpr std::int32_t kParameterAccessWrite = 2;

// A 32-bit build stops here rather than miscomputing every later offset.
static_assert(sizeof(void*) == 8, "the node layout is defined for 64-bit pointers");
static_assert(sizeof(ParameterKindData) == 40 && alignof(ParameterKindData) == 8);
static_assert(offsetof(CategoryData, childCount) == 0 && offsetof(CategoryData, children) == 8 &&
              offsetof(CategoryData, nextChildIndex) == 16 && offsetof(CategoryData, reserved72) == 32);
static_assert(offsetof(IntegerData, min) == 0 && offsetof(IntegerData, max) == 4 &&
              offsetof(IntegerData, inc) == 8);
static_assert(offsetof(EnumerationData, entryCount) == 0 && offsetof(EnumerationData, entryNames) == 8 &&
              offsetof(EnumerationData, entryValues) == 16 && offsetof(EnumerationData, entrySymbols) == 32);
static_assert(offsetof(StringData, filter) == 8);
static_assert(offsetof(FloatData, min) == 0 && offsetof(FloatData, max) == 8 &&
              offsetof(FloatData, inc) == 16);
static_assert(offsetof(IntegerArrayData, min) == 0 && offsetof(IntegerArrayData, max) == 4 &&
              offsetof(IntegerArrayData, elementCount) == 8 && offsetof(IntegerArrayData, zero) == 12 &&
              offsetof(IntegerArrayData, minCopy) == 16);
static_assert(offsetof(FloatArrayData, min) == 0 && offsetof(FloatArrayData, max) == 8 &&
              offsetof(FloatArrayData, elementCount) == 16 && offsetof(FloatArrayData, zero) == 20 &&
              offsetof(FloatArrayData, minCopy) == 24);
static_assert(offsetof(Unsigned64Data, min) == 0 && offsetof(Unsigned64Data, max) == 8 &&
              offsetof(Unsigned64Data, inc) == 16);
static_assert(offsetof(Integer64Data, min) == 0 && offsetof(Integer64Data, max) == 8 &&
              offsetof(Integer64Data, inc) == 16);

static_assert(sizeof(ParameterNode) == 128 && alignof(ParameterNode) == 8);
static_assert(offsetof(ParameterNode, kind) == 0 && offsetof(ParameterNode, index) == 4);
static_assert(offsetof(ParameterNode, displayName) == 8 && offsetof(ParameterNode, sdkName) == 16);
static_assert(offsetof(ParameterNode, access) == 24 && offsetof(ParameterNode, mode) == 28);
static_assert(offsetof(ParameterNode, exported) == 32 && offsetof(ParameterNode, id) == 36);
// The union starts right after the head: id at 36 plus 4 bytes gives 40, and 40 plus the 40-byte
// union puts nextRoot at 80.
static_assert(offsetof(ParameterNode, data) == 40);
static_assert(offsetof(ParameterNode, nextRoot) == 80 && offsetof(ParameterNode, previousRoot) == 88);
static_assert(offsetof(ParameterNode, depth) == 96 && offsetof(ParameterNode, parentName) == 104);
static_assert(offsetof(ParameterNode, unit) == 112 && offsetof(ParameterNode, port) == 120);
