#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The buffer's parallelism, overflow flag and fill levels.
// clang-format off
inline constexpr RegisterRow bufferStatusRegisterRows[] = {
    {.key = Reg::BufferLinkPixelSpaceParallelism, .path = "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism"},
    {.key = Reg::OverflowOverflowOccurred, .path = "Device1_Process0_Overflow_OverflowOccurred"},
    {.key = Reg::BufferDRAMDRAMA0FillLevel, .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_FillLevel"},
    {.key = Reg::BufferDRAMDRAMA1FillLevel, .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_1_FillLevel"},
    {.key = Reg::BufferDRAMDRAMA2FillLevel, .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel"},
    {.key = Reg::BufferDRAMDRAMA3FillLevel, .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel"},
};
// clang-format on

}  // namespace korv::engine
