#pragma once

// The seam between the applet frame (applet/) and one applet's parameter layer. The frame owns one
// layer per instance and calls it for everything that differs per applet: the start-up build steps,
// the SET and GET dispatch, the catalogue lookups and the configuration-file keys. The layer reaches
// the instance (runtime binding, settings, logger, handed-out strings, parameter nodes) through
// AppletInstance.

#include <cstdint>
#include <optional>
#include <string_view>

class Fg_ConfigFileParser;

namespace korv::applet {

class ParameterLayer {
public:
    virtual ~ParameterLayer() = default;

    // Start-up build steps, called by Std_entry in this order once the runtime handle exists. None
    // reports a result; each handles its own failures (logging them) and the start goes on.
    virtual void buildCatalogues() = 0;
    virtual void resolveDesignParameterIds() = 0;
    virtual void initParameterInfo() = 0;
    virtual void readDesignInfo() = 0;
    virtual void applyDefaults() = 0;  // skipped when bit 0 of the start flags is set

    // SET and GET dispatch for every id below the direct-access ranges. Called under the instance
    // lock; a failure is thrown as an int code, which becomes the call's result and last error.
    virtual void setParameter(int id, const void* value, unsigned int dma, int type) = 0;
    virtual void getParameter(int id, void* value, unsigned int dma, int type) = 0;
    // Process of a DMA port; a port without one throws -2070.
    virtual int lookupProcessOfPort(unsigned int port) const = 0;

    // Catalogue. The frame turns a miss into -2070, null or 0 and keeps the last error.
    virtual std::optional<int> parameterIdByName(std::string_view name) const = 0;  // exact, case matters
    virtual const char* parameterNameAt(int index) const = 0;                       // null when none
    virtual int parameterCount() const = 0;
    virtual std::optional<std::uint64_t> eventMaskByName(std::string_view name) const = 0;
    virtual const char* eventNameByMask(std::uint64_t mask) const = 0;  // null when none

    // Configuration-file keys of port 0, in the applet's order.
    virtual bool loadParameters(Fg_ConfigFileParser& parser) = 0;
    virtual void saveParameters(Fg_ConfigFileParser& parser) = 0;
};

}  // namespace korv::applet
