#include <span>

#include "generated/common/JoinedRuns.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/trikromscan/Tables.h"

namespace korv::trikromscan {

namespace {

// Buffer geometry, output shift, camera simulator sizes and the three lookup tables (0 to 19).
constexpr RegisterRow kBufferToLookupTables[] = {
    {.key = Reg::BufferSensorWidth, .path = "Device1_Process0_Buffer_0_SensorWidth"},
    {.key = Reg::BufferSensorHeight, .path = "Device1_Process0_Buffer_0_SensorHeight"},
    {.key = Reg::BufferXMirror, .path = "Device1_Process0_Buffer_0_XMirror"},
    {.key = Reg::BufferYMirror, .path = "Device1_Process0_Buffer_0_YMirror"},
    {.key = Reg::BufferPixelFormat, .path = "Device1_Process0_Buffer_0_PixelFormat"},
    {.key = Reg::BufferXLength, .path = "Device1_Process0_Buffer_0_XLength"},
    {.key = Reg::BufferXOffset, .path = "Device1_Process0_Buffer_0_XOffset"},
    {.key = Reg::BufferYLength, .path = "Device1_Process0_Buffer_0_YLength"},
    {.key = Reg::BufferDRAMDRAMA0RamAddressWidth,
     .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth"},
    {.key = Reg::BufferDRAMDRAMA0RamDataWidth,
     .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth"},
    {.key = Reg::OutputFormatDynamicShiftShiftValue,
     .path = "Device1_Process0_OutputFormat_DynamicShift_Shift_Value"},
    {.key = Reg::CameraSimulatorSizeImageWidth, .path = "Device1_Process0_CameraSimulator_Size_ImageWidth"},
    {.key = Reg::CameraSimulatorLineGapNumber, .path = "Device1_Process0_CameraSimulator_LineGap_Number"},
    {.key = Reg::CameraSimulatorSizeImageHeight, .path = "Device1_Process0_CameraSimulator_Size_ImageHeight"},
    {.key = Reg::CameraSimulatorFrameGapNumber, .path = "Device1_Process0_CameraSimulator_FrameGap_Number"},
    {.key = Reg::CameraSimulatorPixelFrequencyActivePixelNumber,
     .path = "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number"},
    {.key = Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth,
     .path = "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"},
    {.key = Reg::LookupTableRLUTcontent, .path = "Device1_Process0_LookupTable_R_LUTcontent"},
    {.key = Reg::LookupTableGLUTcontent, .path = "Device1_Process0_LookupTable_G_LUTcontent"},
    {.key = Reg::LookupTableBLUTcontent, .path = "Device1_Process0_LookupTable_B_LUTcontent"},
};

// Applet properties, board and link status, output format, simulator controls, image selector,
// white balance and the lookup-table switch (23 to 59).
constexpr RegisterRow kPropertiesToLutSwitch[] = {
    {.key = Reg::AppletPropertiesAppletUid, .path = "Device1_Process0_AppletProperties_AppletUid"},
    {.key = Reg::AppletPropertiesBuildTime, .path = "Device1_Process0_AppletProperties_BuildTime"},
    {.key = Reg::BoardStatusFpgaTemperature, .path = "Device1_Process0_BoardStatus_FpgaTemperature"},
    {.key = Reg::BoardStatusFpgaVccInt, .path = "Device1_Process0_BoardStatus_FpgaVccInt"},
    {.key = Reg::BoardStatusFpgaVccAux, .path = "Device1_Process0_BoardStatus_FpgaVccAux"},
    {.key = Reg::BoardStatusFpgaVccBram, .path = "Device1_Process0_BoardStatus_FpgaVccBram"},
    {.key = Reg::BoardStatusPcieCurrentLinkWidth,
     .path = "Device1_Process0_BoardStatus_PcieCurrentLinkWidth"},
    {.key = Reg::BoardStatusPcieCurrentLinkSpeed,
     .path = "Device1_Process0_BoardStatus_PcieCurrentLinkSpeed"},
    {.key = Reg::BoardStatusPcieLinkGen2Capable, .path = "Device1_Process0_BoardStatus_PcieLinkGen2Capable"},
    {.key = Reg::BoardStatusPcieLinkPartnerGen2Capable,
     .path = "Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable"},
    {.key = Reg::BoardStatusPcieTrainedPayloadSize,
     .path = "Device1_Process0_BoardStatus_PcieTrainedPayloadSize"},
    {.key = Reg::BoardStatusExtensionConnectorPresent,
     .path = "Device1_Process0_BoardStatus_ExtensionConnectorPresent"},
    {.key = Reg::BoardStatusAlternativeBoardDetection,
     .path = "Device1_Process0_BoardStatus_AlternativeBoardDetection"},
    {.key = Reg::BoardStatusFpgaDNA, .path = "Device1_Process0_BoardStatus_FpgaDNA"},
    {.key = Reg::CameraCameraTxTriggerPacketMode,
     .path = "Device1_Process0_Camera_Camera_TxTriggerPacketMode"},
    {.key = Reg::BufferLinkPixelSpaceParallelism,
     .path = "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism"},
    {.key = Reg::OverflowOverflowOccurred, .path = "Device1_Process0_Overflow_OverflowOccurred"},
    {.key = Reg::BufferDRAMDRAMA0FillLevel, .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_FillLevel"},
    {.key = Reg::BufferDRAMDRAMA1FillLevel, .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_1_FillLevel"},
    {.key = Reg::BufferDRAMDRAMA2FillLevel, .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel"},
    {.key = Reg::BufferDRAMDRAMA3FillLevel, .path = "Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel"},
    {.key = Reg::OutputFormatFGFORMATSelectSource,
     .path = "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource"},
    {.key = Reg::CameraSimulatorEnableSelectSource,
     .path = "Device1_Process0_CameraSimulator_Enable_SelectSource"},
    {.key = Reg::CameraSimulatorEnableXEnableValue,
     .path = "Device1_Process0_CameraSimulator_EnableX_Enable_Value"},
    {.key = Reg::CameraSimulatorYDivisor, .path = "Device1_Process0_CameraSimulator_Y_Divisor"},
    {.key = Reg::CameraSimulatorOffsetValue, .path = "Device1_Process0_CameraSimulator_Offset_Value"},
    {.key = Reg::CameraSimulatorFrameDivisor, .path = "Device1_Process0_CameraSimulator_Frame_Divisor"},
    {.key = Reg::CameraSimulatorControlPixelClockMode,
     .path = "Device1_Process0_CameraSimulator_ControlPixelClock_Mode"},
    {.key = Reg::CameraSimulatorPixelFrequencyRepeatPatDivisor,
     .path = "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor"},
    {.key = Reg::CameraSimulatorTriggerValveFreeRunSelect,
     .path = "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select"},
    {.key = Reg::CameraSimulatorTriggerValveTriggerValveMode,
     .path = "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode"},
    {.key = Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
     .path = "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"},
    {.key = Reg::ImageSelectorFGIMGSELECTPHASENumber,
     .path = "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number"},
    {.key = Reg::WhiteBalanceWhiteRedCoefficient,
     .path = "Device1_Process0_WhiteBalance_White_RedCoefficient"},
    {.key = Reg::WhiteBalanceWhiteBlueCoefficient,
     .path = "Device1_Process0_WhiteBalance_White_BlueCoefficient"},
    {.key = Reg::WhiteBalanceWhiteGreenCoefficient,
     .path = "Device1_Process0_WhiteBalance_White_GreenCoefficient"},
    {.key = Reg::LookupTableEnableLUTValue, .path = "Device1_Process0_LookupTable_EnableLUT_Value"},
};

static_assert(std::size(kBufferToLookupTables) + linescan::kImageHeightRegisterCount +
                  std::size(kPropertiesToLutSwitch) + linescan::kTriggerRegisterCount ==
              kRegisterCount);

}  // namespace

// Resolution order: the applet's own runs with the line-scan block's two runs between them (the
// image height at 20 to 22, the trigger and I/O block at 60 to 133).
std::span<const RegisterRow> registerRows() {
    static const auto rows = joinRuns<RegisterRow, kRegisterCount>({
        kBufferToLookupTables,
        linescan::lineScanImageHeightRegisters,
        kPropertiesToLutSwitch,
        linescan::lineScanTriggerRegisters,
    });
    return rows;
}

}  // namespace korv::trikromscan
