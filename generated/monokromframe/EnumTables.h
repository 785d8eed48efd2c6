#pragma once

#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"

// Enumeration tables of monokromframe: the common tables with the gray pixel and output formats.
namespace korv::monokromframe {

using namespace korv::engine;

// Every enumeration table of monokromframe, in the order the tables are listed for review.
inline constexpr auto enumTables =
    appletEnumTables(monoPixelFormatTable, grayFormatTable, areaTriggerEnumTables);

}  // namespace korv::monokromframe
