#pragma once

#include <cstdint>
#include <span>

#include "generated/common/RegisterKeys.h"

namespace korv::engine {

// A table whose file id is its position among the applet's tables (red 0, green 1, blue 2).
inline constexpr int32_t kLutFileIdByPosition = -1;

// One lookup table of an applet: the SDK parameter of its entries, its design register and the
// section that holds it in a lookup-table file.
struct LutChannel {
    int32_t valueId;                        // FG_LUT_VALUE_RED, ...
    Reg reg;                                // the table's content register
    const char* section;                    // "[red]", ..., "[gray]"
    int32_t fileId = kLutFileIdByPosition;  // "id" key of the section in a file
};

// What the lookup-table handlers of one applet vary: the tables and their bit depths. A table has
// 2^inBits entries, each at most 2^outBits - 1. One table is written as a gray file, three as a
// red, green and blue file.
struct LutProfile {
    uint32_t inBits;
    uint32_t outBits;
    std::span<const LutChannel> channels;
};

}  // namespace korv::engine
