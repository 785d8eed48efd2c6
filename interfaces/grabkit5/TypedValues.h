#pragma once

// How the runtime converts the values of typed parameter access: a caller's value cell to what a
// design register keeps, and back. The simulated runtime converts with these, and an applet that
// must answer for a register as the runtime would uses the same.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace korv::typedvalues {

// The numeric value types of typed access.
inline constexpr std::int32_t kInt32 = 1;
inline constexpr std::int32_t kUInt32 = 2;
inline constexpr std::int32_t kInt64 = 3;
inline constexpr std::int32_t kUInt64 = 4;
inline constexpr std::int32_t kDouble = 5;

inline bool isNumberType(std::int32_t type) {
    return type >= kInt32 && type <= kDouble;
}

// Bytes of one number of the type, also as an element of a slice.
inline std::size_t numberSize(std::int32_t type) {
    return type == kInt32 || type == kUInt32 ? 4 : 8;
}

// The bits an integer register of this width keeps; a width below 1 or above 63 keeps all.
inline std::uint64_t widthMask(std::int32_t bitWidth) {
    return bitWidth <= 0 || bitWidth >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bitWidth) - 1;
}

// Doubles become integers with saturation, never through an out-of-range cast.
inline std::uint64_t doubleToUnsigned(double real) {
    if (!(real > 0.0)) return 0;
    if (real >= 18446744073709551615.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(real);
}

inline std::int64_t doubleToSigned(double real) {
    if (std::isnan(real)) return 0;
    if (real <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    if (real >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(real);
}

// One number: an integer (a signed 32-bit value widened with its sign), or a double.
struct Number {
    std::uint64_t integer = 0;
    double real = 0.0;
    bool isReal = false;
};

template <typename T>
T loadAs(const void* from) {
    T value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

template <typename T>
void storeAs(void* to, T value) {
    std::memcpy(to, &value, sizeof value);
}

// The number in a caller's cell of a numeric type; false for other types.
inline bool loadNumber(const void* value, std::int32_t type, Number& number) {
    number = Number{};
    switch (type) {
        case kInt32:
            number.integer = static_cast<std::uint64_t>(std::int64_t{loadAs<std::int32_t>(value)});
            return true;
        case kUInt32:
            number.integer = loadAs<std::uint32_t>(value);
            return true;
        case kInt64:
        case kUInt64:
            number.integer = loadAs<std::uint64_t>(value);
            return true;
        case kDouble:
            number.real = loadAs<double>(value);
            number.isReal = true;
            return true;
        default:
            return false;
    }
}

// Puts the number into a caller's cell of a numeric type: 32-bit cells take the low bits.
inline void storeNumber(void* value, std::int32_t type, const Number& number) {
    switch (type) {
        case kInt32:
        case kUInt32:
            storeAs(value, static_cast<std::uint32_t>(
                               number.isReal ? static_cast<std::uint64_t>(doubleToSigned(number.real))
                                             : number.integer));
            break;
        case kInt64:
            storeAs(value,
                    number.isReal ? doubleToSigned(number.real) : static_cast<std::int64_t>(number.integer));
            break;
        case kUInt64:
            storeAs(value, number.isReal ? doubleToUnsigned(number.real) : number.integer);
            break;
        case kDouble:
            storeAs(value, number.isReal ? number.real : static_cast<double>(number.integer));
            break;
        default:
            break;
    }
}

// What an integer register, or an element of an indexed register, keeps of a written number:
// a double truncated toward zero (negative ones and NaN as 0), then the low bits of its width.
inline std::uint64_t integerRegisterValue(const Number& written, std::int32_t bitWidth) {
    return (written.isReal ? doubleToUnsigned(written.real) : written.integer) & widthMask(bitWidth);
}

// What a double register keeps: the double, or the integer taken as unsigned 64 bits.
inline double doubleRegisterValue(const Number& written) {
    return written.isReal ? written.real : static_cast<double>(written.integer);
}

// What the runtime's own integer parameters keep: doubles saturated into the signed range.
inline std::int64_t runtimeIntegerValue(const Number& written) {
    return written.isReal ? doubleToSigned(written.real) : static_cast<std::int64_t>(written.integer);
}

// One element of a written slice of a numeric element type, before the register's width.
inline std::uint64_t sliceElement(const unsigned char* at, std::int32_t elementType) {
    Number number;
    loadNumber(at, elementType, number);
    return number.isReal ? doubleToUnsigned(number.real) : number.integer;
}

}  // namespace korv::typedvalues
