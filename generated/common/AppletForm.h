#pragma once

#include <array>
#include <span>

#include "designs/EmbeddedFile.h"
#include "generated/common/AppletProfile.h"
#include "generated/common/info/AppletInfoRows.h"

// An applet as one form: its tables, its design and its Info answers. Its family (area or line scan)
// adds the steps that family shares, and the plug-in entry reads the rest from here.
namespace korv::engine {

// The lists of one applet, as its Tables.h joins them: parameters, design registers, enumerations.
struct AppletLists {
    std::span<const ParamRow> params;
    std::span<const RegisterRow> registers;
    std::span<const EnumTable> enumTables;
};

// The lists of one applet and the family profiles they run with.
struct AppletTables {
    AppletLists lists;
    const GeometryProfile& geometry;
    const LutProfile& lut;
    const CameraSimulatorProfile& cameraSimulator;
};

// The design an applet carries, and what its Info states of it (`info` lives as long as the applet;
// its name is the fixed name of logger, ".hap", "Typ", Info and the XML model).
struct AppletDesign {
    const AppletInfoValues& info;
    designs::EmbeddedFile (*icon)();
    designs::EmbeddedFile (*image)();
};

// What a family of applets shares beyond the engine's start-up and configuration steps.
struct AppletFamily {
    std::span<const EventRow> events;
    void (*readDesignInfo)(ParameterEngine& engine);
    // Area-scan applets keep the settings-file keys case-sensitive; line-scan applets compare without case.
    bool settingsCaseSensitive;
    const InfoFamily& info;
    // The keys the family's trigger handlers use, beside those of the shared families.
    std::span<const Reg> triggerRegisters;
    const AreaTriggerProfile* areaTrigger = nullptr;
    // The rows a load checks against one another, the camera simulator's among them.
    std::span<const LoadGroup> loadGroups{};
};

struct AppletForm {
    AppletProfile profile;
    AppletDesign design;
    std::array<InfoRow, kInfoRowCount> infoRows;
    bool settingsCaseSensitive;
};

// The applet's profile: its tables, its family's steps, and the start-up steps, configuration walkers,
// debug modules and status registers that every applet here shares.
AppletForm assembleApplet(const AppletTables& tables, const TreeProfile& tree, const AppletDesign& design,
                          const AppletFamily& family);

}  // namespace korv::engine
