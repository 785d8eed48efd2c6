#pragma once

#include <cstdint>
#include <string>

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

}  // namespace korv::engine
