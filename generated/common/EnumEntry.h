#pragma once

#include <cstdint>
#include <span>

namespace korv::engine {

// One allowed value of an enumerated parameter; tables keep the order in which the tree lists them.
struct EnumEntry {
    const char* displayText;
    int32_t value;
    const char* symbolicName;
};

// A named enumeration table; `name` is the table's own name, as used in reviews and tests.
struct EnumTable {
    const char* name;
    std::span<const EnumEntry> rows;
};

// Scans the rows in order and compares the value only.
inline bool enumContains(const EnumTable& table, int32_t value) {
    for (const EnumEntry& row : table.rows) {
        if (row.value == value) return true;
    }
    return false;
}

}  // namespace korv::engine
