#pragma once

#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"
#include "generated/linescan/LineScanTables.h"

// Enumeration tables of trikromscan: the shared ones and the line-scan block's.
namespace korv::trikromscan {

using namespace korv::engine;

// Every enumeration table of trikromscan, in the order Info's symbol table takes them.
inline constexpr EnumTable enumTables[] = {
    yesNoTable,
    onOffTable,
    rgbPixelFormatTable,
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
