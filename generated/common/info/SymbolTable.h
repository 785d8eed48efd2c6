#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "generated/common/EnumEntry.h"

namespace korv::engine {

// Symbolic constants an applet's parameters use, mapped to their values. The table is derived from
// the applet's enumeration tables, so a constant is never typed in twice.
class SymbolTable {
public:
    // Every row of every table contributes its symbolic name; a name met again keeps its first
    // value (the tables agree on shared names; the consistency test checks that).
    template <class Entry>
    static SymbolTable fromTables(std::span<const std::span<const Entry>> tables) {
        SymbolTable table;
        for (const auto& rows : tables) {
            table.addRows(rows);
        }
        return table;
    }

    static SymbolTable fromEnumTables(std::span<const EnumTable> tables) {
        SymbolTable table;
        for (const EnumTable& enumTable : tables) {
            table.addRows(enumTable.rows);
        }
        return table;
    }

    // Exact, case-sensitive lookup.
    std::optional<std::int32_t> find(std::string_view name) const {
        const auto it = values_.find(name);
        if (it == values_.end()) {
            return std::nullopt;
        }
        return it->second;
    }

    std::size_t size() const { return values_.size(); }
    const std::map<std::string, std::int32_t, std::less<>>& values() const { return values_; }

private:
    template <class Entry>
    void addRows(std::span<const Entry> rows) {
        for (const Entry& row : rows) {
            if (row.symbolicName != nullptr) {
                values_.emplace(row.symbolicName, row.value);
            }
        }
    }

    std::map<std::string, std::int32_t, std::less<>> values_;
};

}  // namespace korv::engine
