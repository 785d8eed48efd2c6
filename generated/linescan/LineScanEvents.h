#pragma once

#include <cstddef>
#include <span>

#include "generated/common/AppletProfile.h"

// The design events of the line-scan trigger and I/O block under their SDK names, in catalogue order;
// an applet lists its own events (its overflow event) before them.
namespace korv::linescan {

using engine::EventRow;

inline constexpr std::size_t kLineScanEventCount = 30;

extern const EventRow lineScanEvents[kLineScanEventCount];

// Every design event of a line-scan applet: the overflow of the image process, then the block's.
inline constexpr std::size_t kLineScanDesignEventCount = kLineScanEventCount + 1;
std::span<const EventRow> lineScanDesignEvents();

}  // namespace korv::linescan
