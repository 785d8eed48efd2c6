/*
 * Holds one list of design-register keys and their design paths, and builds everything else about
 * keys from it, so the key set is written down only once. The list is a macro that takes another
 * macro and applies it to each key-and-path pair: the enumeration below keeps only the
 * identifiers, and the key table keeps the identifier, its spelled name and its path. Both
 * expansions walk the list in the same order, so a key's enumerator value is also its index in the
 * table. registerPath and registerKeyName rely on that match, and so do the engine's vectors
 * indexed by Reg. findProblem is a compile-time check that no two keys share a path.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "generated/common/TableCheck.h"

// Symbolic keys of design registers, each with the design path it stands for. Handlers name
// registers only through these keys; an applet's register list is the keys its design has, in
// resolution order, and takes each path from here. A key that an applet lacks fails loudly.
// One list serves all applets: append new keys, never reorder or reuse.
// clang-format off
#define KORV_REGISTER_KEYS(KEY) \
    KEY(BufferSensorWidth, "Device1_Process0_Buffer_0_SensorWidth") \
    KEY(BufferSensorHeight, "Device1_Process0_Buffer_0_SensorHeight") \
    KEY(BufferXMirror, "Device1_Process0_Buffer_0_XMirror") \
    KEY(BufferYMirror, "Device1_Process0_Buffer_0_YMirror") \
    KEY(BufferPixelFormat, "Device1_Process0_Buffer_0_PixelFormat") \
    KEY(BufferXLength, "Device1_Process0_Buffer_0_XLength") \
    KEY(BufferXOffset, "Device1_Process0_Buffer_0_XOffset") \
    KEY(BufferYLength, "Device1_Process0_Buffer_0_YLength") \
    KEY(BufferYOffset, "Device1_Process0_Buffer_0_YOffset") \
    KEY(BufferDRAMDRAMA0RamAddressWidth, "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth") \
    KEY(BufferDRAMDRAMA0RamDataWidth, "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth") \
    KEY(OutputFormatDynamicShiftShiftValue, "Device1_Process0_OutputFormat_DynamicShift_Shift_Value") \
    KEY(CameraSimulatorSizeImageWidth, "Device1_Process0_CameraSimulator_Size_ImageWidth") \
    KEY(CameraSimulatorLineGapNumber, "Device1_Process0_CameraSimulator_LineGap_Number") \
    KEY(CameraSimulatorSizeImageHeight, "Device1_Process0_CameraSimulator_Size_ImageHeight") \
    KEY(CameraSimulatorFrameGapNumber, "Device1_Process0_CameraSimulator_FrameGap_Number") \
    KEY(CameraSimulatorPixelFrequencyActivePixelNumber, "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number") \
    KEY(CameraSimulatorPixelFrequencySequenceLengthImageWidth, "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth") \
    KEY(LookupTableRLUTcontent, "Device1_Process0_LookupTable_R_LUTcontent") \
    KEY(LookupTableGLUTcontent, "Device1_Process0_LookupTable_G_LUTcontent") \
    KEY(LookupTableBLUTcontent, "Device1_Process0_LookupTable_B_LUTcontent") \
    KEY(BayerWhiteBayerInit, "Device1_Process0_Bayer_White_BayerInit") \
    KEY(BayerBayerBayerInit, "Device1_Process0_Bayer_Bayer_BayerInit") \
    KEY(TriggerCam0PulseFormGeneratorsClearMode, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode") \
    KEY(TriggerCam0TriggerModeSelectExternalSelect, "Device1_Process1_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select") \
    KEY(TriggerCam0PulseFormGeneratorsEnableSelect, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select") \
    KEY(MonitoringCheckForMissingFrameCam0ResetMissingMode, "Device1_Process1_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode") \
    KEY(TriggerCam0GeneratorsClearQueuePulseMode, "Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode") \
    KEY(TriggerCam0GeneratorsEnableQueueSelect, "Device1_Process1_Trigger_TriggerCam0_Generators_EnableQueue_Select") \
    KEY(TriggerCam0DownscaleClearMode, "Device1_Process1_Trigger_TriggerCam0_Downscale_Clear_Mode") \
    KEY(TriggerCam0GeneratorsClearDownscaleMode, "Device1_Process1_Trigger_TriggerCam0_Generators_ClearDownscale_Mode") \
    KEY(AppletPropertiesAppletUid, "Device1_Process0_AppletProperties_AppletUid") \
    KEY(AppletPropertiesBuildTime, "Device1_Process0_AppletProperties_BuildTime") \
    KEY(BoardStatusFpgaTemperature, "Device1_Process0_BoardStatus_FpgaTemperature") \
    KEY(BoardStatusFpgaVccInt, "Device1_Process0_BoardStatus_FpgaVccInt") \
    KEY(BoardStatusFpgaVccAux, "Device1_Process0_BoardStatus_FpgaVccAux") \
    KEY(BoardStatusFpgaVccBram, "Device1_Process0_BoardStatus_FpgaVccBram") \
    KEY(BoardStatusPcieCurrentLinkWidth, "Device1_Process0_BoardStatus_PcieCurrentLinkWidth") \
    KEY(BoardStatusPcieCurrentLinkSpeed, "Device1_Process0_BoardStatus_PcieCurrentLinkSpeed") \
    KEY(BoardStatusPcieLinkGen2Capable, "Device1_Process0_BoardStatus_PcieLinkGen2Capable") \
    KEY(BoardStatusPcieLinkPartnerGen2Capable, "Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable") \
    KEY(BoardStatusPcieTrainedPayloadSize, "Device1_Process0_BoardStatus_PcieTrainedPayloadSize") \
    KEY(BoardStatusExtensionConnectorPresent, "Device1_Process0_BoardStatus_ExtensionConnectorPresent") \
    KEY(BoardStatusAlternativeBoardDetection, "Device1_Process0_BoardStatus_AlternativeBoardDetection") \
    KEY(BoardStatusFpgaDNA, "Device1_Process0_BoardStatus_FpgaDNA") \
    KEY(CameraCameraTxTriggerPacketMode, "Device1_Process0_Camera_Camera_TxTriggerPacketMode") \
    KEY(BufferLinkPixelSpaceParallelism, "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism") \
    KEY(OverflowOverflowOccurred, "Device1_Process0_Overflow_OverflowOccurred") \
    KEY(BufferDRAMDRAMA0FillLevel, "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_FillLevel") \
    KEY(BufferDRAMDRAMA1FillLevel, "Device1_Process0_Buffer_0_DRAM_DRAM_A_1_FillLevel") \
    KEY(BufferDRAMDRAMA2FillLevel, "Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel") \
    KEY(BufferDRAMDRAMA3FillLevel, "Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel") \
    KEY(OutputFormatFGFORMATSelectSource, "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource") \
    KEY(CameraSimulatorEnableSelectSource, "Device1_Process0_CameraSimulator_Enable_SelectSource") \
    KEY(CameraSimulatorEnableXEnableValue, "Device1_Process0_CameraSimulator_EnableX_Enable_Value") \
    KEY(CameraSimulatorYDivisor, "Device1_Process0_CameraSimulator_Y_Divisor") \
    KEY(CameraSimulatorOffsetValue, "Device1_Process0_CameraSimulator_Offset_Value") \
    KEY(CameraSimulatorFrameDivisor, "Device1_Process0_CameraSimulator_Frame_Divisor") \
    KEY(CameraSimulatorControlPixelClockMode, "Device1_Process0_CameraSimulator_ControlPixelClock_Mode") \
    KEY(CameraSimulatorPixelFrequencyRepeatPatDivisor, "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor") \
    KEY(CameraSimulatorTriggerValveFreeRunSelect, "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select") \
    KEY(CameraSimulatorTriggerValveTriggerValveMode, "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode") \
    KEY(ImageSelectorFGIMGSELECTPERIODDivisor, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor") \
    KEY(ImageSelectorFGIMGSELECTPHASENumber, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number") \
    KEY(BayerWhiteGreenCoefficient, "Device1_Process0_Bayer_White_GreenCoefficient") \
    KEY(BayerWhiteRedCoefficient, "Device1_Process0_Bayer_White_RedCoefficient") \
    KEY(BayerWhiteBlueCoefficient, "Device1_Process0_Bayer_White_BlueCoefficient") \
    KEY(TriggerCam0GeneratorsGeneratorMinimumPeriodNumber, "Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number") \
    KEY(MonitoringReadQueueStatusStatus, "Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status") \
    KEY(MonitoringClearOverrideCam0Mode, "Device1_Process1_Trigger_Monitoring_ClearOverrideCam0_Mode") \
    KEY(TriggerInputDebounce8PrescalePeriod, "Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period") \
    KEY(TriggerInputInputStatusStatus, "Device1_Process1_Trigger_TriggerInput_InputStatus_Status") \
    KEY(TriggerInputInputStatusFrontGPIStatus, "Device1_Process1_Trigger_TriggerInput_InputStatusFrontGPI_Status") \
    KEY(TriggerCam0InputSelectSelectValue, "Device1_Process1_Trigger_TriggerCam0_InputSelect_Select_Value") \
    KEY(TriggerCam0InputSelectPolarityInvert, "Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert") \
    KEY(TriggerCam0DownscaleDownscaleDownscale, "Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_Downscale") \
    KEY(TriggerCam0DownscaleDownscaleSelectedPulse, "Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse") \
    KEY(TriggerCam0TriggerModeSoftwareTriggerMode, "Device1_Process1_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode") \
    KEY(TriggerCam0GeneratorsGeneratorMaximumReachedStatus, "Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status") \
    KEY(TriggerCam0GeneratorsQueueValueStatus, "Device1_Process1_Trigger_TriggerCam0_Generators_QueueValue_Status") \
    KEY(TriggerCam0StatisticsSelectSelectValue, "Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Select_Value") \
    KEY(TriggerCam0StatisticsSelectPolarityInvert, "Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert") \
    KEY(TriggerCam0InputStatisticsReadPulsesStatus, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status") \
    KEY(TriggerCam0InputStatisticsClearPulsesMode, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode") \
    KEY(TriggerCam0InputStatisticsReadPeriodStatus, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status") \
    KEY(TriggerCam0InputStatisticsReadMaxStatus, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMax_Status") \
    KEY(TriggerCam0InputStatisticsReadMinStatus, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMin_Status") \
    KEY(TriggerCam0InputStatisticsClearMinMaxValue, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value") \
    KEY(TriggerCam0GeneratorsSequenceDownscale, "Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_Downscale") \
    KEY(TriggerCam0GeneratorsSequenceSelectedPulse, "Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse") \
    KEY(TriggerCam0GeneratorsQueueQueueFullValueNumber, "Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number") \
    KEY(TriggerCam0GeneratorsQueueQueueEnabledSelect, "Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select") \
    KEY(TriggerCam0HysteresisOnLevelNumber, "Device1_Process1_Trigger_TriggerCam0_Hysteresis_OnLevel_Number") \
    KEY(TriggerCam0HysteresisOffLevelNumber, "Device1_Process1_Trigger_TriggerCam0_Hysteresis_OffLevel_Number") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator0DownscaleDownscale, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator0DownscaleSelectedPulse, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator0DelayDelayWidth, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator0WidthWidth, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator1DownscaleDownscale, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator1DownscaleSelectedPulse, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator1DelayDelayWidth, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator1WidthWidth, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator2DownscaleDownscale, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator2DownscaleSelectedPulse, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator2DelayDelayWidth, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator2WidthWidth, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator3DownscaleDownscale, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator3DownscaleSelectedPulse, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator3DelayDelayWidth, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width") \
    KEY(TriggerCam0PulseFormGeneratorsPulseFormGenerator3WidthWidth, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width") \
    KEY(TriggerOutputCameraControl0SelectTriggerSelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_SelectTrigger_Select_Select_Value") \
    KEY(TriggerOutputCameraControl0SelectTriggerPolarityInvert, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_SelectTrigger_Polarity_Invert") \
    KEY(TriggerOutputCameraControl0Select0SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select0_Select_Select_Value") \
    KEY(TriggerOutputCameraControl0Select0PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select0_Polarity_Invert") \
    KEY(TriggerOutputCameraControl0Select1SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select1_Select_Select_Value") \
    KEY(TriggerOutputCameraControl0Select1PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select1_Polarity_Invert") \
    KEY(TriggerOutputCameraControl0Select2SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select2_Select_Select_Value") \
    KEY(TriggerOutputCameraControl0Select2PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select2_Polarity_Invert") \
    KEY(TriggerOutputCameraControl0Select3SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select3_Select_Select_Value") \
    KEY(TriggerOutputCameraControl0Select3PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select3_Polarity_Invert") \
    KEY(TriggerOutputCameraControl0Select4SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select4_Select_Select_Value") \
    KEY(TriggerOutputCameraControl0Select4PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select4_Polarity_Invert") \
    KEY(TriggerOutputCameraControl0Select5SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select5_Select_Select_Value") \
    KEY(TriggerOutputCameraControl0Select5PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select5_Polarity_Invert") \
    KEY(TriggerOutputCameraControl0Select6SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select6_Select_Select_Value") \
    KEY(TriggerOutputCameraControl0Select6PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select6_Polarity_Invert") \
    KEY(TriggerOutputCameraControl0Select7SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select7_Select_Select_Value") \
    KEY(TriggerOutputCameraControl0Select7PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select7_Polarity_Invert") \
    KEY(TriggerOutputSelectOutputSelect0SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value") \
    KEY(TriggerOutputSelectOutputSelect0PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert") \
    KEY(TriggerOutputSelectOutputSelect1SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select1_Select_Select_Value") \
    KEY(TriggerOutputSelectOutputSelect1PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select1_Polarity_Invert") \
    KEY(TriggerOutputSelectOutputSelect2SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select2_Select_Select_Value") \
    KEY(TriggerOutputSelectOutputSelect2PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select2_Polarity_Invert") \
    KEY(TriggerOutputSelectOutputSelect3SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select3_Select_Select_Value") \
    KEY(TriggerOutputSelectOutputSelect3PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select3_Polarity_Invert") \
    KEY(TriggerOutputSelectOutputSelect4SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select4_Select_Select_Value") \
    KEY(TriggerOutputSelectOutputSelect4PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert") \
    KEY(TriggerOutputSelectOutputSelect5SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select5_Select_Select_Value") \
    KEY(TriggerOutputSelectOutputSelect5PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select5_Polarity_Invert") \
    KEY(TriggerOutputSelectOutputSelect6SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select6_Select_Select_Value") \
    KEY(TriggerOutputSelectOutputSelect6PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select6_Polarity_Invert") \
    KEY(TriggerOutputSelectOutputSelect7SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select7_Select_Select_Value") \
    KEY(TriggerOutputSelectOutputSelect7PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert") \
    KEY(TriggerOutputSelectFrontOutputSelect0SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value") \
    KEY(TriggerOutputSelectFrontOutputSelect0PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert") \
    KEY(TriggerOutputSelectFrontOutputSelect1SelectSelectValue, "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value") \
    KEY(TriggerOutputSelectFrontOutputSelect1PolarityInvert, "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert") \
    KEY(TriggerCam0OutputStatisticsSelectSelect, "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select") \
    KEY(TriggerCam0OutputStatisticsReadPulsesStatus, "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status") \
    KEY(TriggerCam0OutputStatisticsClearPulsesMode, "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode") \
    KEY(MonitoringClearMissingFrameCam0Mode, "Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode") \
    KEY(TriggerCam0OutputEventSelectSelect, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select") \
    KEY(LookupTableEnableLUTValue, "Device1_Process0_LookupTable_EnableLUT_Value") \
    KEY(WhiteBalanceWhiteRedCoefficient, "Device1_Process0_WhiteBalance_White_RedCoefficient") \
    KEY(WhiteBalanceWhiteBlueCoefficient, "Device1_Process0_WhiteBalance_White_BlueCoefficient") \
    KEY(WhiteBalanceWhiteGreenCoefficient, "Device1_Process0_WhiteBalance_White_GreenCoefficient") \
    KEY(LookupTableLookupTableLUTcontent, "Device1_Process0_LookupTable_LookupTable_LUTcontent") \
    KEY(TriggerTriggerYOffset, "Device1_Process0_Trigger_Trigger_YOffset") \
    KEY(TriggerTriggerYLength, "Device1_Process0_Trigger_Trigger_YLength") \
    KEY(ImageHeightImageHeight, "Device1_Process0_ImageHeight_ImageHeight") \
    KEY(TriggerTriggerLineTriggerMode, "Device1_Process0_Trigger_Trigger_LineTriggerMode") \
    KEY(TriggerTriggerExsyncEnable, "Device1_Process0_Trigger_Trigger_ExsyncEnable") \
    KEY(TriggerTriggerLineTrgInSourceA, "Device1_Process0_Trigger_Trigger_LineTrgInSourceA") \
    KEY(TriggerInputSignalLineTrgInSourceAInputSelect, "Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select") \
    KEY(TriggerTriggerLineTrgInPolarity, "Device1_Process0_Trigger_Trigger_LineTrgInPolarity") \
    KEY(TriggerTriggerLineTrgDebouncingTime, "Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime") \
    KEY(TriggerInputsDebounce8PrescalePeriod, "Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period") \
    KEY(TriggerTriggerLineTrgDownscaler, "Device1_Process0_Trigger_Trigger_LineTrgDownscaler") \
    KEY(TriggerTriggerLineTrgPhase, "Device1_Process0_Trigger_Trigger_LineTrgPhase") \
    KEY(TriggerTriggerEncoderABMode, "Device1_Process0_Trigger_Trigger_EncoderABMode") \
    KEY(TriggerTriggerLineTrgInSourceB, "Device1_Process0_Trigger_Trigger_LineTrgInSourceB") \
    KEY(TriggerInputSignalLineTrgInSourceBInputSelect, "Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select") \
    KEY(TriggerTriggerEncoderABLead, "Device1_Process0_Trigger_Trigger_EncoderABLead") \
    KEY(TriggerTriggerEncoderCompensation, "Device1_Process0_Trigger_Trigger_EncoderCompensation") \
    KEY(TriggerTriggerEncoderCompensationCount, "Device1_Process0_Trigger_Trigger_EncoderCompensationCount") \
    KEY(TriggerTriggerExsyncPeriod, "Device1_Process0_Trigger_Trigger_ExsyncPeriod") \
    KEY(TriggerTriggerExsyncExposure, "Device1_Process0_Trigger_Trigger_ExsyncExposure") \
    KEY(TriggerTriggerExsyncPolarity, "Device1_Process0_Trigger_Trigger_ExsyncPolarity") \
    KEY(TriggerTriggerExsync2Delay, "Device1_Process0_Trigger_Trigger_Exsync2Delay") \
    KEY(TriggerTriggerImgTriggerMode, "Device1_Process0_Trigger_Trigger_ImgTriggerMode") \
    KEY(TriggerTriggerMaxGatedHeight, "Device1_Process0_Trigger_Trigger_MaxGatedHeight") \
    KEY(TriggerTriggerImgTriggerEnable, "Device1_Process0_Trigger_Trigger_ImgTriggerEnable") \
    KEY(TriggerTriggerFlashEnable, "Device1_Process0_Trigger_Trigger_FlashEnable") \
    KEY(TriggerTriggerImgTrgIsBusy, "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy") \
    KEY(TriggerTriggerImgTrgInSource, "Device1_Process0_Trigger_Trigger_ImgTrgInSource") \
    KEY(TriggerInputSignalImgTrgInSourceInputSelect, "Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select") \
    KEY(TriggerTriggerImgTrgInPolarity, "Device1_Process0_Trigger_Trigger_ImgTrgInPolarity") \
    KEY(TriggerTriggerImgTrgDelay, "Device1_Process0_Trigger_Trigger_ImgTrgDelay") \
    KEY(TriggerTriggerImgTrgDebouncingTime, "Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime") \
    KEY(TriggerTriggerFlashPolarity, "Device1_Process0_Trigger_Trigger_FlashPolarity") \
    KEY(TriggerTriggerFlashDelay, "Device1_Process0_Trigger_Trigger_FlashDelay") \
    KEY(TriggerTriggerSoftwareTrgPulse, "Device1_Process0_Trigger_Trigger_SoftwareTrgPulse") \
    KEY(TriggerTriggerSoftwareTrgInput, "Device1_Process0_Trigger_Trigger_SoftwareTrgInput") \
    KEY(TriggerOutputMappingCamTrigger0SelectTriggerSelectSignalSelect, "Device1_Process1_Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select") \
    KEY(TriggerOutputMappingCamTrigger0SelectTriggerPolarityInvert, "Device1_Process1_Trigger_OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert") \
    KEY(TriggerOutputMappingSelectGPOSelect0SelectSignalSelect, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select") \
    KEY(TriggerOutputMappingSelectGPOSelect0PolarityInvert, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_Polarity_Invert") \
    KEY(TriggerOutputMappingSelectGPOSelect1SelectSignalSelect, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select1_SelectSignal_Select") \
    KEY(TriggerOutputMappingSelectGPOSelect1PolarityInvert, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select1_Polarity_Invert") \
    KEY(TriggerOutputMappingSelectGPOSelect2SelectSignalSelect, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select2_SelectSignal_Select") \
    KEY(TriggerOutputMappingSelectGPOSelect2PolarityInvert, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select2_Polarity_Invert") \
    KEY(TriggerOutputMappingSelectGPOSelect3SelectSignalSelect, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select3_SelectSignal_Select") \
    KEY(TriggerOutputMappingSelectGPOSelect3PolarityInvert, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select3_Polarity_Invert") \
    KEY(TriggerOutputMappingSelectGPOSelect4SelectSignalSelect, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select4_SelectSignal_Select") \
    KEY(TriggerOutputMappingSelectGPOSelect4PolarityInvert, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select4_Polarity_Invert") \
    KEY(TriggerOutputMappingSelectGPOSelect5SelectSignalSelect, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select5_SelectSignal_Select") \
    KEY(TriggerOutputMappingSelectGPOSelect5PolarityInvert, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select5_Polarity_Invert") \
    KEY(TriggerOutputMappingSelectGPOSelect6SelectSignalSelect, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select6_SelectSignal_Select") \
    KEY(TriggerOutputMappingSelectGPOSelect6PolarityInvert, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select6_Polarity_Invert") \
    KEY(TriggerOutputMappingSelectGPOSelect7SelectSignalSelect, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select") \
    KEY(TriggerOutputMappingSelectGPOSelect7PolarityInvert, "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select7_Polarity_Invert") \
    KEY(TriggerOutputMappingSelectFrontGPOSelect0SelectSignalSelect, "Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select0_SelectSignal_Select") \
    KEY(TriggerOutputMappingSelectFrontGPOSelect0PolarityInvert, "Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select0_Polarity_Invert") \
    KEY(TriggerOutputMappingSelectFrontGPOSelect1SelectSignalSelect, "Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select") \
    KEY(TriggerOutputMappingSelectFrontGPOSelect1PolarityInvert, "Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert") \
    KEY(TriggerInputsInputStatusStatus, "Device1_Process1_Trigger_Inputs_InputStatus_Status") \
    KEY(TriggerAnalyzerAnalyzer0SelectSelectSignalSelect, "Device1_Process1_Trigger_Analyzer_Analyzer0_Select_SelectSignal_Select") \
    KEY(TriggerAnalyzerAnalyzer0SelectPolarityInvert, "Device1_Process1_Trigger_Analyzer_Analyzer0_Select_Polarity_Invert") \
    KEY(TriggerAnalyzerAnalyzer0PeriodCurrent, "Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodCurrent") \
    KEY(TriggerAnalyzerAnalyzer0PeriodMax, "Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMax") \
    KEY(TriggerAnalyzerAnalyzer0PeriodMin, "Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMin") \
    KEY(TriggerAnalyzerAnalyzer0PulseCountSignalStatus, "Device1_Process1_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status") \
    KEY(TriggerAnalyzerAnalyzer1SelectSelectSignalSelect, "Device1_Process1_Trigger_Analyzer_Analyzer1_Select_SelectSignal_Select") \
    KEY(TriggerAnalyzerAnalyzer1SelectPolarityInvert, "Device1_Process1_Trigger_Analyzer_Analyzer1_Select_Polarity_Invert") \
    KEY(TriggerAnalyzerAnalyzer1PeriodCurrent, "Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodCurrent") \
    KEY(TriggerAnalyzerAnalyzer1PeriodMax, "Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodMax") \
    KEY(TriggerAnalyzerAnalyzer1PeriodMin, "Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodMin") \
    KEY(TriggerAnalyzerAnalyzer1PulseCountSignalStatus, "Device1_Process1_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status") \
    KEY(TriggerAnalyzerDifferenceStatus, "Device1_Process1_Trigger_Analyzer_Difference_Status") \
    KEY(TriggerAnalyzerClearValue, "Device1_Process1_Trigger_Analyzer_Clear_Value") \
    KEY(TriggerEventsSelectCustomSignalEvent0SelectSignalSelect, "Device1_Process1_Trigger_Events_SelectCustomSignalEvent0_SelectSignal_Select") \
    KEY(TriggerEventsSelectCustomSignalEvent0PolarityInvert, "Device1_Process1_Trigger_Events_SelectCustomSignalEvent0_Polarity_Invert") \
    KEY(TriggerEventsSelectCustomSignalEvent1SelectSignalSelect, "Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_SelectSignal_Select") \
    KEY(TriggerEventsSelectCustomSignalEvent1PolarityInvert, "Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert")
// clang-format on

namespace korv::engine {

// Each list entry becomes only its identifier and a comma, and the path is dropped. The
// enumerators then count up from 0 in list order: BufferSensorWidth is 0, BufferSensorHeight is 1,
// BufferSensorHeight's neighbour BufferXMirror is 2, and so on. Inserting a key anywhere but at
// the end shifts the value of every later key. That would also shift its place in kRegisterKeys
// and in any vector indexed by Reg, such as the engine's slotOfKey and missingKeyLogged.
#define KORV_REGISTER_KEY_ENUMERATOR(key, path) key,
// The underlying type is uint16_t, so every key value and Count must stay below None (0xffff).
// Otherwise a real key could compare equal to None or would not fit. Appending keys only moves
// Count upward, so this bound is the limit on how long the list can grow.
enum class Reg : uint16_t {
    // The expansion leaves a trailing comma after the last key, which an enumerator list accepts.
    // Count therefore follows directly after the last listed key.
    KORV_REGISTER_KEYS(KORV_REGISTER_KEY_ENUMERATOR)
    // Not keys: the number of keys, and no register.
    Count,
    // None is given an explicit value far past Count, so adding keys never makes it collide with
    // one. It is not an index: registerPath and registerKeyName must not be handed None or Count,
    // because neither has an entry in kRegisterKeys.
    None = 0xffff,
};
#undef KORV_REGISTER_KEY_ENUMERATOR

// A key with its name and its design path.
struct RegisterKey {
    // The enumerator this entry describes. Because the entries are built in the same order as the
    // enumeration, this equals the entry's own index in kRegisterKeys.
    Reg key;
    // The key's identifier spelled as text by the entry macro's stringizing, e.g. "BufferXMirror"
    // for Reg::BufferXMirror. It points at a string literal, so it lives for the whole program,
    // and it is what registerKeyName returns for messages.
    const char* name;
    // The design path as written in the list, also a string literal with static lifetime. It is
    // the text registerPath answers and the text findProblem compares for repeats.
    const char* path;
};

// Paths are unique: two keys for one register would let their shadows disagree. (Sorted first: the
// compilers bound the steps of one constant evaluation.)
template <std::size_t N>
constexpr TableFinding findProblem(const std::array<RegisterKey, N>& keys) {
    // One view per key, value-initialised first so the array can be filled in a constant
    // evaluation. The keys themselves are left in enumeration order, because after a repeat is
    // found the key that carries it is looked up there.
    std::array<std::string_view, N> paths{};
    // Each view wraps the literal a path points at without copying it, so comparing and sorting
    // views compares the path texts themselves, not the pointers. Two equal paths written as
    // separate literals are therefore still caught.
    std::ranges::transform(keys, paths.begin(),
                           [](const RegisterKey& key) { return std::string_view(key.path); });
    // Sorting moves equal paths next to each other, so one linear pass afterwards finds any
    // repeat. For example, the paths "B", "A", "B" sort to "A", "B", "B", and the two "B" become
    // neighbours. This costs about N log N comparisons in place of comparing every pair.
    std::ranges::sort(paths);
    // Yields the first of the first two equal neighbours in sorted order, or end when all paths
    // differ. In the example "A", "B", "B" it points at the "B" at sorted index 1. When several
    // paths repeat, only the one that sorts first is reported; the next one shows up once that is
    // resolved.
    const auto repeat = std::ranges::adjacent_find(paths);
    // No two equal neighbours means every path is distinct. The answer is then a value-initialised
    // TableFinding, with no message and no key name.
    if (repeat == paths.end()) return {};
    // The sorted array no longer says which key a path came from, so the original keys are
    // searched for the first one whose path equals the repeated text. In enumeration order that is
    // the earlier of the clashing keys. The search always succeeds, since the repeated view was
    // taken from these same keys, so dereferencing the result stays in range.
    const auto key = std::ranges::find_if(keys, [&](const RegisterKey& k) { return *repeat == k.path; });
    // Reports the fault with the name of the earlier key that holds the repeated path. That name
    // is the identifier to look for in the list above, not the path itself.
    return {"a design path repeats", key->name};
}

// Each list entry becomes one braced initialiser: the enumerator, its identifier turned into text
// by #key, and its path. For example, BufferYMirror becomes {Reg::BufferYMirror, "BufferYMirror",
// "Device1_Process0_Buffer_0_YMirror"}. The trailing comma after the last entry is allowed inside
// the braced list.
#define KORV_REGISTER_KEY_ENTRY(key, path) {Reg::key, #key, path},
// Every key in enumeration order.
inline constexpr auto kRegisterKeys =
    checked<[] { return std::to_array<RegisterKey>({KORV_REGISTER_KEYS(KORV_REGISTER_KEY_ENTRY)}); }>;
#undef KORV_REGISTER_KEY_ENTRY
// Stops the build if the table's length ever differs from the number of enumerators. That length
// match is what lets registerPath and registerKeyName index the table directly with any key below
// Count.
static_assert(kRegisterKeys.size() == static_cast<std::size_t>(Reg::Count));

// The design path of `key`; `key` is one of the list (not Count or None).
constexpr const char* registerPath(Reg key) {
    // Converts the key to its enumerator value and uses it as the table index, which works because
    // the table and the enumeration come from one list in one order. For example,
    // registerPath(Reg::BufferSensorHeight) reads index 1 and answers
    // "Device1_Process0_Buffer_0_SensorHeight". There is no range check here, so the caller must
    // keep to real keys.
    return kRegisterKeys[static_cast<std::size_t>(key)].path;
}

// The key's own name, for messages.
constexpr const char* registerKeyName(Reg key) {
    // Same indexing as registerPath, but it answers the spelled identifier:
    // registerKeyName(Reg::BufferXMirror) reads index 2 and answers "BufferXMirror". This gives
    // messages a name that matches the source, where a path would not.
    return kRegisterKeys[static_cast<std::size_t>(key)].name;
}

}  // namespace korv::engine
