#include "tools/host/ValueTypes.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

namespace korv::host {
namespace {

// An integer as the command line writes it: decimal digits, or 0x and hexadecimal digits, after a
// minus sign for a negative number. Nothing else is taken (no blank, no plus sign, no octal reading of
// a leading 0), so a text means the same number to the host as to the README's reader.
struct IntegerText {
    bool negative = false;
    unsigned long long magnitude = 0;
};

bool allDigits(const char* digits, int base) {
    if (*digits == '\0') {
        return false;
    }
    for (const char* c = digits; *c != '\0'; ++c) {
        const int ch = static_cast<unsigned char>(*c);
        if (base == 16 ? std::isxdigit(ch) == 0 : std::isdigit(ch) == 0) {
            return false;
        }
    }
    return true;
}

bool readIntegerText(const char* text, IntegerText& read) {
    read.negative = *text == '-';
    const char* digits = read.negative ? text + 1 : text;
    int base = 10;
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits += 2;
    }
    // strtoull would skip blanks and take a sign or a second 0x itself: only digits reach it.
    if (!allDigits(digits, base)) {
        return false;
    }
    errno = 0;
    read.magnitude = std::strtoull(digits, nullptr, base);
    return errno != ERANGE;
}

template <typename T>
bool integerValue(const IntegerText& read, T& v) {
    const auto max = static_cast<unsigned long long>(std::numeric_limits<T>::max());
    if (!read.negative) {
        if (read.magnitude > max) {
            return false;
        }
        v = static_cast<T>(read.magnitude);
        return true;
    }
    if constexpr (std::is_signed_v<T>) {
        // The lowest value's magnitude is one above the highest's.
        if (read.magnitude > max + 1) {
            return false;
        }
        v = read.magnitude == 0 ? T{0} : static_cast<T>(-static_cast<T>(read.magnitude - 1) - 1);
        return true;
    }
    // "-0" is zero, which an unsigned type holds.
    v = T{0};
    return read.magnitude == 0;
}

// A double in any form strtod reads whole (inf and nan among them, which the applet judges), but
// without the blanks strtod skips before it, as for integers. strtod reports a range error for a
// subnormal result too, which a double holds: only a number beyond the largest double, or one that
// rounds to zero, is refused.
bool readDouble(const char* text, double& v) {
    if (std::isspace(static_cast<unsigned char>(*text)) != 0) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    v = std::strtod(text, &end);
    const bool held = errno != ERANGE || (v != 0.0 && std::isfinite(v));
    return end != text && *end == '\0' && held;
}

// Reads a number text into the bytes of T; false when the text is not a number of T's form or T
// cannot hold it.
template <typename T>
bool parseValue(const char* text, unsigned char* cell) {
    static_assert(sizeof(T) <= kNumberCellBytes);
    T v{};
    if constexpr (std::is_floating_point_v<T>) {
        if (!readDouble(text, v)) {
            return false;
        }
    } else {
        IntegerText read;
        if (!readIntegerText(text, read) || !integerValue(read, v)) {
            return false;
        }
    }
    std::memcpy(cell, &v, sizeof v);
    return true;
}

template <typename T>
std::string formatValue(const unsigned char* cell) {
    T v{};
    std::memcpy(&v, cell, sizeof v);
    // The shortest text that reads back as the same number.
    char text[64];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, v);
    return std::string(text, end.ptr);
}

// A number type: its parser and formatter are the templates' for T.
template <class T>
constexpr ValueType numberType(const char* name, int code) {
    return {.name = name, .code = code, .parse = parseValue<T>, .format = formatValue<T>};
}

}  // namespace

constinit const ValueType kInt32 = numberType<std::int32_t>("int32", kTypeInt32);
constinit const ValueType kUint32 = numberType<std::uint32_t>("uint32", kTypeUint32);
constinit const ValueType kInt64 = numberType<std::int64_t>("int64", kTypeInt64);
constinit const ValueType kUint64 = numberType<std::uint64_t>("uint64", kTypeUint64);
constinit const ValueType kDouble = numberType<double>("double", kTypeDouble);
const ValueType kText{.name = "string", .code = kTypeHandOutText, .parse = nullptr, .format = nullptr};

const ValueType* valueTypeNamed(std::string_view name) {
    for (const ValueType* type : {&kInt32, &kUint32, &kInt64, &kUint64, &kDouble, &kText}) {
        if (name == type->name) {
            return type;
        }
    }
    return nullptr;
}

}  // namespace korv::host
