#pragma once

#include "generated/common/RegisterRow.h"

// The design registers of the line-scan trigger and I/O block, as runs of an applet's register list.
// Both line-scan designs hold them in these two runs; an applet places each run where its list
// needs it (the image height run with its geometry registers, the trigger run after its lookup tables).
namespace korv::linescan {

using engine::Reg;

// Y offset and length of the image trigger and the image height, which the image trigger writes
// with the geometry.
inline constexpr Reg lineScanImageHeightRegisters[] = {
    Reg::TriggerTriggerYOffset,
    Reg::TriggerTriggerYLength,
    Reg::ImageHeightImageHeight,
};

// Line trigger, image trigger, output routing, inputs, signal analysers and custom signal events.
inline constexpr Reg lineScanTriggerRegisters[] = {
    Reg::TriggerTriggerLineTriggerMode,
    Reg::TriggerTriggerExsyncEnable,
    Reg::TriggerTriggerLineTrgInSourceA,
    Reg::TriggerInputSignalLineTrgInSourceAInputSelect,
    Reg::TriggerTriggerLineTrgInPolarity,
    Reg::TriggerTriggerLineTrgDebouncingTime,
    Reg::TriggerInputsDebounce8PrescalePeriod,
    Reg::TriggerTriggerLineTrgDownscaler,
    Reg::TriggerTriggerLineTrgPhase,
    Reg::TriggerTriggerEncoderABMode,
    Reg::TriggerTriggerLineTrgInSourceB,
    Reg::TriggerInputSignalLineTrgInSourceBInputSelect,
    Reg::TriggerTriggerEncoderABLead,
    Reg::TriggerTriggerEncoderCompensation,
    Reg::TriggerTriggerEncoderCompensationCount,
    Reg::TriggerTriggerExsyncPeriod,
    Reg::TriggerTriggerExsyncExposure,
    Reg::TriggerTriggerExsyncPolarity,
    Reg::TriggerTriggerExsync2Delay,
    Reg::TriggerTriggerImgTriggerMode,
    Reg::TriggerTriggerMaxGatedHeight,
    Reg::TriggerTriggerImgTriggerEnable,
    Reg::TriggerTriggerFlashEnable,
    Reg::TriggerTriggerImgTrgIsBusy,
    Reg::TriggerTriggerImgTrgInSource,
    Reg::TriggerInputSignalImgTrgInSourceInputSelect,
    Reg::TriggerTriggerImgTrgInPolarity,
    Reg::TriggerTriggerImgTrgDelay,
    Reg::TriggerTriggerImgTrgDebouncingTime,
    Reg::TriggerTriggerFlashPolarity,
    Reg::TriggerTriggerFlashDelay,
    Reg::TriggerTriggerSoftwareTrgPulse,
    Reg::TriggerTriggerSoftwareTrgInput,
    Reg::TriggerOutputMappingCamTrigger0SelectTriggerSelectSignalSelect,
    Reg::TriggerOutputMappingCamTrigger0SelectTriggerPolarityInvert,
    Reg::TriggerOutputMappingSelectGPOSelect0SelectSignalSelect,
    Reg::TriggerOutputMappingSelectGPOSelect0PolarityInvert,
    Reg::TriggerOutputMappingSelectGPOSelect1SelectSignalSelect,
    Reg::TriggerOutputMappingSelectGPOSelect1PolarityInvert,
    Reg::TriggerOutputMappingSelectGPOSelect2SelectSignalSelect,
    Reg::TriggerOutputMappingSelectGPOSelect2PolarityInvert,
    Reg::TriggerOutputMappingSelectGPOSelect3SelectSignalSelect,
    Reg::TriggerOutputMappingSelectGPOSelect3PolarityInvert,
    Reg::TriggerOutputMappingSelectGPOSelect4SelectSignalSelect,
    Reg::TriggerOutputMappingSelectGPOSelect4PolarityInvert,
    Reg::TriggerOutputMappingSelectGPOSelect5SelectSignalSelect,
    Reg::TriggerOutputMappingSelectGPOSelect5PolarityInvert,
    Reg::TriggerOutputMappingSelectGPOSelect6SelectSignalSelect,
    Reg::TriggerOutputMappingSelectGPOSelect6PolarityInvert,
    Reg::TriggerOutputMappingSelectGPOSelect7SelectSignalSelect,
    Reg::TriggerOutputMappingSelectGPOSelect7PolarityInvert,
    Reg::TriggerOutputMappingSelectFrontGPOSelect0SelectSignalSelect,
    Reg::TriggerOutputMappingSelectFrontGPOSelect0PolarityInvert,
    Reg::TriggerOutputMappingSelectFrontGPOSelect1SelectSignalSelect,
    Reg::TriggerOutputMappingSelectFrontGPOSelect1PolarityInvert,
    Reg::TriggerInputsInputStatusStatus,
    Reg::TriggerAnalyzerAnalyzer0SelectSelectSignalSelect,
    Reg::TriggerAnalyzerAnalyzer0SelectPolarityInvert,
    Reg::TriggerAnalyzerAnalyzer0PeriodCurrent,
    Reg::TriggerAnalyzerAnalyzer0PeriodMax,
    Reg::TriggerAnalyzerAnalyzer0PeriodMin,
    Reg::TriggerAnalyzerAnalyzer0PulseCountSignalStatus,
    Reg::TriggerAnalyzerAnalyzer1SelectSelectSignalSelect,
    Reg::TriggerAnalyzerAnalyzer1SelectPolarityInvert,
    Reg::TriggerAnalyzerAnalyzer1PeriodCurrent,
    Reg::TriggerAnalyzerAnalyzer1PeriodMax,
    Reg::TriggerAnalyzerAnalyzer1PeriodMin,
    Reg::TriggerAnalyzerAnalyzer1PulseCountSignalStatus,
    Reg::TriggerAnalyzerDifferenceStatus,
    Reg::TriggerAnalyzerClearValue,
    Reg::TriggerEventsSelectCustomSignalEvent0SelectSignalSelect,
    Reg::TriggerEventsSelectCustomSignalEvent0PolarityInvert,
    Reg::TriggerEventsSelectCustomSignalEvent1SelectSignalSelect,
    Reg::TriggerEventsSelectCustomSignalEvent1PolarityInvert,
};

// Every key the block's handlers use: an applet that carries the block has each in its register list.
inline constexpr auto kLineScanRegisterKeys =
    engine::joinRegisterKeys(lineScanImageHeightRegisters, lineScanTriggerRegisters);

}  // namespace korv::linescan
