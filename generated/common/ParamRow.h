#pragma once

#include <cstdint>
#include <span>

#include "base/ParameterNode.h"
#include "base/TypedAccess.h"
#include "generated/common/EnumEntry.h"
#include "generated/common/RegisterKeys.h"
#include "generated/common/RowValue.h"
#include "generated/common/SdkParameterIds.h"

namespace korv::engine {

class ParameterEngine;
struct ParamRow;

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

// What a check found wrong with a value, where the check says it: the configuration load's log names
// it beside the refused value. `limit` is the maximum, the minimum or the step, in the row's kind.
struct ValueFault {
    enum class Kind : uint8_t { Unsaid, AboveMaximum, BelowMinimum, NotInTable, OffStep };
    Kind kind = Kind::Unsaid;
    double limit = 0.0;
};

// Where the generic getter takes its answer from.
enum class GetSource : uint8_t {
    Shadow,    // the row's shadow value, in its kind
    Constant,  // `constant` (Int32) or `constantText` (Text)
    Register,  // read `reg` with `regType` into the host's cell
    Runtime,   // the runtime's typed get under the same id, host's pointer, DMA index and type unchanged
};

// Handler signatures. Failures are thrown as `int` codes.
using ValidateFn = void (*)(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
using ApplyFn = void (*)(ParameterEngine& engine, const ParamRow& row, const SetValue& value);
using SetFn = void (*)(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow);
using GetFn = void (*)(ParameterEngine& engine, const ParamRow& row, void* out);

// What the configuration walkers do with a row, in catalogue order: the port section of a file
// holds the saved rows under their names; loading reads phase-1 rows into the shadows, then phase-2
// rows again through their setters (the load's rule: generated/common/persist/Persistence.h); the
// defaults call the setter with the row's start value.
inline constexpr uint8_t kPersistSaved = 1u << 0;
inline constexpr uint8_t kPersistLoadPhase1 = 1u << 1;
inline constexpr uint8_t kPersistLoadPhase2 = 1u << 2;
inline constexpr uint8_t kPersistDefault = 1u << 3;
// A file whose value the row's check refuses fails to load, read before anything changes: for a value that
// other handlers read from the shadow as it is, where a setter's refusal would leave it.
inline constexpr uint8_t kPersistRefusalFailsLoad = 1u << 4;
// The usual row: saved, loaded in both phases and given its start value as default.
inline constexpr uint8_t kPersistAll =
    kPersistSaved | kPersistLoadPhase1 | kPersistLoadPhase2 | kPersistDefault;

// The unit of every time node: microseconds, the micro sign in Latin-1.
inline constexpr const char* kMicrosecondsUnit =
    "\xB5"
    "s";

// A parameter's node in the fixed part of the description tree. Its place there is given by the
// applet's tree order list; its SDK name and id are the row's.
struct TreeAttributes {
    const char* label = nullptr;  // null: the parameter has no node
    ParameterKind kind = ParameterKind::Integer;
    int32_t access = 0;  // 0: 7 for a read-write row, 1 for a read-only one
    int32_t mode = 1;
    const char* unit = "";
    // Kinds 1 and 7: 32-bit words that readers of kind 1 take as unsigned.
    uint32_t intMin = 0;
    uint32_t intMax = 0;
    int32_t intStep = 0;
    // Kinds 11 (taken as signed 32-bit) and 12.
    int64_t signedMin = 0;
    int64_t signedMax = 0;
    int64_t signedStep = 0;
    // Kind 9.
    uint64_t u64Min = 0;
    uint64_t u64Max = 0;
    uint64_t u64Step = 0;
    // Kinds 6 and 8.
    double floatMin = 0.0;
    double floatMax = 0.0;
    double floatStep = 0.0;
    // Kinds 7 and 8.
    int32_t elementCount = 0;
    // Kind 5.
    const char* filter = "";
    // Kind 3: the entries listed by a row without a table check (a table check lists its own).
    const EnumTable* table = nullptr;
};

// One SDK parameter: catalogue entry, dispatch route and handlers, persistence and tree node.
//
// SET of a read-write row runs, unless `set` replaces it all:
//   1. `check`, then `validate`; in a load `setterCheckInLoad`, else `check` and `checkAlone` where the row
//      has that (nothing has changed yet; a code ends the call, thrown on when rethrow)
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
    SetValue start{};        // the shadow's value at start and the default
    Check check{};
    Reg reg = Reg::None;
    int32_t regType = kTypeInt32;
    GetSource getSource = GetSource::Shadow;
    int32_t constant = 0;
    const char* constantText = nullptr;
    ValidateFn validate = nullptr;
    ApplyFn apply = nullptr;
    SetFn set = nullptr;
    // What a SET checks of the value alone beyond `check`, whatever the other rows hold (null: nothing
    // more). A load checks it on the file's value before any setter runs, with the rows stored before it
    // in place; a value that fails either is refused at once.
    ValidateFn checkAlone = nullptr;
    // What the setter checks while a file loads, in place of its own check (null: `check` and
    // `checkAlone` where the row has that, else its own check). A SET checks some rows against another
    // row's setting, which a later SET of that row may change without looking back, so a load takes any
    // value that some setting of that row admits. Rows that a SET checks against one another's values
    // as they stand form a load group instead (LoadGroup.h).
    ValidateFn setterCheckInLoad = nullptr;
    SetFn setArray = nullptr;  // SET with value type 0x1000
    GetFn get = nullptr;
    GetFn getArray = nullptr;  // GET with value type 0x1000
    uint8_t persist = 0;       // kPersist... flags; the default is `start`
    TreeAttributes tree{};
    // Set by a row builder asked for what the row cannot be; the check of the applet's list names
    // the row with it and stops the build.
    const char* builderProblem = nullptr;
};

// `row` answering to `parameter`: its id and SDK name.
constexpr ParamRow sdkRow(sdk::Parameter parameter, ParamRow row) {
    row.id = parameter.id;
    row.name = parameter.name;
    return row;
}

// The row with `check` as what its setter checks while a file loads.
constexpr ParamRow setterCheckedInLoadBy(ParamRow row, ValidateFn check) {
    row.setterCheckInLoad = check;
    return row;
}

// The row with its node showing exactly the range its check takes, so that the limits stand once, in
// the check. A row whose node shows other numbers states them in its tree instead.
constexpr ParamRow nodeShowsCheck(ParamRow row) {
    const Check& check = row.check;
    switch (check.kind) {
        case CheckKind::DoubleRange:
            row.tree.floatMin = check.dmin;
            row.tree.floatMax = check.dmax;
            return row;
        case CheckKind::SignedRange:
        case CheckKind::UnsignedRange:
            if (row.tree.kind == ParameterKind::SignedInteger) {
                row.tree.signedMin = check.min;
                row.tree.signedMax = check.max;
            } else {
                row.tree.intMin = static_cast<uint32_t>(check.min);
                row.tree.intMax = static_cast<uint32_t>(check.max);
            }
            return row;
        case CheckKind::None:
        case CheckKind::Table:
            break;
    }
    row.builderProblem = "nodeShowsCheck: the row has no range check";
    return row;
}

// The row with its float node offering less than its check takes, stated next to the check.
constexpr ParamRow nodeShowsMaximum(ParamRow row, double nodeMaximum) {
    row.tree.floatMax = nodeMaximum;
    return row;
}

// `row` answering to `parameter`, its node showing the range of its check.
constexpr ParamRow checkedSdkRow(sdk::Parameter parameter, const ParamRow& row) {
    return nodeShowsCheck(sdkRow(parameter, row));
}

}  // namespace korv::engine
