#pragma once

#include "generated/common/RegisterRow.h"

namespace korv::engine {

// The buffer's parallelism, overflow flag and fill levels.
inline constexpr Reg bufferStatusRegisterRows[] = {
    Reg::BufferLinkPixelSpaceParallelism, Reg::OverflowOverflowOccurred,  Reg::BufferDRAMDRAMA0FillLevel,
    Reg::BufferDRAMDRAMA1FillLevel,       Reg::BufferDRAMDRAMA2FillLevel, Reg::BufferDRAMDRAMA3FillLevel,
};

}  // namespace korv::engine
