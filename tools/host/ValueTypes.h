#pragma once

// The value types the example host reads and writes a parameter as, by the names its command line
// uses and the type codes of typed access.

#include <string>
#include <string_view>

namespace korv::host {

inline constexpr int kTypeInt32 = 1;
inline constexpr int kTypeUint32 = 2;
inline constexpr int kTypeInt64 = 3;
inline constexpr int kTypeUint64 = 4;
inline constexpr int kTypeDouble = 5;
inline constexpr int kTypeHandOutText = 22;  // the applet hands out a copy the host frees
// A text written: the characters themselves. The applet takes a text of its own parameters whatever the
// code; a design parameter's text goes to the runtime library with the code as given.
inline constexpr int kTypeWrittenText = 6;

// A value's cell holds at most this many bytes for a number type.
inline constexpr int kNumberCellBytes = 8;

struct ValueType {
    const char* name;
    int code;
    // Reads a whole number text into the cell: an integer in decimal or after 0x in hexadecimal, a
    // double in any form strtod reads; false for any other text, a blank before or after the number
    // among them, or a number the type cannot hold. Null for text, which is passed as it stands.
    bool (*parse)(const char* text, unsigned char* cell);
    // The cell's number in decimal, in the fewest digits that read back exactly; null for text, which
    // is handed out.
    std::string (*format)(const unsigned char* cell);
};

extern const ValueType kInt32;
extern const ValueType kUint32;
extern const ValueType kInt64;
extern const ValueType kUint64;
extern const ValueType kDouble;
extern const ValueType kText;

// The type of that command-line name; null for any other name.
const ValueType* valueTypeNamed(std::string_view name);

}  // namespace korv::host
