#pragma once

#include "generated/common/RowAssembly.h"
#include "generated/linescan/LineScanRoutingRows.h"
#include "generated/linescan/LineScanTriggerRows.h"

// The parameters of the line-scan trigger and I/O block, one contiguous run of an applet's catalogue.
namespace korv::linescan {

// Line trigger and ExSync, image trigger and flash, then output routing, digital I/O, signal
// analysers and custom signal events, in catalogue order. A row without its own setter writes its
// shadow to its register after the check.
inline constexpr auto lineScanTriggerParams =
    joinRows(lineTriggerRows, imageTriggerRows, rowsOfEach(routedOutputs, outputRows), digitalIoRows,
             rowsOfEach(signalAnalysers, signalAnalyserRows), signalAnalyserTotalRows,
             rowsOfEach(customSignalEvents, customSignalEventRows));

}  // namespace korv::linescan
