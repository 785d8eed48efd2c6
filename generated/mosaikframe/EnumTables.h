/*
 * Defines the pixel-format enumeration used only by mosaikframe and joins it with the shared
 * tables into enumTables. Each of the sixteen Bayer entries pairs its display text with a numeric
 * value and an identical symbolic name. pixelFormatTable wraps these entries under a name. The
 * order of the arguments to joinEnumTables sets the order in which the tables are listed, so
 * reordering them changes that listing.
 */
#pragma once

#include <array>

#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"

// Enumeration tables of mosaikframe that the other applets do not share.
namespace korv::mosaikframe {

using namespace korv::engine;

// The values come in four blocks, one per Bayer order: GR 785–788, RG 801–804, GB 817–820 and BG
// 833–836. Each block steps by one per bit depth (8, 10, 12, 14), and the blocks start 16 apart.
inline constexpr EnumEntry pixelFormatEntries[] = {
    {.displayText = "BayerGR8", .value = 785, .symbolicName = "BayerGR8"},
    {.displayText = "BayerGR10", .value = 786, .symbolicName = "BayerGR10"},
    {.displayText = "BayerGR12", .value = 787, .symbolicName = "BayerGR12"},
    {.displayText = "BayerGR14", .value = 788, .symbolicName = "BayerGR14"},
    {.displayText = "BayerRG8", .value = 801, .symbolicName = "BayerRG8"},
    {.displayText = "BayerRG10", .value = 802, .symbolicName = "BayerRG10"},
    {.displayText = "BayerRG12", .value = 803, .symbolicName = "BayerRG12"},
    {.displayText = "BayerRG14", .value = 804, .symbolicName = "BayerRG14"},
    {.displayText = "BayerGB8", .value = 817, .symbolicName = "BayerGB8"},
    {.displayText = "BayerGB10", .value = 818, .symbolicName = "BayerGB10"},
    {.displayText = "BayerGB12", .value = 819, .symbolicName = "BayerGB12"},
    {.displayText = "BayerGB14", .value = 820, .symbolicName = "BayerGB14"},
    {.displayText = "BayerBG8", .value = 833, .symbolicName = "BayerBG8"},
    {.displayText = "BayerBG10", .value = 834, .symbolicName = "BayerBG10"},
    {.displayText = "BayerBG12", .value = 835, .symbolicName = "BayerBG12"},
    {.displayText = "BayerBG14", .value = 836, .symbolicName = "BayerBG14"},
};
// Publishes the entries under the text "pixelFormatEntries". ParamTable.h passes this table to
// pixelFormatBlock together with 785, the value of its first entry.
inline constexpr EnumTable pixelFormatTable{.name = "pixelFormatEntries", .rows = pixelFormatEntries};

// Every enumeration table of mosaikframe, in the order the tables are listed for review.
inline constexpr auto enumTables =
    joinEnumTables(std::array{yesNoTable, onOffTable}, debugEnumTables,
                   std::array{pixelFormatTable, cxpTriggerPacketModeTable, vantagePointTable, formatTable},
                   processingEnumTables, areaTriggerEnumTables);

}  // namespace korv::mosaikframe
