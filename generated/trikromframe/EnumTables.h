#pragma once

#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"

// Enumeration tables of trikromframe that the other applets do not share.
namespace korv::trikromframe {

using namespace korv::engine;

inline constexpr EnumEntry pixelFormatEntries[] = {
    {.displayText = "RGB8", .value = 1025, .symbolicName = "RGB8"},
    {.displayText = "RGB10", .value = 1026, .symbolicName = "RGB10"},
    {.displayText = "RGB12", .value = 1027, .symbolicName = "RGB12"},
    {.displayText = "RGB14", .value = 1028, .symbolicName = "RGB14"},
    {.displayText = "RGB16", .value = 1029, .symbolicName = "RGB16"},
};
inline constexpr EnumTable pixelFormatTable{.name = "pixelFormatEntries", .rows = pixelFormatEntries};

// Every enumeration table of trikromframe, in the order Info enters their symbols.
inline constexpr EnumTable enumTables[] = {
    yesNoTable,
    onOffTable,
    pixelFormatTable,
    cxpTriggerPacketModeTable,
    applyTable,
    debugWriteFlagTable,
    vantagePointTable,
    formatTable,
    bitAlignmentTable,
    cameraSimulatorEnableTable,
    cameraSimulatorPatternTable,
    cameraSimulatorSelectModeTable,
    cameraSimulatorTriggerModeTable,
    lutTypeTable,
    lutImplementationTypeTable,
    areaTriggerModeTable,
    triggerStateTable,
    triggerInSourceTable,
    polarityTable,
    busyTable,
    outputSourceTable,
    pulseGenTable,
};

}  // namespace korv::trikromframe
