/*
 * Assembles trikromscan's AppletProfile from these parts: the parameter, register, enum and event
 * tables, the register sets the handlers cover, and the geometry, camera-simulator, lookup-table,
 * debug, status, tree and persistence profiles. It also holds the shared functions that set up
 * parameter info, read design info and apply, load and save settings. profile() builds this object
 * on its first call and returns the same object afterwards.
 */
#include "generated/common/camsim/CameraSimulatorProfile.h"
#include "generated/common/debug/DebugProfile.h"
#include "generated/common/designinfo/DesignReadOut.h"
#include "generated/common/persist/PersistProfile.h"
#include "generated/common/persist/Persistence.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/common/tree/TreeHook.h"
#include "generated/linescan/LineScanFamilies.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/trikromscan/EnumTables.h"
#include "generated/trikromscan/Tables.h"
#include "generated/trikromscan/TreeTable.h"

namespace korv::trikromscan {

namespace {

// The registers of the colour processing: white balance and the lookup-table switch.
constexpr Reg kColourHandlerRegisters[] = {
    Reg::WhiteBalanceWhiteRedCoefficient,
    Reg::WhiteBalanceWhiteBlueCoefficient,
    Reg::WhiteBalanceWhiteGreenCoefficient,
    Reg::LookupTableEnableLUTValue,
};

// Registers grouped per handler, one span each; the colour group adds the white-balance
// coefficients and the lookup-table switch to the shared line-scan, RGB table and status groups.
const std::span<const Reg> kHandlerRegisterSets[] = {
    linescan::kLineScanPlainHandlerRegisters,
    linescan::kLineScanGeometryHandlerRegisters,
    kColourHandlerRegisters,
    engine::kRgbLutRegisters,
    engine::kAreaStatusRegisters,
    linescan::kLineScanRegisterKeys,
};

const PersistProfile kPersist{};

}  // namespace

const AppletProfile& profile() {
    // A function-local static, so it is built on first use, after the table objects of other files
    // exist, and its construction is thread-safe under C++11 and later.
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
