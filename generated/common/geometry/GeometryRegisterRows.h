#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The image buffer: sensor size, mirroring, pixel format, region and memory widths.
// clang-format off
inline constexpr RegisterRow geometryRegisterRows[] = {
    {.key = Reg::BufferSensorWidth, .path = "Device1_Process0_Buffer_0_SensorWidth"},
    {.key = Reg::BufferSensorHeight, .path = "Device1_Process0_Buffer_0_SensorHeight"},
    {.key = Reg::BufferXMirror, .path = "Device1_Process0_Buffer_0_XMirror"},
    {.key = Reg::BufferYMirror, .path = "Device1_Process0_Buffer_0_YMirror"},
    {.key = Reg::BufferPixelFormat, .path = "Device1_Process0_Buffer_0_PixelFormat"},
    {.key = Reg::BufferXLength, .path = "Device1_Process0_Buffer_0_XLength"},
    {.key = Reg::BufferXOffset, .path = "Device1_Process0_Buffer_0_XOffset"},
    {.key = Reg::BufferYLength, .path = "Device1_Process0_Buffer_0_YLength"},
    {.key = Reg::BufferYOffset, .path = "Device1_Process0_Buffer_0_YOffset"},
    {.key = Reg::BufferDRAMDRAMA0RamAddressWidth, .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth"},
    {.key = Reg::BufferDRAMDRAMA0RamDataWidth, .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth"},
};
// clang-format on

}  // namespace korv::engine
