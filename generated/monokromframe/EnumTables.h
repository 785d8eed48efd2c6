#pragma once

#include <array>

#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"

// Enumeration tables of monokromframe: the common tables with the gray pixel and output formats.
namespace korv::monokromframe {

using namespace korv::engine;

// Every enumeration table of monokromframe, in the order the tables are listed for review.
inline constexpr auto enumTables = joinEnumTables(
    std::array{yesNoTable, onOffTable, monoPixelFormatTable, cxpTriggerPacketModeTable}, debugEnumTables,
    std::array{vantagePointTable, grayFormatTable}, processingEnumTables, areaTriggerEnumTables);

}  // namespace korv::monokromframe
