#pragma once

// One register write as the tests read and compare it, and the simulated board's ordered write log
// read back as such writes. Tests that call loggedWrites link korvsim_board.

#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/TypedAccess.h"
#include "sim/control/SimControl.h"

namespace korv::testing {

// A write of one value to a design register or parameter. Tests compare the name (often with a
// common prefix taken off), the value type and the value of that type; the id, the element index and
// a slice's elements are there for the tests that look at them.
struct Write {
    std::string name;
    uint64_t value = 0;  // integer types; 32-bit types as the design takes them (no sign extension)
    int32_t type = typed::kTypeInt32;
    double real = 0.0;  // kTypeDouble
    std::string text;   // kTypeText
    int32_t id = 0;
    uint32_t index = 0;
    std::vector<uint64_t> elements;

    Write() = default;
    template <std::integral T>
    Write(std::string name, T value, int32_t type = typed::kTypeInt32)
        : name(std::move(name)), value(static_cast<uint64_t>(value)), type(type) {}
    Write(std::string name, double real) : name(std::move(name)), type(typed::kTypeDouble), real(real) {}

    friend bool operator==(const Write& a, const Write& b) {
        if (a.name != b.name || a.type != b.type) return false;
        if (a.type == typed::kTypeDouble) return a.real == b.real;
        if (a.type == typed::kTypeText) return a.text == b.text;
        return a.value == b.value;
    }
};

using Writes = std::vector<Write>;

inline std::ostream& operator<<(std::ostream& out, const Write& write) {
    out << write.name << "=";
    if (write.type == typed::kTypeDouble) {
        out << write.real;
    } else if (write.type == typed::kTypeText) {
        out << "'" << write.text << "'";
    } else {
        out << write.value;
    }
    return out << " (type " << write.type << ")";
}

// A 32-bit write's value as the design takes it: its low 32 bits.
inline uint64_t designValue(int32_t type, uint64_t integer) {
    const bool wide = type == typed::kTypeInt64 || type == typed::kTypeUInt64;
    return wide ? integer : static_cast<uint32_t>(integer);
}

// Every write the board logged since the last clear, in order.
inline Writes loggedWrites(void* board) {
    Writes writes;
    for (uint32_t i = 0; i < korvSimWriteLogSize(board); ++i) {
        KorvSimWriteRecord record{};
        if (korvSimWriteLogEntry(board, i, &record) != 0) continue;
        Write write;
        write.name = record.name != nullptr ? record.name : "";
        write.type = record.valueType;
        write.value = designValue(record.valueType, record.integer);
        write.real = record.real;
        write.text = record.text != nullptr ? record.text : "";
        write.id = record.id;
        write.index = record.index;
        if (record.elements != nullptr)
            write.elements.assign(record.elements, record.elements + record.count);
        writes.push_back(std::move(write));
    }
    return writes;
}

enum class WriteFilter { All, PrefixedOnly };

// The writes in order, each name with `prefix` taken off where it starts with it; with PrefixedOnly
// the writes to other names are left out.
inline Writes withoutPrefix(const Writes& writes, const std::string& prefix, WriteFilter filter) {
    Writes result;
    for (const Write& write : writes) {
        const bool prefixed = write.name.rfind(prefix, 0) == 0;
        if (!prefixed && filter == WriteFilter::PrefixedOnly) continue;
        result.push_back(write);
        if (prefixed) result.back().name.erase(0, prefix.size());
    }
    return result;
}

// The board's writes as withoutPrefix gives them. The log is left as it is.
inline Writes readWriteLog(void* board, const std::string& prefix, WriteFilter filter) {
    return withoutPrefix(loggedWrites(board), prefix, filter);
}

// The design id of the first logged write to the register or parameter of that name; 0 when there
// is none.
inline int32_t firstWrittenId(void* board, const std::string& name) {
    for (const Write& write : loggedWrites(board)) {
        if (write.name == name) return write.id;
    }
    return 0;
}

}  // namespace korv::testing
