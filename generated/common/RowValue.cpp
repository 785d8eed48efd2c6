/*
 * Moves parameter values between the host's raw cells and two value forms: SetValue views a cell
 * without owning it, and RowValue keeps an owned copy that it can compare and write back. Each
 * function switches on ValueKind and touches only the part of that kind. A Record is viewed by
 * ofCell but never compared, exposed or copied out.
 */
#include "generated/common/RowValue.h"

#include <cstring>
#include <utility>

#include "generated/common/ErrorCodes.h"

namespace korv::engine {

// Numbers are read with memcpy, so the host's cell needs no particular alignment; a text or record
// is only pointed at, valid while the host's cell lives.
SetValue SetValue::ofCell(ValueKind kind, const void* cell) {
    SetValue value;
    switch (kind) {
        case ValueKind::Int32:
            std::memcpy(&value.i, cell, sizeof value.i);
            break;
        case ValueKind::Double:
            std::memcpy(&value.d, cell, sizeof value.d);
            break;
        case ValueKind::UInt64:
            std::memcpy(&value.u, cell, sizeof value.u);
            break;
        case ValueKind::Text:
            value.text = static_cast<const char*>(cell);
            break;
        case ValueKind::Record:
            value.record = cell;
            break;
    }
    return value;
}

RowValue RowValue::of(const SetValue& value) {
    // All three number parts are copied whatever the kind, so the value keeps every part of
    // `value`.
    RowValue owned{.i = value.i, .d = value.d, .u = value.u, .text = {}};
    // Most start texts are empty: only the others are copied.
    if (value.text != nullptr && value.text[0] != '\0') owned.text = value.text;
    return owned;
}

bool RowValue::same(ValueKind kind, const RowValue& other) const {
    switch (kind) {
        case ValueKind::Int32:
            return i == other.i;
        case ValueKind::Double:
            return d == other.d;
        case ValueKind::UInt64:
            return u == other.u;
        case ValueKind::Text:
            return text == other.text;
        case ValueKind::Record:
            break;
    }
    // A Record compares unequal even with itself.
    return false;
}

const void* RowValue::cell(ValueKind kind) const {
    switch (kind) {
        case ValueKind::Int32:
            return &i;
        case ValueKind::Double:
            return &d;
        case ValueKind::UInt64:
            return &u;
        case ValueKind::Text:
            // The pointer stays valid only until this value's text changes.
            return text.c_str();
        case ValueKind::Record:
            break;
    }
    return nullptr;
}

void* RowValue::numberCell(ValueKind kind) {
    if (kind == ValueKind::Text) return nullptr;
    // Casting away const is sound here because *this is not const; a Record gets null from cell.
    return const_cast<void*>(std::as_const(*this).cell(kind));
}

void RowValue::copyToCell(ValueKind kind, void* out) const {
    switch (kind) {
        case ValueKind::Int32:
            std::memcpy(out, &i, sizeof i);
            return;
        case ValueKind::Double:
            std::memcpy(out, &d, sizeof d);
            return;
        case ValueKind::UInt64:
            std::memcpy(out, &u, sizeof u);
            return;
        case ValueKind::Text:
            // Writes size()+1 bytes with the NUL, so "abc" needs a cell of at least 4 bytes.
            std::memcpy(out, text.c_str(), text.size() + 1);
            return;
        case ValueKind::Record:
            break;
    }
    throw kErrUnsupported;
}

}  // namespace korv::engine
