#include "paraminfo/TextNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace korv::paraminfo {
namespace {

constexpr int kExactPrecisionStart = 12;
constexpr int kMaxSignificantDigits = 17;  // enough for every double to read back exactly

const char* skipBlanks(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == '\v' ||
           *text == '\f') {
        ++text;
    }
    return text;
}

bool readsBack(const std::string& text, double value) {
    double back = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    return result.ec == std::errc() && back == value;
}

// The significant digits of the shortest text that reads back to `value`.
int shortestDigits(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    int digits = 0;
    for (const char* c = buffer; c != result.ptr && *c != 'e'; ++c) digits += (*c >= '0' && *c <= '9');
    return digits;
}

const char* textEnd(const char* text) {
    while (*text != '\0') ++text;
    return text;
}

}  // namespace

std::string formatInt(std::int64_t value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string formatUnsigned(std::uint64_t value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string formatDouble(double value, int precision) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    return std::string(buffer, result.ptr);
}

std::string formatDoubleExact(double value) {
    if (!std::isfinite(value)) return formatDouble(value, kExactPrecisionStart);
    std::string text = formatDouble(value, kExactPrecisionStart);
    if (readsBack(text, value)) return text;
    // No text of fewer digits than the shortest one that reads back can read back, so the search
    // starts there rather than trying every precision on the way.
    for (int precision = std::max(kExactPrecisionStart + 1, shortestDigits(value));
         precision < kMaxSignificantDigits; ++precision) {
        text = formatDouble(value, precision);
        if (readsBack(text, value)) return text;
    }
    return formatDouble(value, kMaxSignificantDigits);
}

std::string formatDoubleFixed(double value, int decimals) {
    char buffer[400];  // the largest double in fixed notation has 309 digits before the point
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return formatDouble(value, kMaxSignificantDigits);
    return std::string(buffer, result.ptr);
}

NumberParse parseInt64(const char* text, std::int64_t& out) {
    const char* begin = skipBlanks(text);
    const char* digits = (*begin == '+') ? begin + 1 : begin;
    if (*digits == '-' && begin != digits) return (out = 0, NumberParse::NoDigits);  // "+-" holds no number
    std::int64_t value = 0;
    const auto result = std::from_chars(digits, textEnd(digits), value);
    if (result.ec == std::errc::result_out_of_range) return NumberParse::OutOfRange;
    if (result.ec != std::errc()) return (out = 0, NumberParse::NoDigits);
    out = value;
    return NumberParse::Ok;
}

NumberParse parseUnsigned64(const char* text, std::uint64_t& out) {
    const char* begin = skipBlanks(text);
    if (*begin == '-') {
        // A negative text is no unsigned number, unless it holds no digits at all.
        const char c = begin[1];
        return (c >= '0' && c <= '9') ? NumberParse::OutOfRange : (out = 0, NumberParse::NoDigits);
    }
    if (*begin == '+') ++begin;
    std::uint64_t value = 0;
    const auto result = std::from_chars(begin, textEnd(begin), value);
    if (result.ec == std::errc::result_out_of_range) return NumberParse::OutOfRange;
    if (result.ec != std::errc()) return (out = 0, NumberParse::NoDigits);
    out = value;
    return NumberParse::Ok;
}

NumberParse parseDouble(const char* text, double& out) {
    const char* begin = skipBlanks(text);
    const char* number = (*begin == '+') ? begin + 1 : begin;
    if (*number == '-' && number != begin) return (out = 0.0, NumberParse::NoDigits);
    double value = 0.0;
    const auto result = std::from_chars(number, textEnd(number), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) return NumberParse::OutOfRange;
    if (result.ec != std::errc()) return (out = 0.0, NumberParse::NoDigits);
    if (!std::isfinite(value)) return NumberParse::OutOfRange;
    out = value;
    return NumberParse::Ok;
}

}  // namespace korv::paraminfo
