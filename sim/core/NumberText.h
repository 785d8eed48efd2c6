/*
 * Parses numbers that must fill the whole text, using std::from_chars and refusing any unread
 * trailing character. Integers are decimal or 0x-prefixed hexadecimal, read as unsigned 64-bit and
 * then range-checked down to signed 64-bit and 32-bit.
 */
#pragma once

// Whole-text number parsing for the design format: the entire text must be the number.

#include <charconv>
#include <cstdint>
#include <string_view>

namespace korv::sim {

// Decimal or "0x" hexadecimal.
inline bool parseUnsigned(std::string_view text, std::uint64_t& out) {
    int base = 10;
    // A bare "0x" is too short to strip, so it is read as decimal "0", leaves "x" unread and
    // fails.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return error == std::errc() && end == text.data() + text.size();
}

// Decimal with an optional minus sign, or "0x" hexadecimal.
inline bool parseSigned(std::string_view text, std::int64_t& out) {
    // A minus sign selects signed decimal only, so "-0x10" stops at "x" and fails.
    if (!text.empty() && text[0] == '-') {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size();
    }
    std::uint64_t value = 0;
    // Hexadecimal is never negative here: "0xFFFFFFFFFFFFFFFF" fits the unsigned read but exceeds
    // INT64_MAX and is refused.
    if (!parseUnsigned(text, value) || value > static_cast<std::uint64_t>(INT64_MAX)) return false;
    out = static_cast<std::int64_t>(value);
    return true;
}

inline bool parseInt32(std::string_view text, std::int32_t& out) {
    std::int64_t value = 0;
    if (!parseSigned(text, value) || value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

inline bool parseDouble(std::string_view text, double& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace korv::sim
