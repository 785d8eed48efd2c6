#pragma once

#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"

// Enumeration tables of trikromframe: the shared ones with the RGB pixel formats.
namespace korv::trikromframe {

using namespace korv::engine;

// Every enumeration table of trikromframe, in the order Info enters their symbols.
inline constexpr auto enumTables = appletEnumTables(rgbPixelFormatTable, formatTable, areaTriggerEnumTables);

}  // namespace korv::trikromframe
