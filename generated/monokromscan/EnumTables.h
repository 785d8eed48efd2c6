#pragma once

#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"
#include "generated/linescan/LineScanTables.h"

// Enumeration tables of monokromscan: the shared ones with the gray pixel and output formats, and the
// line-scan block's.
namespace korv::monokromscan {

using namespace korv::engine;

// Every enumeration table of monokromscan, in the order Info's symbol table takes them (the debug
// tables before the vantage point, as in the catalogue).
inline constexpr auto enumTables =
    appletEnumTables(monoPixelFormatTable, grayFormatTable, linescan::lineScanEnumTables);

}  // namespace korv::monokromscan
