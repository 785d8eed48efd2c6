#pragma once

// Numbers in text files, independent of the process locale: "." is the decimal point everywhere.

#include <cstdint>
#include <string>

namespace korv::paraminfo {

std::string formatInt(std::int64_t value);
std::string formatUnsigned(std::uint64_t value);
// General format with at most `precision` significant digits, as "%.*g" gives it.
std::string formatDouble(double value, int precision);
// "%.12g" when that reads back to the same double, else the shortest precision that does.
std::string formatDoubleExact(double value);
// Fixed format with `decimals` digits after the point, as "%0.*f" gives it.
std::string formatDoubleFixed(double value, int decimals);

enum class NumberParse { Ok, NoDigits, OutOfRange };

// Leading blanks are skipped, an optional sign is taken, digits are read up to the first other
// character. Without digits the value is 0.
NumberParse parseInt64(const char* text, std::int64_t& out);
NumberParse parseUnsigned64(const char* text, std::uint64_t& out);
// Like parseInt64 for decimal numbers with fraction and exponent; "inf" and "nan" are out of range.
NumberParse parseDouble(const char* text, double& out);

}  // namespace korv::paraminfo
