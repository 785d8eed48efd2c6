#include "generated/common/areatrigger/AreaDesignReadOut.h"
#include "generated/common/areatrigger/AreaEvents.h"
#include "generated/common/areatrigger/AreaTriggerProfile.h"
#include "generated/common/areatrigger/AreaTriggerRegisters.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugProfile.h"
#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/monokromframe/EnumTables.h"
#include "generated/monokromframe/PersistTable.h"
#include "generated/monokromframe/Tables.h"
#include "generated/monokromframe/TreeTable.h"

namespace korv::monokromframe {

namespace {

// A 16-bit x range with a 4-pixel ROI step, Mono formats and no Bayer phase; mirrored in x the sensor
// may be 0xc000 wide. The buffer group is written in the order that the previous value of the
// parameter being set chooses.
constexpr GeometryProfile kGeometry{
    .xLimit = 0x10000,
    .yLimit = 0xffff,
    .sensorWidthLimit = 0x10000,
    .sensorWidthLimitXMirrored = 0xc000,
    .sensorWidthMin = 4,
    .sensorHeightMin = 1,
    .widthMin = 4,
    .heightMin = 1,
    .xStep = 4,
    .pixelClass = 1,
    .hasBayerPhase = false,
    .processingBits = 16,
    .writeOrder = geometry::WriteOrderRule::PreviousValueOfSetParameter,
};

// One gray table of 65536 entries, 16 bits in and out, without a switch.
constexpr LutProfile kLut{.inBits = 16, .outBits = 16, .channels = kGrayLutChannels};

// Registers the plain handlers use by key, beside the rows' own `reg` fields.
constexpr Reg kPlainHandlerRegisters[] = {
    Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
    Reg::ImageSelectorFGIMGSELECTPHASENumber,
};

const std::span<const Reg> kHandlerRegisterSets[] = {
    kPlainHandlerRegisters, kGeometryRegisters,   areatrigger::kAreaTriggerRegisterKeys,
    kGrayLutRegisters,      kAreaStatusRegisters,
};

// The shared read-out starts the camera simulator; the design has no Bayer phase to start.
constexpr AreaTriggerProfile kAreaTrigger{.clock = areatrigger::kTriggerClock160MHz};

const AppletProfile appletProfile{
    .appletName = "monokromframe",
    .params = paramRows,
    .registers = registerRows,
    .enumTables = enumTables,
    .events = areatrigger::kAreaEventRows,
    .handlerRegisters = kHandlerRegisterSets,
    .areaTrigger = &kAreaTrigger,
    .geometry = &kGeometry,
    .cameraSimulator = &kCameraSimulator160MHz,
    .lut = &kLut,
    .debug = &kProcessZeroDebugProfile,
    .status = &kAreaStatusProfile,
    .tree = &treeProfile,
    // `.info` stays empty: Info answers through the applet definition and needs no instance.
    .persist = &persistProfile,
    .initParameterInfo = korv::engine::initParameterInfo,
    .readDesignInfo = areatrigger::readDesignInfo,
    .applyDefaults = persist::applyDefaults,
    .loadParameters = persist::loadParameters,
    .saveParameters = persist::saveParameters,
};

}  // namespace

const AppletProfile& profile() {
    return appletProfile;
}

}  // namespace korv::monokromframe
