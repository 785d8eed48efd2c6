#pragma once

#include <cstddef>

#include "generated/common/persist/PersistProfile.h"

// The configuration keys both line-scan applets share, in runs between the keys where they differ
// (pixel and output format defaults, white balance and the lookup-table switch). Rows without a
// default keep their start values; read-only results are written for the reader.
namespace korv::linescan {

// The timeout.
inline constexpr std::size_t kLineScanTimeoutKeysCount = 1;
extern const engine::PersistRow lineScanTimeoutKeys[kLineScanTimeoutKeysCount];

// The CoaXPress trigger packet mode, after the pixel format.
inline constexpr std::size_t kLineScanCxpKeysCount = 1;
extern const engine::PersistRow lineScanCxpKeys[kLineScanCxpKeysCount];

// Vantage point, sensor size and region of interest.
inline constexpr std::size_t kLineScanGeometryKeysCount = 7;
extern const engine::PersistRow lineScanGeometryKeys[kLineScanGeometryKeysCount];

// The debug modes (written for the reader) and the debug file.
inline constexpr std::size_t kLineScanDebugKeysCount = 4;
extern const engine::PersistRow lineScanDebugKeys[kLineScanDebugKeysCount];

// Output alignment, camera simulator and image selector, after FG_FORMAT. The simulator sizes
// and rates are read into their shadows only and take effect through the select-mode setter.
inline constexpr std::size_t kLineScanOutputKeysCount = 19;
extern const engine::PersistRow lineScanOutputKeys[kLineScanOutputKeysCount];

// Lookup-table type, file and processing; the processing values take effect through the type.
inline constexpr std::size_t kLineScanLutKeysCount = 6;
extern const engine::PersistRow lineScanLutKeys[kLineScanLutKeysCount];

// The trigger and I/O block; output routing is saved as last applied to the design.
inline constexpr std::size_t kLineScanTriggerKeysCount = 70;
extern const engine::PersistRow lineScanTriggerKeys[kLineScanTriggerKeysCount];

}  // namespace korv::linescan
