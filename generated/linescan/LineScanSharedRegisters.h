#pragma once

#include <cstddef>

#include "generated/common/AppletProfile.h"

// The design registers both line-scan designs hold outside the trigger and I/O block, in two runs;
// each applet places its own lookup-table registers after the first and its extra processing
// registers after the second.
namespace korv::linescan {

inline constexpr std::size_t kBufferRegisterCount = 17;
inline constexpr std::size_t kPropertyRegisterCount = 33;

// Buffer geometry, output shift and the camera simulator sizes.
extern const engine::RegisterRow lineScanBufferRegisters[kBufferRegisterCount];
// Applet properties, board and link status, output format, simulator controls and image selector.
extern const engine::RegisterRow lineScanPropertyRegisters[kPropertyRegisterCount];

}  // namespace korv::linescan
