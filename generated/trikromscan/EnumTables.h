#pragma once

#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"
#include "generated/linescan/LineScanTables.h"

// Enumeration tables of trikromscan: the shared ones, its RGB pixel formats and the line-scan block's.
namespace korv::trikromscan {

using namespace korv::engine;

inline constexpr EnumEntry pixelFormatEntries[] = {
    {.displayText = "RGB8", .value = 1025, .symbolicName = "RGB8"},
    {.displayText = "RGB10", .value = 1026, .symbolicName = "RGB10"},
    {.displayText = "RGB12", .value = 1027, .symbolicName = "RGB12"},
    {.displayText = "RGB14", .value = 1028, .symbolicName = "RGB14"},
    {.displayText = "RGB16", .value = 1029, .symbolicName = "RGB16"},
};
inline constexpr EnumTable pixelFormatTable{.name = "pixelFormatEntries", .rows = pixelFormatEntries};

// Every enumeration table of trikromscan, in the order Info's symbol table takes them.
inline constexpr EnumTable enumTables[] = {
    yesNoTable,
    onOffTable,
    pixelFormatTable,
    cxpTriggerPacketModeTable,
    vantagePointTable,
    applyTable,
    debugWriteFlagTable,
    formatTable,
    bitAlignmentTable,
    cameraSimulatorEnableTable,
    cameraSimulatorPatternTable,
    cameraSimulatorSelectModeTable,
    cameraSimulatorTriggerModeTable,
    lutTypeTable,
    lutImplementationTypeTable,
    linescan::lineTriggerModeTable,
    linescan::triggerInSrcTable,
    linescan::inputPolarityTable,
    linescan::shaftEncoderModeTable,
    linescan::shaftEncoderLeadingTable,
    linescan::signalLevelTable,
    linescan::imgTriggerModeTable,
    busyTable,
    linescan::imgTriggerInSrcTable,
    linescan::outputSignalSourceTable,
    linescan::analyzerSignalSourceTable,
};

}  // namespace korv::trikromscan
