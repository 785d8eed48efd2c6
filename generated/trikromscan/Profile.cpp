#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugProfile.h"
#include "generated/common/designinfo/DesignReadOut.h"
#include "generated/common/persist/PersistProfile.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/linescan/ImageTrigger.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/trikromscan/EnumTables.h"
#include "generated/trikromscan/Tables.h"
#include "generated/trikromscan/TreeTable.h"

namespace korv::trikromscan {

void writeImageTriggerOfGeometry(engine::ParameterEngine& engine) {
    linescan::writeImageTriggerRegisters(engine, engine.shadow(sdk::FG_YOFFSET).i,
                                         engine.shadow(sdk::FG_HEIGHT).i,
                                         engine.shadow(sdk::FG_IMGTRIGGERMODE).i);
}

namespace {

// Registers the plain rows and the handlers use by key, one set per family. The buffer group has no
// y-offset register here.
constexpr Reg kPlainHandlerRegisters[] = {
    Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
    Reg::ImageSelectorFGIMGSELECTPHASENumber,
    Reg::CameraCameraTxTriggerPacketMode,
    Reg::WhiteBalanceWhiteRedCoefficient,
    Reg::WhiteBalanceWhiteBlueCoefficient,
    Reg::WhiteBalanceWhiteGreenCoefficient,
    Reg::LookupTableEnableLUTValue,
};

constexpr Reg kGeometryHandlerRegisters[] = {
    Reg::BufferSensorWidth,
    Reg::BufferSensorHeight,
    Reg::BufferXMirror,
    Reg::BufferYMirror,
    Reg::BufferPixelFormat,
    Reg::BufferXLength,
    Reg::BufferXOffset,
    Reg::BufferYLength,
    Reg::BufferDRAMDRAMA0RamAddressWidth,
    Reg::BufferDRAMDRAMA0RamDataWidth,
    Reg::BufferLinkPixelSpaceParallelism,
    Reg::OutputFormatDynamicShiftShiftValue,
    Reg::OutputFormatFGFORMATSelectSource,
    Reg::CameraSimulatorEnableSelectSource,
    Reg::CameraSimulatorEnableXEnableValue,
    Reg::CameraSimulatorYDivisor,
    Reg::CameraSimulatorOffsetValue,
    Reg::CameraSimulatorFrameDivisor,
    Reg::CameraSimulatorControlPixelClockMode,
    Reg::CameraSimulatorTriggerValveFreeRunSelect,
    Reg::CameraSimulatorTriggerValveTriggerValveMode,
    Reg::CameraSimulatorSizeImageWidth,
    Reg::CameraSimulatorLineGapNumber,
    Reg::CameraSimulatorSizeImageHeight,
    Reg::CameraSimulatorFrameGapNumber,
    Reg::CameraSimulatorPixelFrequencyActivePixelNumber,
    Reg::CameraSimulatorPixelFrequencyRepeatPatDivisor,
    Reg::CameraSimulatorPixelFrequencySequenceLengthImageWidth,
};

const std::span<const Reg> kHandlerRegisterSets[] = {
    kPlainHandlerRegisters,       kGeometryHandlerRegisters,       engine::kRgbLutRegisters,
    engine::kAreaStatusRegisters, linescan::kLineScanRegisterKeys,
};

const PersistProfile kPersist{};

}  // namespace

const AppletProfile& profile() {
    static const AppletProfile appletProfile{
        .appletName = "trikromscan",
        .params = paramRows,
        .registers = registerRows(),
        .enumTables = enumTables,
        .events = eventRows(),
        .handlerRegisters = kHandlerRegisterSets,
        .geometry = &geometryProfile,
        .cameraSimulator = &kCameraSimulator125MHz,
        .lut = &lutProfile,
        .debug = &kProcessZeroDebugProfile,
        .status = &kAreaStatusProfile,
        .tree = &treeProfile,
        .persist = &kPersist,
        .initParameterInfo = korv::engine::initParameterInfo,
        .readDesignInfo = designinfo::readDesignInfo,
        .applyDefaults = persist::applyDefaults,
        .loadParameters = persist::loadParameters,
        .saveParameters = persist::saveParameters,
    };
    return appletProfile;
}

}  // namespace korv::trikromscan
