#pragma once

// Everything the applet frame (applet/) needs to know about one applet. Each applet library defines
// appletDefinition() exactly once (in its generated sources); the frame's exports read it.

#include <cstdint>
#include <memory>
#include <span>

namespace korv::applet {

class AppletInstance;
class ParameterLayer;

struct AppletIdentity {
    const char* fixedName;   // logger, ".hap" file, HAP name, "Typ" key, XML model name
    const char* vendorName;  // getVendorName
    const char* version;     // getAppletVersion
    int loadAppletId;        // getLoadAppletId
    int boardCode;           // passed to the design runtime when the design comes from a file
};

struct DesignImage {
    const void* data;
    std::uint64_t size;
};

struct AppletDefinition {
    AppletIdentity identity;
    // Area-scan applets keep the settings-file keys case-sensitive; line-scan applets compare without case.
    bool settingsCaseSensitive;
    // The design image carried in the library.
    DesignImage (*designImage)();
    // Creates the parameter layer of a new instance; its constructor sets every shadow value to its start
    // value. Called while the instance is constructed, before the runtime library is bound.
    std::unique_ptr<ParameterLayer> (*createParameterLayer)(AppletInstance& instance);
    // SDK ids whose texts the runtime library hands out: they are freed through it.
    std::span<const std::int32_t> runtimeTextIds;
    // Body of the Info export, given the board and design handles of the process's last successful
    // start (null before one); null answers every query with -2130.
    int (*info)(void* startedBoard, void* startedDesign, int query, int index, unsigned int flag, void* value,
                void* data);
};

// Defined once per applet library.
const AppletDefinition& appletDefinition();

}  // namespace korv::applet
