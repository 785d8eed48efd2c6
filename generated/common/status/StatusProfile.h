#pragma once

#include <cstdint>
#include <span>

#include "generated/common/RegisterKeys.h"

namespace korv::engine {

// What the board and camera status getters of one applet vary: the frame buffer's overflow flag and
// fill-level banks, the board-detection register, and the camera ports with the name formats of
// their power-over-CoaXPress registers (one %u for the port).
struct StatusProfile {
    Reg overflow;
    std::span<const Reg> fillLevelBanks;
    Reg boardDetection;
    uint32_t cameraPorts;
    const char* poCxpCurrentFormat;
    const char* poCxpVoltageFormat;
    const char* poCxpStateFormat;
};

}  // namespace korv::engine
