#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The image buffer: sensor size, mirroring, pixel format and region, without the y offset.
// clang-format off
inline constexpr RegisterRow bufferRegionRegisterRows[] = {
    {.key = Reg::BufferSensorWidth, .path = "Device1_Process0_Buffer_0_SensorWidth"},
    {.key = Reg::BufferSensorHeight, .path = "Device1_Process0_Buffer_0_SensorHeight"},
    {.key = Reg::BufferXMirror, .path = "Device1_Process0_Buffer_0_XMirror"},
    {.key = Reg::BufferYMirror, .path = "Device1_Process0_Buffer_0_YMirror"},
    {.key = Reg::BufferPixelFormat, .path = "Device1_Process0_Buffer_0_PixelFormat"},
    {.key = Reg::BufferXLength, .path = "Device1_Process0_Buffer_0_XLength"},
    {.key = Reg::BufferXOffset, .path = "Device1_Process0_Buffer_0_XOffset"},
    {.key = Reg::BufferYLength, .path = "Device1_Process0_Buffer_0_YLength"},
};
// The buffer's y offset, which only the area designs have.
inline constexpr RegisterRow bufferYOffsetRegisterRows[] = {
    {.key = Reg::BufferYOffset, .path = "Device1_Process0_Buffer_0_YOffset"},
};
// The buffer memory's address and data widths.
inline constexpr RegisterRow bufferMemoryRegisterRows[] = {
    {.key = Reg::BufferDRAMDRAMA0RamAddressWidth, .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth"},
    {.key = Reg::BufferDRAMDRAMA0RamDataWidth, .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth"},
};
// clang-format on

// The image buffer of the area designs: sensor size, mirroring, pixel format, region and memory widths.
inline constexpr auto geometryRegisterRows =
    joinRegisterRows(bufferRegionRegisterRows, bufferYOffsetRegisterRows, bufferMemoryRegisterRows);

}  // namespace korv::engine
