#include "tools/host/ValueTypes.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

namespace korv::host {
namespace {

// Reads a number text (decimal, or 0x.. hex for integers) into the bytes of T; false when the text is
// not a number or T cannot hold it.
template <typename T>
bool parseValue(const char* text, unsigned char* cell) {
    static_assert(sizeof(T) <= kNumberCellBytes);
    char* end = nullptr;
    errno = 0;
    T v{};
    if constexpr (std::is_floating_point_v<T>) {
        v = std::strtod(text, &end);
    } else if constexpr (std::is_signed_v<T>) {
        const long long wide = std::strtoll(text, &end, 0);
        if constexpr (sizeof(T) < sizeof(long long)) {
            if (wide < std::numeric_limits<T>::min() || wide > std::numeric_limits<T>::max()) {
                return false;
            }
        }
        v = static_cast<T>(wide);
    } else {
        if (std::strchr(text, '-') != nullptr) {
            return false;
        }
        const unsigned long long wide = std::strtoull(text, &end, 0);
        if constexpr (sizeof(T) < sizeof(unsigned long long)) {
            if (wide > std::numeric_limits<T>::max()) {
                return false;
            }
        }
        v = static_cast<T>(wide);
    }
    if (end == text || *end != '\0' || errno == ERANGE) {
        return false;
    }
    std::memcpy(cell, &v, sizeof v);
    return true;
}

template <typename T>
void printValue(const char* name, const unsigned char* cell) {
    T v{};
    std::memcpy(&v, cell, sizeof v);
    if constexpr (std::is_floating_point_v<T>) {
        std::printf("%s = %.17g\n", name, v);
    } else if constexpr (std::is_signed_v<T>) {
        std::printf("%s = %lld\n", name, static_cast<long long>(v));
    } else {
        std::printf("%s = %llu\n", name, static_cast<unsigned long long>(v));
    }
}

// A number type: its parser and printer are the templates' for T.
template <class T>
constexpr ValueType numberType(const char* name, int code) {
    return {.name = name, .code = code, .parse = parseValue<T>, .print = printValue<T>};
}

}  // namespace

constinit const ValueType kInt32 = numberType<std::int32_t>("int32", kTypeInt32);
constinit const ValueType kUint32 = numberType<std::uint32_t>("uint32", kTypeUint32);
constinit const ValueType kInt64 = numberType<std::int64_t>("int64", kTypeInt64);
constinit const ValueType kUint64 = numberType<std::uint64_t>("uint64", kTypeUint64);
constinit const ValueType kDouble = numberType<double>("double", kTypeDouble);
const ValueType kText{.name = "string", .code = kTypeHandOutText, .parse = nullptr, .print = nullptr};

const ValueType* valueTypeNamed(std::string_view name) {
    for (const ValueType* type : {&kInt32, &kUint32, &kInt64, &kUint64, &kDouble, &kText}) {
        if (name == type->name) {
            return type;
        }
    }
    return nullptr;
}

}  // namespace korv::host
