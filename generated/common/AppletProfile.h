#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "generated/common/EnumEntry.h"
#include "generated/common/LoadGroup.h"
#include "generated/common/ParamRow.h"
#include "generated/common/RegisterKeys.h"
#include "generated/common/RegisterRow.h"

namespace korv::engine {

// A design event and the SDK name it is published under.
struct EventRow {
    const char* designPath;
    const char* sdkName;
};

// Profiles of the handler families; each family defines its struct in its own folder.
struct AreaTriggerProfile;
struct LineTriggerProfile;
struct GeometryProfile;
struct CameraSimulatorProfile;
struct LutProfile;
struct DebugProfile;
struct StatusProfile;
struct TreeProfile;

// Everything that differs between applets, as constant tables. An applet is one instance of this.
struct AppletProfile {
    const char* appletName;                  // fixed name: logger, ".hap", "Typ", Info
    std::span<const ParamRow> params;        // catalogue order; rows with catalogued=false last
    std::span<const RegisterRow> registers;  // resolution order
    std::span<const EnumTable> enumTables;   // every enumeration table of the applet
    std::span<const EventRow> events;        // design event paths in catalogue order
    // Every key its custom handlers use beside the rows' own (tests check each is listed).
    std::vector<Reg> handlerRegisters;
    const AreaTriggerProfile* areaTrigger = nullptr;  // area-scan applets
    const LineTriggerProfile* lineTrigger = nullptr;  // line-scan applets, instead of the area trigger
    const GeometryProfile* geometry = nullptr;
    const CameraSimulatorProfile* cameraSimulator = nullptr;
    const LutProfile* lut = nullptr;
    const DebugProfile* debug = nullptr;
    const StatusProfile* status = nullptr;
    const TreeProfile* tree = nullptr;

    // Start-up steps that each family supplies; null does nothing.
    void (*initParameterInfo)(ParameterEngine& engine) = nullptr;
    void (*readDesignInfo)(ParameterEngine& engine) = nullptr;
    // Limits of the description tree that follow the state as a whole rather than one setter's
    // value, updated once the start's defaults or a load have set it; null does nothing.
    void (*updateLimits)(ParameterEngine& engine) = nullptr;
    // The rows a load checks against one another before any setter runs.
    std::span<const LoadGroup> loadGroups{};
};

}  // namespace korv::engine
