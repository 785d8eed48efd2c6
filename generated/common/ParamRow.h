#pragma once

#include <cstdint>

#include "generated/common/EnumEntry.h"
#include "generated/common/RegisterKeys.h"
#include "generated/common/ValueTypes.h"

namespace korv::engine {

class ParameterEngine;
struct ParamRow;

// The parameter's own type: how SET reads the host's cell and how the shadow value is kept.
enum class ValueKind : uint8_t {
    Int32,
    Double,
    UInt64,
    Text,    // NUL-terminated text; GET with value type 22 hands out a copy
    Record,  // host's IndexedValue / ValueArray (and similar); handlers keep their own state
};

enum class Access : uint8_t { ReadWrite, ReadOnly };

// Validation that the generic setter runs before anything changes.
enum class CheckKind : uint8_t {
    None,
    SignedRange,    // min <= value <= max, signed 32-bit
    UnsignedRange,  // min <= value <= max with value taken as unsigned 32-bit (negatives fail)
    DoubleRange,    // dmin <= value <= dmax
    Table,          // value is a row of `table`
};

struct Check {
    CheckKind kind = CheckKind::None;
    int64_t min = 0;
    int64_t max = 0;
    double dmin = 0.0;
    double dmax = 0.0;
    const EnumTable* table = nullptr;
};

// Where the generic getter takes its answer from.
enum class GetSource : uint8_t {
    Shadow,    // the row's shadow value, in its kind
    Constant,  // `constant` (Int32) or `constantText` (Text)
    Register,  // read `reg` with `regType` into the host's cell
    Runtime,   // the runtime's typed get under the same id, host's pointer, DMA index and type unchanged
    NotBuilt,  // kErrUnsupported until the handler exists
};

// The value of one SET, taken from the host's cell in the row's kind.
struct SetValue {
    int32_t i = 0;
    double d = 0.0;
    uint64_t u = 0;
    const char* text = nullptr;    // Text
    const void* record = nullptr;  // Record: the host's record, unchanged
};

struct ShadowStart {
    int32_t i = 0;
    double d = 0.0;
    uint64_t u = 0;
    const char* text = "";
};

// Handler signatures. Failures are thrown as `int` codes.
using ValidateFn = void (*)(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
using ApplyFn = void (*)(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
using SetFn = void (*)(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
using GetFn = void (*)(ParameterEngine& engine, const ParamRow& row, void* out);

// Persistence flags; the persistence tables may keep their own order beside the rows.
inline constexpr uint8_t kPersistSaved = 1u << 0;
inline constexpr uint8_t kPersistLoadPhase1 = 1u << 1;
inline constexpr uint8_t kPersistLoadPhase2 = 1u << 2;
inline constexpr uint8_t kPersistDefault = 1u << 3;

// One SDK parameter: catalogue entry, dispatch route and handlers.
//
// SET of a read-write row runs, unless `set` replaces it all:
//   1. `check`, then `validate` (nothing has changed yet; a code ends the call, thrown on when rethrow)
//   2. the old shadow is saved, the new value becomes the shadow
//   3. `apply`, or when it is null and `reg` is set, one write of the shadow to `reg` with `regType`
//   4. a code from step 3 puts the old shadow back and is thrown on when rethrow
// GET calls `get`, or answers from `getSource`.
struct ParamRow {
    int32_t id = 0;
    const char* name = "";
    const char* help = "";
    ValueKind kind = ValueKind::Int32;
    Access access = Access::ReadWrite;
    bool catalogued = true;  // false: answered by GET only, absent from lookups (FG_PARAM_DESCR)
    ShadowStart start{};
    Check check{};
    Reg reg = Reg::None;
    int32_t regType = kTypeInt32;
    GetSource getSource = GetSource::Shadow;
    int32_t constant = 0;
    const char* constantText = nullptr;
    ValidateFn validate = nullptr;
    ApplyFn apply = nullptr;
    SetFn set = nullptr;
    SetFn setArray = nullptr;  // SET with value type 0x1000
    GetFn get = nullptr;
    GetFn getArray = nullptr;              // GET with value type 0x1000
    const EnumTable* treeTable = nullptr;  // table listed by the tree node of a read-only row
    uint8_t persist = 0;
};

}  // namespace korv::engine
