#pragma once

#include <cstddef>

#include "generated/common/AppletProfile.h"
#include "generated/common/RegisterKeys.h"

// The design registers of the line-scan trigger and I/O block, as rows of an applet's register list.
// Both line-scan designs hold them in these two runs; an applet places each run where its list
// needs it (the image height run with its geometry registers, the trigger run after its lookup tables).
namespace korv::linescan {

using engine::RegisterRow;

inline constexpr std::size_t kImageHeightRegisterCount = 3;
inline constexpr std::size_t kTriggerRegisterCount = 74;

// Y offset and length of the image trigger and the image height, which the image trigger writes
// with the geometry.
extern const RegisterRow lineScanImageHeightRegisters[kImageHeightRegisterCount];
// Line trigger, image trigger, output routing, inputs, signal analysers and custom signal events.
extern const RegisterRow lineScanTriggerRegisters[kTriggerRegisterCount];

// Every key the block's handlers use: an applet that carries the block has each in its register list.
inline constexpr engine::Reg kLineScanRegisterKeys[] = {
    engine::Reg::TriggerTriggerYOffset,
    engine::Reg::TriggerTriggerYLength,
    engine::Reg::ImageHeightImageHeight,
    engine::Reg::TriggerTriggerLineTriggerMode,
    engine::Reg::TriggerTriggerExsyncEnable,
    engine::Reg::TriggerTriggerLineTrgInSourceA,
    engine::Reg::TriggerInputSignalLineTrgInSourceAInputSelect,
    engine::Reg::TriggerTriggerLineTrgInPolarity,
    engine::Reg::TriggerTriggerLineTrgDebouncingTime,
    engine::Reg::TriggerInputsDebounce8PrescalePeriod,
    engine::Reg::TriggerTriggerLineTrgDownscaler,
    engine::Reg::TriggerTriggerLineTrgPhase,
    engine::Reg::TriggerTriggerEncoderABMode,
    engine::Reg::TriggerTriggerLineTrgInSourceB,
    engine::Reg::TriggerInputSignalLineTrgInSourceBInputSelect,
    engine::Reg::TriggerTriggerEncoderABLead,
    engine::Reg::TriggerTriggerEncoderCompensation,
    engine::Reg::TriggerTriggerEncoderCompensationCount,
    engine::Reg::TriggerTriggerExsyncPeriod,
    engine::Reg::TriggerTriggerExsyncExposure,
    engine::Reg::TriggerTriggerExsyncPolarity,
    engine::Reg::TriggerTriggerExsync2Delay,
    engine::Reg::TriggerTriggerImgTriggerMode,
    engine::Reg::TriggerTriggerMaxGatedHeight,
    engine::Reg::TriggerTriggerImgTriggerEnable,
    engine::Reg::TriggerTriggerFlashEnable,
    engine::Reg::TriggerTriggerImgTrgIsBusy,
    engine::Reg::TriggerTriggerImgTrgInSource,
    engine::Reg::TriggerInputSignalImgTrgInSourceInputSelect,
    engine::Reg::TriggerTriggerImgTrgInPolarity,
    engine::Reg::TriggerTriggerImgTrgDelay,
    engine::Reg::TriggerTriggerImgTrgDebouncingTime,
    engine::Reg::TriggerTriggerFlashPolarity,
    engine::Reg::TriggerTriggerFlashDelay,
    engine::Reg::TriggerTriggerSoftwareTrgPulse,
    engine::Reg::TriggerTriggerSoftwareTrgInput,
    engine::Reg::TriggerOutputMappingCamTrigger0SelectTriggerSelectSignalSelect,
    engine::Reg::TriggerOutputMappingCamTrigger0SelectTriggerPolarityInvert,
    engine::Reg::TriggerOutputMappingSelectGPOSelect0SelectSignalSelect,
    engine::Reg::TriggerOutputMappingSelectGPOSelect0PolarityInvert,
    engine::Reg::TriggerOutputMappingSelectGPOSelect1SelectSignalSelect,
    engine::Reg::TriggerOutputMappingSelectGPOSelect1PolarityInvert,
    engine::Reg::TriggerOutputMappingSelectGPOSelect2SelectSignalSelect,
    engine::Reg::TriggerOutputMappingSelectGPOSelect2PolarityInvert,
    engine::Reg::TriggerOutputMappingSelectGPOSelect3SelectSignalSelect,
    engine::Reg::TriggerOutputMappingSelectGPOSelect3PolarityInvert,
    engine::Reg::TriggerOutputMappingSelectGPOSelect4SelectSignalSelect,
    engine::Reg::TriggerOutputMappingSelectGPOSelect4PolarityInvert,
    engine::Reg::TriggerOutputMappingSelectGPOSelect5SelectSignalSelect,
    engine::Reg::TriggerOutputMappingSelectGPOSelect5PolarityInvert,
    engine::Reg::TriggerOutputMappingSelectGPOSelect6SelectSignalSelect,
    engine::Reg::TriggerOutputMappingSelectGPOSelect6PolarityInvert,
    engine::Reg::TriggerOutputMappingSelectGPOSelect7SelectSignalSelect,
    engine::Reg::TriggerOutputMappingSelectGPOSelect7PolarityInvert,
    engine::Reg::TriggerOutputMappingSelectFrontGPOSelect0SelectSignalSelect,
    engine::Reg::TriggerOutputMappingSelectFrontGPOSelect0PolarityInvert,
    engine::Reg::TriggerOutputMappingSelectFrontGPOSelect1SelectSignalSelect,
    engine::Reg::TriggerOutputMappingSelectFrontGPOSelect1PolarityInvert,
    engine::Reg::TriggerInputsInputStatusStatus,
    engine::Reg::TriggerAnalyzerAnalyzer0SelectSelectSignalSelect,
    engine::Reg::TriggerAnalyzerAnalyzer0SelectPolarityInvert,
    engine::Reg::TriggerAnalyzerAnalyzer0PeriodCurrent,
    engine::Reg::TriggerAnalyzerAnalyzer0PeriodMax,
    engine::Reg::TriggerAnalyzerAnalyzer0PeriodMin,
    engine::Reg::TriggerAnalyzerAnalyzer0PulseCountSignalStatus,
    engine::Reg::TriggerAnalyzerAnalyzer1SelectSelectSignalSelect,
    engine::Reg::TriggerAnalyzerAnalyzer1SelectPolarityInvert,
    engine::Reg::TriggerAnalyzerAnalyzer1PeriodCurrent,
    engine::Reg::TriggerAnalyzerAnalyzer1PeriodMax,
    engine::Reg::TriggerAnalyzerAnalyzer1PeriodMin,
    engine::Reg::TriggerAnalyzerAnalyzer1PulseCountSignalStatus,
    engine::Reg::TriggerAnalyzerDifferenceStatus,
    engine::Reg::TriggerAnalyzerClearValue,
    engine::Reg::TriggerEventsSelectCustomSignalEvent0SelectSignalSelect,
    engine::Reg::TriggerEventsSelectCustomSignalEvent0PolarityInvert,
    engine::Reg::TriggerEventsSelectCustomSignalEvent1SelectSignalSelect,
    engine::Reg::TriggerEventsSelectCustomSignalEvent1PolarityInvert,
};

}  // namespace korv::linescan
