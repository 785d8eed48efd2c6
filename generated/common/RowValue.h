#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "generated/common/ErrorCodes.h"

namespace korv::engine {

// The parameter's own type: how SET reads the host's cell and how the shadow value is kept.
enum class ValueKind : uint8_t {
    Int32,
    Double,
    UInt64,
    Text,    // NUL-terminated text; GET with value type 22 hands out a copy
    Record,  // host's IndexedValue / ValueArray (and similar); handlers keep their own state
};

// A value in a row's kind that owns nothing: the value of one SET, read from the host's cell or viewed
// in a RowValue, and a row's start value in the applet's constant tables, which the defaults hand its
// setter. It is not a RowValue because a constant table cannot hold a std::string, and a setter's value
// is read where it lies, never copied.
struct SetValue {
    int32_t i = 0;
    double d = 0.0;
    uint64_t u = 0;
    const char* text = nullptr;    // Text; a start value without one is empty
    const void* record = nullptr;  // Record: the host's record, unchanged

    // The host's cell read in `kind`: a text or a record is viewed where it lies.
    static SetValue ofCell(ValueKind kind, const void* cell);
};

// A value in a row's kind that owns its text: a shadow, a refused answer, a configuration file's value
// and what a save writes.
struct RowValue {
    int32_t i = 0;
    double d = 0.0;
    uint64_t u = 0;
    std::string text;

    // Every part of `value`, its text copied (none: empty).
    static RowValue of(const SetValue& value);
    // The value as a setter takes it, valid while this value stays unchanged.
    SetValue view() const { return SetValue{.i = i, .d = d, .u = u, .text = text.c_str()}; }

    // The part of `kind` taken from `value` (a SetValue or a RowValue), the others left as they are; a
    // record changes nothing, as record parameters keep their own state.
    template <class Value>
    void store(ValueKind kind, const Value& value);
    // Whether the parts of `kind` are equal; a record is never equal.
    bool same(ValueKind kind, const RowValue& other) const;

    // The part of `kind` as the host's cell holds it (a text: its characters); null for a record.
    const void* cell(ValueKind kind) const;
    // The part of a number kind for the host's cell to be written into; null for a text or a record.
    void* numberCell(ValueKind kind);
    // Copies the part of `kind` into the host's cell, a text with its NUL; a record throws kErrUnsupported.
    void copyToCell(ValueKind kind, void* out) const;

private:
    void storeText(const char* from) { text = from ? from : ""; }
    void storeText(const std::string& from) { text = from; }
};

template <class Value>
void RowValue::store(ValueKind kind, const Value& value) {
    switch (kind) {
        case ValueKind::Int32:
            i = value.i;
            return;
        case ValueKind::Double:
            d = value.d;
            return;
        case ValueKind::UInt64:
            u = value.u;
            return;
        case ValueKind::Text:
            storeText(value.text);
            return;
        case ValueKind::Record:
            return;
    }
}

inline SetValue SetValue::ofCell(ValueKind kind, const void* cell) {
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

inline RowValue RowValue::of(const SetValue& value) {
    RowValue owned{.i = value.i, .d = value.d, .u = value.u, .text = {}};
    // Most start texts are empty: only the others are copied.
    if (value.text != nullptr && value.text[0] != '\0') owned.text = value.text;
    return owned;
}

inline bool RowValue::same(ValueKind kind, const RowValue& other) const {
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
    return false;
}

inline const void* RowValue::cell(ValueKind kind) const {
    switch (kind) {
        case ValueKind::Int32:
            return &i;
        case ValueKind::Double:
            return &d;
        case ValueKind::UInt64:
            return &u;
        case ValueKind::Text:
            return text.c_str();
        case ValueKind::Record:
            break;
    }
    return nullptr;
}

inline void* RowValue::numberCell(ValueKind kind) {
    if (kind == ValueKind::Text) return nullptr;
    return const_cast<void*>(std::as_const(*this).cell(kind));
}

inline void RowValue::copyToCell(ValueKind kind, void* out) const {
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
            std::memcpy(out, text.c_str(), text.size() + 1);
            return;
        case ValueKind::Record:
            break;
    }
    throw kErrUnsupported;
}

}  // namespace korv::engine
