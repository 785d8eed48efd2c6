#pragma once

#include "generated/common/JoinParts.h"
#include "generated/common/RegisterKeys.h"

namespace korv::engine {

// One design register of an applet: the symbolic key handlers use and the design path it resolves to.
struct RegisterRow {
    Reg key;
    const char* path;
};

// An applet's register list: its own rows and the shared register blocks in resolution order.
template <typename... Parts>
constexpr auto joinRegisterRows(const Parts&... parts) {
    return joinParts<RegisterRow>(parts...);
}

}  // namespace korv::engine
