/*
 * Moves typed values between a caller's buffer and a board cell, choosing the path by the design
 * entry's value form. Integer and double entries use the typed-number helpers, arrays take one
 * indexed element or a slice, and text takes a copy bounded by the entry's text capacity. Writes
 * also fill the write-log record with the value type and the value's integer and double views, or
 * with a slice's index, count and optionally its raw elements. Reads may hand a text copy out
 * through the caller's TextHandOut and store its pointer in the value buffer. Limit checks compare
 * signed, unsigned and real numbers as sign-and-magnitude or real LimitNumbers.
 */
#include "sim/core/ValueAccess.h"

#include <cstdio>
#include <cstring>

#include "interfaces/grabkit5/TypedValues.h"
#include "sim/common/SimErrors.h"
#include "sim/common/ValueRecords.h"

namespace korv::sim {

namespace {

namespace tv = korv::typedvalues;

using tv::loadAs;
using tv::storeAs;

bool isScalarType(std::int32_t type) {
    return tv::isNumberType(type);
}

// What a read of a register that keeps this integer answers in a numeric cell.
void storeInteger(void* value, std::int32_t type, std::uint64_t integer) {
    tv::storeNumber(value, type, tv::Number{.integer = integer});
}

// Returns the copy so a caller can map null to kSimErrorValueType. The value buffer receives the
// pointer only when a copy exists, so after a failed hand-out it is left as the caller passed it.
char* handOutText(const std::string& text, void* value, const TextHandOut& handOut) {
    char* copy = handOut(text);
    if (copy != nullptr) storeAs(value, copy);
    return copy;
}

std::string numberText(std::uint64_t integer, double real, bool isReal) {
    // Integers print unsigned: a cell integer with all 64 bits set prints as 18446744073709551615.
    if (!isReal) return std::to_string(integer);
    char buffer[64];
    // Seventeen significant digits are enough for any double to read back unchanged; 0.1 prints as
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", real);
    return buffer;
}

// Logs the written value both as a full 64-bit integer and as a double, whatever the entry's form.
// It then stores only the view the entry keeps: the real for a double entry, or for an integer
// entry the value as integerRegisterValue renders it at the entry's bit width.
std::int32_t writeScalar(const DesignEntry& entry, Cell& cell, const void* value, std::int32_t type,
                         WriteLogEntry& record) {
    tv::Number written;
    if (!tv::loadNumber(value, type, written)) return kSimErrorValueType;
    record.integer = tv::integerRegisterValue(written, 64);
    record.real = tv::doubleRegisterValue(written);
    if (entry.form == ValueForm::Double) {
        cell.real = record.real;
    } else {
        cell.integer = tv::integerRegisterValue(written, entry.bitWidth);
    }
    return kSimOk;
}

LimitNumber limitNumberOf(std::uint64_t integer, double real, bool isReal, std::int32_t type) {
    if (isReal) return {.isReal = true, .real = real};
    // Only the signed integer types count as signed. The bits 0xFFFFFFFFFFFFFFFB as kValueInt64
    // give negative with magnitude 5. The most negative int64 negates to itself, giving magnitude
    // 2^63, which the unsigned magnitude still holds.
    const bool negative =
        (type == kValueInt32 || type == kValueInt64) && static_cast<std::int64_t>(integer) < 0;
    return {.negative = negative, .magnitude = negative ? ~integer + 1 : integer};
}

double realOf(const LimitNumber& number) {
    if (number.isReal) return number.real;
    const auto magnitude = static_cast<double>(number.magnitude);
    return number.negative ? -magnitude : magnitude;
}

// Strict less-than. A real on either side makes both sides doubles. Otherwise a negative lies
// below every non-negative, two negatives order by larger magnitude first (-7 is below -3 since 7
// > 3), and two non-negatives order by magnitude.
bool below(const LimitNumber& a, const LimitNumber& b) {
    if (a.isReal || b.isReal) return realOf(a) < realOf(b);
    if (a.negative != b.negative) return a.negative;
    return a.negative ? a.magnitude > b.magnitude : a.magnitude < b.magnitude;
}

bool sliceInRange(const DesignEntry& entry, std::uint64_t first, std::uint64_t count) {
    // A slice may end exactly at the last element: first 6 with count 4 fits 10 elements, and
    // count 0 passes for any first up to elementCount.
    return first + count <= entry.elementCount;
}

std::int32_t writeSlice(const DesignEntry& entry, Cell& cell, const ValueArray& slice, WriteLogEntry& record,
                        bool logElements) {
    // Index and count are logged before any check, so the record carries them even when the write
    // fails.
    record.index = slice.firstIndex;
    record.count = slice.count;
    if (slice.count != 0 && slice.data == nullptr) return kSimErrorNullPointer;
    std::uint64_t mask = tv::widthMask(entry.bitWidth);
    // An indexed list names each element's index itself. Every index is checked before any cell
    // changes, so one bad index leaves the whole array as it was.
    if (slice.elementType == kValueIndexed) {
        const auto* items = static_cast<const IndexedValue*>(slice.data);
        for (std::uint32_t i = 0; i < slice.count; ++i) {
            if (items[i].index >= entry.elementCount) return kSimErrorIndexRange;
        }
        // Plain pointers: lookup tables are written whole, and a start writes several.
        std::uint64_t* cells = cell.elements.data();
        // Items are applied in order, so a repeated index ends with the last item's value.
        for (std::uint32_t i = 0; i < slice.count; ++i) cells[items[i].index] = items[i].value & mask;
        if (logElements) {
            record.elements.resize(slice.count);
            // The log keeps each value before masking.
            for (std::uint32_t i = 0; i < slice.count; ++i) record.elements[i] = items[i].value;
        }
        return kSimOk;
    }
    if (!isScalarType(static_cast<std::int32_t>(slice.elementType))) return kSimErrorValueType;
    if (!sliceInRange(entry, slice.firstIndex, slice.count)) return kSimErrorIndexRange;
    const std::size_t stride = tv::numberSize(static_cast<std::int32_t>(slice.elementType));
    const auto* bytes = static_cast<const unsigned char*>(slice.data);
    if (logElements) record.elements.resize(slice.count);
    std::uint64_t* logged = logElements ? record.elements.data() : nullptr;
    std::uint64_t* cells = cell.elements.data() + slice.firstIndex;
    // One loop per element type: a lookup table's whole slice is written at every start.
    auto store = [&](auto elementOf) {
        for (std::uint32_t i = 0; i < slice.count; ++i) {
            const std::uint64_t element = elementOf(bytes + i * stride);
            cells[i] = element & mask;
            if (logged != nullptr) logged[i] = element;
        }
    };
    switch (static_cast<std::int32_t>(slice.elementType)) {
        case kValueInt32:
            store([](const unsigned char* at) { return tv::sliceElement(at, kValueInt32); });
            break;
        case kValueUInt32:
            store([](const unsigned char* at) { return tv::sliceElement(at, kValueUInt32); });
            break;
        case kValueDouble:
            store([](const unsigned char* at) { return tv::sliceElement(at, kValueDouble); });
            break;
        default:  // the 64-bit integer types
            store([](const unsigned char* at) { return tv::sliceElement(at, kValueUInt64); });
            break;
    }
    return kSimOk;
}

// Mirrors writeSlice without a log: the same null, type and range checks come before any store
// into the caller's buffer.
std::int32_t readSlice(const DesignEntry& entry, const Cell& cell, const ValueArray& slice) {
    if (slice.count != 0 && slice.data == nullptr) return kSimErrorNullPointer;
    if (slice.elementType == kValueIndexed) {
        auto* items = static_cast<IndexedValue*>(slice.data);
        for (std::uint32_t i = 0; i < slice.count; ++i) {
            if (items[i].index >= entry.elementCount) return kSimErrorIndexRange;
        }
        for (std::uint32_t i = 0; i < slice.count; ++i) {
            items[i].value = static_cast<std::uint32_t>(cell.elements[items[i].index]);
        }
        return kSimOk;
    }
    if (!isScalarType(static_cast<std::int32_t>(slice.elementType))) return kSimErrorValueType;
    if (!sliceInRange(entry, slice.firstIndex, slice.count)) return kSimErrorIndexRange;
    const std::size_t stride = tv::numberSize(static_cast<std::int32_t>(slice.elementType));
    auto* bytes = static_cast<unsigned char*>(slice.data);
    // A 4-byte stride stores each cell's low 32 bits as they are, whether the type is signed or
    // not.
    if (stride == 4) {
        // One plain loop: a load reads each lookup table it writes, as whole as it writes it.
        const std::uint64_t* cells = cell.elements.data() + slice.firstIndex;
        for (std::uint32_t i = 0; i < slice.count; ++i)
            tv::storeAs(bytes + i * 4, static_cast<std::uint32_t>(cells[i]));
        return kSimOk;
    }
    for (std::uint32_t i = 0; i < slice.count; ++i) {
        storeInteger(bytes + i * stride, static_cast<std::int32_t>(slice.elementType),
                     cell.elements[slice.firstIndex + i]);
    }
    return kSimOk;
}

std::int32_t writeArray(const DesignEntry& entry, Cell& cell, const void* value, std::int32_t type,
                        WriteLogEntry& record, bool logElements) {
    // For a single indexed element, index and value reach the log before the range check, and the
    // cell keeps the value masked to the entry's bit width.
    if (type == kValueIndexed) {
        auto item = loadAs<IndexedValue>(value);
        record.index = item.index;
        record.integer = item.value;
        if (item.index >= entry.elementCount) return kSimErrorIndexRange;
        cell.elements[item.index] = item.value & tv::widthMask(entry.bitWidth);
        return kSimOk;
    }
    if (type == kValueArray) return writeSlice(entry, cell, loadAs<ValueArray>(value), record, logElements);
    return kSimErrorValueType;
}

std::int32_t readArray(const DesignEntry& entry, const Cell& cell, void* value, std::int32_t type) {
    // The IndexedValue is in-out: its index is read from the caller's buffer, its value is filled
    // with the element's low 32 bits, and the whole struct is written back.
    if (type == kValueIndexed) {
        auto item = loadAs<IndexedValue>(value);
        if (item.index >= entry.elementCount) return kSimErrorIndexRange;
        item.value = static_cast<std::uint32_t>(cell.elements[item.index]);
        storeAs(value, item);
        return kSimOk;
    }
    if (type == kValueArray) return readSlice(entry, cell, loadAs<ValueArray>(value));
    return kSimErrorValueType;
}

}  // namespace

bool outsideLimits(const DesignEntry& entry, const void* value, std::int32_t type) {
    tv::Number written;
    // An entry without limits, or a value that does not load as a number, is never reported
    // outside.
    if (!entry.limits || !tv::loadNumber(value, type, written)) return false;
    // NaN would compare false against both bounds, so it is reported outside explicitly.
    if (written.isReal && std::isnan(written.real)) return true;
    const LimitNumber number = limitNumberOf(written.integer, written.real, written.isReal, type);
    // Both bounds are inclusive. With min -10, a kValueInt32 -11 has magnitude 11 > 10 and is
    // below min, while -10 itself passes.
    return below(number, entry.limits->min) || below(entry.limits->max, number);
}

std::int32_t writeEntryValue(const DesignEntry& entry, Cell& cell, const void* value, std::int32_t type,
                             WriteLogEntry& record, bool logElements) {
    // The value type is logged first, so even a refused write records what was offered.
    record.valueType = type;
    switch (entry.form) {
        case ValueForm::Integer:
        case ValueForm::Double:
            return writeScalar(entry, cell, value, type, record);
        case ValueForm::Array:
            return writeArray(entry, cell, value, type, record, logElements);
        case ValueForm::Text: {
            if (type != kValueText) return kSimErrorValueType;
            // The text must end within the design's capacity; nothing past it is read.
            const auto* text = static_cast<const char*>(value);
            std::size_t length = 0;
            while (length <= entry.textCapacity && text[length] != '\0') ++length;
            if (length > entry.textCapacity) return kSimErrorTextTooLong;
            cell.text.assign(text, length);
            record.text = cell.text;
            return kSimOk;
        }
    }
    return kSimErrorValueType;
}

std::int32_t readEntryValue(const DesignEntry& entry, const Cell& cell, void* value, std::int32_t type,
                            const TextHandOut& handOut) {
    bool isReal = entry.form == ValueForm::Double;
    switch (entry.form) {
        case ValueForm::Integer:
        case ValueForm::Double:
            if (type == kValueHandedOutText) {
                return handOutText(numberText(cell.integer, cell.real, isReal), value, handOut)
                           ? kSimOk
                           : kSimErrorValueType;
            }
            if (!isScalarType(type)) return kSimErrorValueType;
            if (isReal) {
                tv::storeNumber(value, type, tv::Number{.real = cell.real, .isReal = true});
            } else {
                storeInteger(value, type, cell.integer);
            }
            return kSimOk;
        case ValueForm::Array:
            return readArray(entry, cell, value, type);
        case ValueForm::Text: {
            // The caller's buffer holds the design's capacity and a terminator.
            std::string text = cell.text.substr(0, entry.textCapacity);
            if (type == kValueHandedOutText)
                return handOutText(text, value, handOut) ? kSimOk : kSimErrorValueType;
            if (type != kValueText) return kSimErrorValueType;
            // Size plus one copies the terminator too, so at most capacity + 1 bytes are written.
            std::memcpy(value, text.c_str(), text.size() + 1);
            return kSimOk;
        }
    }
    return kSimErrorValueType;
}

std::int32_t readIntegerValue(std::int64_t number, void* value, std::int32_t type,
                              const TextHandOut& handOut) {
    if (type == kValueHandedOutText)
        return handOutText(std::to_string(number), value, handOut) ? kSimOk : kSimErrorValueType;
    if (!isScalarType(type)) return kSimErrorValueType;
    storeInteger(value, type, static_cast<std::uint64_t>(number));
    return kSimOk;
}

std::int32_t writeIntegerValue(const void* value, std::int32_t type, std::int64_t& number) {
    tv::Number written;
    if (!tv::loadNumber(value, type, written)) return kSimErrorValueType;
    number = tv::runtimeIntegerValue(written);
    return kSimOk;
}

}  // namespace korv::sim
