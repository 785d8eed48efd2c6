#pragma once

#include <array>
#include <cstddef>

#include "generated/common/JoinParts.h"
#include "generated/common/RegisterKeys.h"
#include "generated/common/TableCheck.h"

namespace korv::engine {

// One design register of an applet: the symbolic key handlers use and the design path it resolves to.
struct RegisterRow {
    Reg key;
    const char* path;
};

// A run of register keys: the keys of the parts one after the other.
template <typename... Parts>
constexpr auto joinRegisterKeys(const Parts&... parts) {
    return joinParts<Reg>(parts...);
}

// An applet's register list: the keys of its own and the shared runs in resolution order, each with
// the path of its key.
template <typename... Parts>
constexpr auto registerList(const Parts&... parts) {
    const auto keys = joinRegisterKeys(parts...);
    std::array<RegisterRow, keys.size()> rows{};
    for (std::size_t i = 0; i < keys.size(); ++i) rows[i] = {.key = keys[i], .path = registerPath(keys[i])};
    return rows;
}

// Each key of the list once.
template <std::size_t N>
constexpr TableFinding findProblem(const std::array<RegisterRow, N>& rows) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].key == rows[i].key) return {"a register key repeats", registerKeyName(rows[i].key)};
        }
    }
    return {};
}

}  // namespace korv::engine
