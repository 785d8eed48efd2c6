#include "generated/common/areatrigger/AreaEvents.h"
#include "generated/common/areatrigger/AreaTriggerProfile.h"
#include "generated/common/areatrigger/AreaTriggerRegisters.h"
#include "generated/common/areatrigger/AreaDesignReadOut.h"
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugProfile.h"
#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/trikromframe/EnumTables.h"
#include "generated/trikromframe/PersistTable.h"
#include "generated/trikromframe/Tables.h"
#include "generated/trikromframe/TreeTable.h"

namespace korv::trikromframe {

namespace {

// A 16-bit x range with a 4-pixel ROI step, RGB formats and no Bayer phase; the buffer group is
// written in the order that the previous value of the parameter being set chooses.
constexpr GeometryProfile kGeometry{
    .xLimit = 0x10000,
    .yLimit = 0xffff,
    .sensorWidthLimit = 0x10000,
    .sensorWidthLimitXMirrored = 0x4000,
    .sensorWidthMin = 8,
    .sensorHeightMin = 1,
    .widthMin = 8,
    .heightMin = 1,
    .xStep = 4,
    .pixelClass = 4,
    .hasBayerPhase = false,
    .processingBits = 16,
    .writeOrder = geometry::WriteOrderRule::PreviousValueOfSetParameter,
};

// Three colour tables of 16384 entries, 14 bits in and 16 out, behind the design's switch.
constexpr LutProfile kLut{.inBits = 14, .outBits = 16, .channels = kRgbLutChannels, .hasSwitch = true};

constexpr Reg kLutRegisters[] = {
    Reg::LookupTableRLUTcontent,
    Reg::LookupTableGLUTcontent,
    Reg::LookupTableBLUTcontent,
    Reg::LookupTableEnableLUTValue,
};

// Registers the plain handlers use by key, beside the rows' own `reg` fields.
constexpr Reg kPlainHandlerRegisters[] = {
    Reg::ImageSelectorFGIMGSELECTPERIODDivisor,
    Reg::ImageSelectorFGIMGSELECTPHASENumber,
};

const std::span<const Reg> kHandlerRegisterSets[] = {
    kPlainHandlerRegisters, kGeometryRegisters,   areatrigger::kAreaTriggerRegisterKeys,
    kLutRegisters,          kAreaStatusRegisters,
};

// The shared read-out starts the camera simulator; the design has nothing else to start.
constexpr AreaTriggerProfile kAreaTrigger{.clock = areatrigger::kTriggerClock125MHz};

const AppletProfile appletProfile{
    .appletName = "trikromframe",
    .params = paramRows,
    .registers = registerRows,
    .enumTables = enumTables,
    .events = areatrigger::kAreaEventRows,
    .handlerRegisters = kHandlerRegisterSets,
    .areaTrigger = &kAreaTrigger,
    .geometry = &kGeometry,
    .cameraSimulator = &kCameraSimulator125MHz,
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

}  // namespace korv::trikromframe
