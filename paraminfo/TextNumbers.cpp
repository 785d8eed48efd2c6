#include "paraminfo/TextNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string_view>

namespace korv::paraminfo {
namespace {

constexpr int kExactPrecisionStart = 12;
constexpr int kMaxSignificantDigits = 17;  // enough for every double to read back exactly
// A normal double is nearer to its shortest text than half a step of 15 significant digits, so that
// "%.*g" at any precision from the shortest text's digit count up to 15 writes exactly that text.
constexpr int kMaxLaidOutDigits = 15;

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

// The shortest text that reads back to a double, as scientific notation gives it: its significant
// digits (no trailing zeros), their count and the power of ten of the first one.
struct ShortestText {
    bool negative = false;
    char digits[kMaxSignificantDigits] = {};
    int count = 0;
    int exponent = 0;
};

ShortestText shortestText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    ShortestText shortest;
    const char* c = buffer;
    shortest.negative = *c == '-';
    for (c += shortest.negative; *c != 'e'; ++c) {
        if (*c != '.') shortest.digits[shortest.count++] = *c;
    }
    std::from_chars(c + (c[1] == '+' ? 2 : 1), result.ptr, shortest.exponent);
    return shortest;
}

char* put(char* at, std::string_view piece) {
    return std::copy(piece.begin(), piece.end(), at);
}

// "%.*g" of a value whose shortest text has at most `precision` digits writes those digits: in fixed
// notation for a power of ten from -4 to below the precision, else in scientific notation with a sign
// and at least two digits in the exponent.
std::string generalText(const ShortestText& shortest, int precision) {
    const std::string_view digits(shortest.digits, static_cast<std::size_t>(shortest.count));
    const int exponent = shortest.exponent;
    char text[48];  // a sign, up to 15 digits with a point and 4 leading zeros or an exponent
    char* at = put(text, shortest.negative ? "-" : "");
    if (exponent < -4 || exponent >= precision) {
        at = put(at, digits.substr(0, 1));
        if (digits.size() > 1) at = put(put(at, "."), digits.substr(1));
        at = put(at, exponent < 0 ? "e-" : "e+");
        if (exponent > -10 && exponent < 10) *at++ = '0';
        return std::string(text, std::to_chars(at, std::end(text), std::abs(exponent)).ptr);
    }
    if (exponent < 0) return std::string(text, put(std::fill_n(put(at, "0."), -exponent - 1, '0'), digits));
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return std::string(text, std::fill_n(put(at, digits), whole - digits.size(), '0'));
    return std::string(text, put(put(put(at, digits.substr(0, whole)), "."), digits.substr(whole)));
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

namespace {

// The text of the least precision from 12 on that reads back. No text of fewer digits than the shortest
// one that reads back can read back, so the search starts at `shortestCount` digits where that is more.
std::string formatDoubleSearched(double value, int shortestCount) {
    for (int precision = std::max(kExactPrecisionStart, shortestCount); precision < kMaxSignificantDigits;
         ++precision) {
        std::string text = formatDouble(value, precision);
        if (readsBack(text, value)) return text;
    }
    return formatDouble(value, kMaxSignificantDigits);
}

}  // namespace

std::string formatDoubleExact(double value) {
    if (!std::isfinite(value)) return formatDouble(value, kExactPrecisionStart);
    const ShortestText shortest = shortestText(value);
    if (std::isnormal(value) && shortest.count <= kMaxLaidOutDigits)
        return generalText(shortest, std::max(kExactPrecisionStart, shortest.count));
    return formatDoubleSearched(value, shortest.count);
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
