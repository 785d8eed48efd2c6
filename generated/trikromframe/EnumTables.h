#pragma once

#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"

// Enumeration tables of trikromframe that the other applets do not share.
namespace korv::trikromframe {

using namespace korv::engine;

// Every enumeration table of trikromframe, in the order Info enters their symbols.
inline constexpr EnumTable enumTables[] = {
    yesNoTable,
    onOffTable,
    rgbPixelFormatTable,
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
