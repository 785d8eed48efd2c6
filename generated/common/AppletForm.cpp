/*
 * Assembles an applet's form from its tables, tree profile, design and family. The profile holds
 * the addresses of the tables' geometry, camera simulator and LUT parts, of the tree, and of the
 * shared debug and status profiles, so the tables and tree must outlive the form. The handler key
 * list joins the family's trigger registers with the registers of the shared handler families that
 * the tables enable.
 */
#include "generated/common/AppletForm.h"

#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/camsim/CameraSimulatorHandlers.h"
#include "generated/common/debug/DebugProfile.h"
#include "generated/common/geometry/GeometryProfile.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/status/StatusProfile.h"
#include "generated/common/tree/TreeHook.h"

namespace korv::engine {

namespace {

// The keys the shared handler families use by key, as far as the applet's profiles include them.
std::vector<Reg> handlerRegisters(const AppletTables& tables, std::span<const Reg> triggerRegisters) {
    // The keys go in this order: triggers, image selector, area status, geometry, Bayer phase, LUT
    // channels, then the LUT switch.
    std::vector<Reg> keys(triggerRegisters.begin(), triggerRegisters.end());
    keys.insert(keys.end(), std::begin(kImageSelectorRegisters), std::end(kImageSelectorRegisters));
    keys.insert(keys.end(), std::begin(kAreaStatusRegisters), std::end(kAreaStatusRegisters));
    for (Reg key : kGeometryRegisters) {
        // Every geometry key is kept except BufferYOffset, which is kept only when the geometry
        // has it.
        if (key != Reg::BufferYOffset || tables.geometry.hasBufferYOffset) keys.push_back(key);
    }
    if (tables.geometry.hasBayerPhase) {
        keys.insert(keys.end(), std::begin(kBayerPhaseRegisters), std::end(kBayerPhaseRegisters));
    }
    // Each LUT channel adds its own register, so a table with three channels adds three keys.
    for (const LutChannel& channel : tables.lut.channels) keys.push_back(channel.reg);
    if (tables.lut.hasSwitch) keys.push_back(kLutSwitchRegister);
    return keys;
}

}  // namespace

AppletForm assembleApplet(const AppletTables& tables, const TreeProfile& tree, const AppletDesign& design,
                          const AppletFamily& family) {
    // The info rows are built from both the design's info and the family's info.
    return AppletForm{
        .profile =
            {
                .appletName = design.info.appletName,
                .params = tables.lists.params,
                .registers = tables.lists.registers,
                .enumTables = tables.lists.enumTables,
                .events = family.events,
                .handlerRegisters = handlerRegisters(tables, family.triggerRegisters),
                .areaTrigger = family.areaTrigger,
                .geometry = &tables.geometry,
                .cameraSimulator = &tables.cameraSimulator,
                .lut = &tables.lut,
                .debug = &kProcessZeroDebugProfile,
                .status = &kAreaStatusProfile,
                .tree = &tree,
                .initParameterInfo = initParameterInfo,
                .readDesignInfo = family.readDesignInfo,
                .updateLimits = camsim::updateCameraSimulatorLimits,
                .loadGroups = family.loadGroups,
            },
        .design = design,
        .infoRows = appletInfoRows(design.info, family.info),
        .settingsCaseSensitive = family.settingsCaseSensitive,
    };
}

}  // namespace korv::engine
