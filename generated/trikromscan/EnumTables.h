#pragma once

#include <array>

#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"
#include "generated/linescan/LineScanTables.h"

// Enumeration tables of trikromscan: the shared ones and the line-scan block's.
namespace korv::trikromscan {

using namespace korv::engine;

// Every enumeration table of trikromscan, in the order Info's symbol table takes them.
inline constexpr auto enumTables = joinEnumTables(
    std::array{yesNoTable, onOffTable, rgbPixelFormatTable, cxpTriggerPacketModeTable, vantagePointTable},
    debugEnumTables, std::array{formatTable}, processingEnumTables, linescan::lineScanEnumTables);

}  // namespace korv::trikromscan
