#include "sim/core/ValueAccess.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "sim/common/SimErrors.h"
#include "sim/common/ValueRecords.h"

namespace korv::sim {

namespace {

// Doubles become integers with saturation, never through an out-of-range cast.
std::uint64_t doubleToUnsigned(double real) {
    if (!(real > 0.0)) return 0;
    if (real >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(real);
}

std::int64_t doubleToSigned(double real) {
    if (std::isnan(real)) return 0;
    if (real <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    if (real >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(real);
}

template <typename T>
T load(const void* from) {
    T value;
    std::memcpy(&value, from, sizeof(T));
    return value;
}

template <typename T>
void store(void* to, T value) {
    std::memcpy(to, &value, sizeof(T));
}

bool isScalarType(std::int32_t type) {
    return type == kValueInt32 || type == kValueUInt32 || type == kValueInt64 || type == kValueUInt64 ||
           type == kValueDouble;
}

// Reads one scalar of a numeric value type from the caller; false for other types.
bool loadScalar(const void* value, std::int32_t type, std::uint64_t& integer, double& real, bool& isReal) {
    isReal = false;
    switch (type) {
        case kValueInt32:
            integer = static_cast<std::uint64_t>(static_cast<std::int64_t>(load<std::int32_t>(value)));
            return true;
        case kValueUInt32:
            integer = load<std::uint32_t>(value);
            return true;
        case kValueInt64:
        case kValueUInt64:
            integer = load<std::uint64_t>(value);
            return true;
        case kValueDouble:
            real = load<double>(value);
            isReal = true;
            return true;
        default:
            return false;
    }
}

void storeScalar(void* value, std::int32_t type, std::uint64_t integer, double real, bool isReal) {
    switch (type) {
        case kValueInt32:
        case kValueUInt32:
            store(value, static_cast<std::uint32_t>(isReal ? static_cast<std::uint64_t>(doubleToSigned(real))
                                                           : integer));
            break;
        case kValueInt64:
            store(value, isReal ? doubleToSigned(real) : static_cast<std::int64_t>(integer));
            break;
        case kValueUInt64:
            store(value, isReal ? doubleToUnsigned(real) : integer);
            break;
        case kValueDouble:
            store(value, isReal ? real : static_cast<double>(integer));
            break;
        default:
            break;
    }
}

char* handOutText(const std::string& text, void* value, const TextHandOut& handOut) {
    char* copy = handOut(text);
    if (copy != nullptr) store(value, copy);
    return copy;
}

std::string numberText(std::uint64_t integer, double real, bool isReal) {
    if (!isReal) return std::to_string(integer);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", real);
    return buffer;
}

std::int32_t writeScalar(const DesignEntry& entry, Cell& cell, const void* value, std::int32_t type,
                         WriteLogEntry& record) {
    std::uint64_t integer = 0;
    double real = 0.0;
    bool isReal = false;
    if (!loadScalar(value, type, integer, real, isReal)) return kSimErrorValueType;
    record.integer = isReal ? doubleToUnsigned(real) : integer;
    record.real = isReal ? real : static_cast<double>(integer);
    if (entry.form == ValueForm::Double) {
        cell.real = record.real;
    } else {
        cell.integer = (isReal ? doubleToUnsigned(real) : integer) & widthMask(entry.bitWidth);
    }
    return kSimOk;
}

bool sliceInRange(const DesignEntry& entry, std::uint64_t first, std::uint64_t count) {
    return first + count <= entry.elementCount;
}

std::int32_t writeSlice(const DesignEntry& entry, Cell& cell, const ValueArray& slice, WriteLogEntry& record,
                        bool logElements) {
    record.index = slice.firstIndex;
    record.count = slice.count;
    if (slice.count != 0 && slice.data == nullptr) return kSimErrorNullPointer;
    std::uint64_t mask = widthMask(entry.bitWidth);
    if (slice.elementType == kValueIndexed) {
        const auto* items = static_cast<const IndexedValue*>(slice.data);
        for (std::uint32_t i = 0; i < slice.count; ++i) {
            if (items[i].index >= entry.elementCount) return kSimErrorIndexRange;
        }
        // Plain pointers: lookup tables are written whole, and a start writes several.
        std::uint64_t* cells = cell.elements.data();
        for (std::uint32_t i = 0; i < slice.count; ++i) cells[items[i].index] = items[i].value & mask;
        if (logElements) {
            record.elements.resize(slice.count);
            for (std::uint32_t i = 0; i < slice.count; ++i) record.elements[i] = items[i].value;
        }
        return kSimOk;
    }
    if (!isScalarType(static_cast<std::int32_t>(slice.elementType))) return kSimErrorValueType;
    if (!sliceInRange(entry, slice.firstIndex, slice.count)) return kSimErrorIndexRange;
    std::size_t stride = slice.elementType <= kValueUInt32 ? 4 : 8;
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
            store([](const unsigned char* at) {
                return static_cast<std::uint64_t>(static_cast<std::int64_t>(load<std::int32_t>(at)));
            });
            break;
        case kValueUInt32:
            store([](const unsigned char* at) { return std::uint64_t{load<std::uint32_t>(at)}; });
            break;
        case kValueDouble:
            store([](const unsigned char* at) { return doubleToUnsigned(load<double>(at)); });
            break;
        default:  // the 64-bit integer types
            store([](const unsigned char* at) { return load<std::uint64_t>(at); });
            break;
    }
    return kSimOk;
}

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
    std::size_t stride = slice.elementType <= kValueUInt32 ? 4 : 8;
    auto* bytes = static_cast<unsigned char*>(slice.data);
    if (stride == 4) {
        // One plain loop: a load reads each lookup table it writes, as whole as it writes it.
        const std::uint64_t* cells = cell.elements.data() + slice.firstIndex;
        for (std::uint32_t i = 0; i < slice.count; ++i)
            store(bytes + i * 4, static_cast<std::uint32_t>(cells[i]));
        return kSimOk;
    }
    for (std::uint32_t i = 0; i < slice.count; ++i) {
        storeScalar(bytes + i * stride, static_cast<std::int32_t>(slice.elementType),
                    cell.elements[slice.firstIndex + i], 0.0, false);
    }
    return kSimOk;
}

std::int32_t writeArray(const DesignEntry& entry, Cell& cell, const void* value, std::int32_t type,
                        WriteLogEntry& record, bool logElements) {
    if (type == kValueIndexed) {
        auto item = load<IndexedValue>(value);
        record.index = item.index;
        record.integer = item.value;
        if (item.index >= entry.elementCount) return kSimErrorIndexRange;
        cell.elements[item.index] = item.value & widthMask(entry.bitWidth);
        return kSimOk;
    }
    if (type == kValueArray) return writeSlice(entry, cell, load<ValueArray>(value), record, logElements);
    return kSimErrorValueType;
}

std::int32_t readArray(const DesignEntry& entry, const Cell& cell, void* value, std::int32_t type) {
    if (type == kValueIndexed) {
        auto item = load<IndexedValue>(value);
        if (item.index >= entry.elementCount) return kSimErrorIndexRange;
        item.value = static_cast<std::uint32_t>(cell.elements[item.index]);
        store(value, item);
        return kSimOk;
    }
    if (type == kValueArray) return readSlice(entry, cell, load<ValueArray>(value));
    return kSimErrorValueType;
}

}  // namespace

std::int32_t writeEntryValue(const DesignEntry& entry, Cell& cell, const void* value, std::int32_t type,
                             WriteLogEntry& record, bool logElements) {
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
            storeScalar(value, type, cell.integer, cell.real, isReal);
            return kSimOk;
        case ValueForm::Array:
            return readArray(entry, cell, value, type);
        case ValueForm::Text: {
            // The caller's buffer holds the design's capacity and a terminator.
            std::string text = cell.text.substr(0, entry.textCapacity);
            if (type == kValueHandedOutText)
                return handOutText(text, value, handOut) ? kSimOk : kSimErrorValueType;
            if (type != kValueText) return kSimErrorValueType;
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
    storeScalar(value, type, static_cast<std::uint64_t>(number), 0.0, false);
    return kSimOk;
}

std::int32_t writeIntegerValue(const void* value, std::int32_t type, std::int64_t& number) {
    std::uint64_t integer = 0;
    double real = 0.0;
    bool isReal = false;
    if (!loadScalar(value, type, integer, real, isReal)) return kSimErrorValueType;
    number = isReal ? doubleToSigned(real) : static_cast<std::int64_t>(integer);
    return kSimOk;
}

}  // namespace korv::sim
