/*
 * Free-function forms of the instance's configuration save, load and parameter-description
 * operations. Save and load each wrap the instance in a stack adapter that lives only for the call
 * and hand it to the paraminfo flows, which reach identity, parameters, log and last error only
 * through it. The description is built from the binding's parameter tree, and its result is kept
 * as the instance's last error.
 */
#include "applet/ConfigFlows.h"

#include "applet/AppletLogging.h"
#include "applet/FgTwWrapper.h"
#include "paraminfo/ConfigFlows.h"
#include "paraminfo/ParameterInfoBuilderXML.h"

namespace korv::applet {
namespace {

// Lets the file flows reach the instance's identity, parameters and last error.
class InstanceConfigAccess final : public AppletConfigAccess {
public:
    // Holds a reference, not a copy, so it must not outlive the call that creates it.
    explicit InstanceConfigAccess(FgTwWrapper& instance) : instance(instance) {}
    const char* getVendorName() override { return instance.getVendorName(); }
    const char* getAppletName() override { return instance.getAppletName(); }
    const char* getAppletVersion() override { return instance.getAppletVersion(); }
    std::int32_t getLoadAppletId() override { return instance.getLoadAppletId(); }
    void saveParameters(Fg_ConfigFileParser& parser) override { instance.saveParameters(parser); }
    bool loadParameters(Fg_ConfigFileParser& parser) override { return instance.loadParameters(parser); }
    void storeLastError(std::int32_t code) override { instance.binding().setLastError(code); }
    void logLoadFailure(const std::string& text) override { writeLog(instance.getLogger(), 4, text); }

private:
    FgTwWrapper& instance;
};

}  // namespace

int saveConfigFile(FgTwWrapper& instance, const char* fileName) {
    InstanceConfigAccess access(instance);
    return korv::paraminfo::saveConfig(access, fileName);
}

int loadConfigFile(FgTwWrapper& instance, const char* fileName) {
    InstanceConfigAccess access(instance);
    return korv::paraminfo::loadConfig(access, fileName);
}

int writeParameterInfoXml(FgTwWrapper& instance, int port, char* buffer, std::uint64_t* size) {
    const int result = korv::paraminfo::getParameterInfoXML(instance.binding().getParameterTree(),
                                                            instance.getAppletName(), port, buffer, size);
    // The builder's result code is stored as the last error, and what setLastError gives back is
    // returned to the caller.
    return instance.binding().setLastError(result);
}

}  // namespace korv::applet
