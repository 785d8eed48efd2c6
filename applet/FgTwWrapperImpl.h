#pragma once

// The applet class: the part every applet shares (construction, identity, typed access and its id
// routing, lookups, handed-out strings). What differs per applet lives in its ParameterLayer.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "applet/FgTwWrapper.h"
#include "applet/SettingsDictionary.h"
#include "generated/common/frame/AppletDefinition.h"
#include "platform/templates/Locks.h"

namespace korv::applet {

class AppletInstance;
class ParameterLayer;

class FgTwWrapperImpl final : public FgTwWrapper {
public:
    FgTwWrapperImpl(const AppletDefinition& definition, int portCount);
    ~FgTwWrapperImpl() override;

    korv::tools::logging::Logger* getLogger() override;
    bool loadParameters(Fg_ConfigFileParser& parser) override;
    void saveParameters(Fg_ConfigFileParser& parser) override;
    int getParameterInfoXML(FgTwWrapper** cell, int port, char* buffer, std::uint64_t* size) override;
    int processChannelToDma(int channel) override;
    int mapDmaToFormat(int dma) override;
    int setDmaAlignment(int dma, int alignment) override;
    int getDmaAlignment(int dma) override;
    void initParameterInfo() override;
    int setParameterWithType(int id, const void* value, unsigned int dma, int type) override;
    int getParameterWithType(int id, void* value, unsigned int dma, int type) override;
    int freeParameterStringWithType(int id, const char* text, unsigned int dma, int type) override;
    int getParameterIdByName(const char* name) override;
    const char* getParameterName(int index) override;
    int getParameterId(int index) override;
    int getNrOfParameter() override;
    std::uint64_t getEventMask(const char* name) override;
    const char* getEventName(std::uint64_t mask) override;
    const char* getVendorName() override;
    const char* getAppletName() override;
    const char* getAppletVersion() override;
    int getLoadAppletId() override;

    // For the parameter layer.
    const AppletDefinition& definition() const { return appletDef; }
    ParameterLayer& parameterLayer() { return *layer; }
    SettingsDictionary& settings() { return settingsDictionary; }
    const std::string& settingsSection() const { return section; }
    // Writes "thread-id=<id>|<text>" to the instance's logger when it passes the level.
    void log(int level, std::string_view text);
    // Copies a text for the host (type 22 reads); the copy stays the instance's until handed back.
    char* handOutString(std::string_view text);
    // Process of a DMA port; throws -2070 for a port without one.
    int lookupProcessOfPort(unsigned int port) const;

private:
    // A typed read or write: a null value is refused, else the route runs under the instance lock; the
    // result becomes the last error.
    template <typename Route>
    int typedAccess(const void* value, Route route);
    int routeSet(int id, const void* value, unsigned int dma, int type);
    int routeGet(int id, void* value, unsigned int dma, int type);
    void readSettingsFile();

    const AppletDefinition& appletDef;
    korv::tools::logging::Logger* logger = nullptr;
    std::unique_ptr<korv::templates::platform::CriticalSection> instanceLock;
    // Guards handedOutStrings: a typed read adds to it under the instance lock, the host hands texts
    // back without that lock.
    mutable korv::templates::platform::RecursiveMutex handedOutLock;
    SettingsDictionary settingsDictionary;
    std::string section;
    std::set<char*> handedOutStrings;
    std::unique_ptr<AppletInstance> layerView;  // what the layer reaches of this instance; outlives it
    std::unique_ptr<ParameterLayer> layer;
};

}  // namespace korv::applet
