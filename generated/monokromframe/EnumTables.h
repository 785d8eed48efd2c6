#pragma once

#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"

// Enumeration tables of monokromframe: the common tables with the gray pixel and output formats.
namespace korv::monokromframe {

using namespace korv::engine;

// Every enumeration table of monokromframe, in the order the tables are listed for review.
inline constexpr EnumTable enumTables[] = {
    yesNoTable,
    onOffTable,
    monoPixelFormatTable,
    cxpTriggerPacketModeTable,
    applyTable,
    debugWriteFlagTable,
    vantagePointTable,
    grayFormatTable,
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

}  // namespace korv::monokromframe
