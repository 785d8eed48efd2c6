#pragma once

#include <cstddef>

#include "generated/common/ParamRow.h"

// The parameters both line-scan applets share outside the trigger and I/O block, in runs between
// the rows where they differ (pixel and output formats, colour or gray tables, gain range).
namespace korv::linescan {

// Timeout, applet identity, status, system monitor and runtime values.
inline constexpr std::size_t kLineScanHeadParamsCount = 31;
extern const engine::ParamRow lineScanHeadParams[kLineScanHeadParamsCount];

// The CoaXPress trigger packet mode.
inline constexpr std::size_t kLineScanCxpParamsCount = 1;
extern const engine::ParamRow lineScanCxpParams[kLineScanCxpParamsCount];

// Vantage point, sensor size, region of interest, fill level and overflow.
inline constexpr std::size_t kLineScanGeometryParamsCount = 9;
extern const engine::ParamRow lineScanGeometryParams[kLineScanGeometryParamsCount];

// The debug interface.
inline constexpr std::size_t kLineScanDebugParamsCount = 13;
extern const engine::ParamRow lineScanDebugParams[kLineScanDebugParamsCount];

// Output alignment and depth, camera simulator and image selector, after FG_FORMAT.
inline constexpr std::size_t kLineScanOutputParamsCount = 20;
extern const engine::ParamRow lineScanOutputParams[kLineScanOutputParamsCount];

// Lookup-table type and its fixed properties.
inline constexpr std::size_t kLineScanLutHeadParamsCount = 4;
extern const engine::ParamRow lineScanLutHeadParams[kLineScanLutHeadParamsCount];

// Lookup-table files and the processing offset, after the table values.
inline constexpr std::size_t kLineScanLutFileParamsCount = 3;
extern const engine::ParamRow lineScanLutFileParams[kLineScanLutFileParamsCount];

// Processing gamma and inversion, after the gain.
inline constexpr std::size_t kLineScanProcessingTailParamsCount = 2;
extern const engine::ParamRow lineScanProcessingTailParams[kLineScanProcessingTailParamsCount];

}  // namespace korv::linescan
