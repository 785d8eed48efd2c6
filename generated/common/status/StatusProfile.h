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

// The area-scan designs: one camera port, four DRAM banks in the frame buffer.
inline constexpr Reg kAreaFillLevelBanks[] = {
    Reg::BufferDRAMDRAMA0FillLevel,
    Reg::BufferDRAMDRAMA1FillLevel,
    Reg::BufferDRAMDRAMA2FillLevel,
    Reg::BufferDRAMDRAMA3FillLevel,
};

// The registers the status getters of the area-scan designs read by key.
inline constexpr Reg kAreaStatusRegisters[] = {
    Reg::OverflowOverflowOccurred,  Reg::BufferDRAMDRAMA0FillLevel, Reg::BufferDRAMDRAMA1FillLevel,
    Reg::BufferDRAMDRAMA2FillLevel, Reg::BufferDRAMDRAMA3FillLevel, Reg::BoardStatusAlternativeBoardDetection,
};

inline constexpr StatusProfile kAreaStatusProfile{
    .overflow = Reg::OverflowOverflowOccurred,
    .fillLevelBanks = kAreaFillLevelBanks,
    .boardDetection = Reg::BoardStatusAlternativeBoardDetection,
    .cameraPorts = 1,
    .poCxpCurrentFormat = "Device1_Process0_BoardStatus_PoCXPCurrentPort_%u",
    .poCxpVoltageFormat = "Device1_Process0_BoardStatus_PoCXPVoltagePort_%u",
    .poCxpStateFormat = "Device1_Process0_BoardStatus_PoCXPStatePort_%u",
};

}  // namespace korv::engine
