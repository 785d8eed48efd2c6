#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The image buffer: sensor size, mirroring, pixel format and region, without the y offset.
inline constexpr Reg bufferRegionRegisterRows[] = {
    Reg::BufferSensorWidth, Reg::BufferSensorHeight, Reg::BufferXMirror, Reg::BufferYMirror,
    Reg::BufferPixelFormat, Reg::BufferXLength,      Reg::BufferXOffset, Reg::BufferYLength,
};
// The buffer's y offset, which only the area designs have.
inline constexpr Reg bufferYOffsetRegisterRows[] = {
    Reg::BufferYOffset,
};
// The buffer memory's address and data widths.
inline constexpr Reg bufferMemoryRegisterRows[] = {
    Reg::BufferDRAMDRAMA0RamAddressWidth,
    Reg::BufferDRAMDRAMA0RamDataWidth,
};

// The image buffer of the area designs: sensor size, mirroring, pixel format, region and memory widths.
inline constexpr auto geometryRegisterRows =
    joinRegisterKeys(bufferRegionRegisterRows, bufferYOffsetRegisterRows, bufferMemoryRegisterRows);

}  // namespace korv::engine
