/*
 * Default behaviour shared by every instance. Configuration save and load pass a stack adapter to
 * the paraminfo flows, the XML description is built from the binding's parameter tree, all shading
 * operations report kErrUnsupported, and events are found by scanning the design runtime's event
 * descriptors at indexes 0 to 63, where index i stands for mask bit i.
 */
#include "applet/FgTwWrapper.h"

#include <cstring>

#include "applet/AppletLogging.h"
#include "applet/DesignRuntime.h"
#include "base/ErrorCodes.h"
#include "paraminfo/ConfigFlows.h"
#include "paraminfo/ParameterInfoBuilderXML.h"

namespace korv::applet {
namespace {

constexpr int kMaxEvents = 64;

// Lets the file flows (paraminfo/ConfigFlows.h), which write and check the header, reach the
// instance's identity, parameters, log and last error.
class InstanceConfigAccess final : public AppletConfigAccess {
public:
    // Holds a reference to the instance and is created anew for each save or load.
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

// The binding is created here and never reset, so binding() can dereference it for the instance's
// whole life.
FgTwWrapper::FgTwWrapper(int portCount) : runtimeBinding(std::make_unique<RuntimeBinding>(portCount)) {}

FgTwWrapper::~FgTwWrapper() = default;

korv::tools::logging::Logger* FgTwWrapper::getLogger() {
    // The logger is fetched on first use and cached; later calls return the same pointer.
    if (logger == nullptr) {
        logger = fetchLogger("korv.wrapper.FgTwWrapper");
    }
    return logger;
}

int FgTwWrapper::saveConfig(RuntimeHandle /*runtime*/, const char* fileName) {
    InstanceConfigAccess access(*this);
    return korv::paraminfo::saveConfig(access, fileName);
}

int FgTwWrapper::loadConfig(RuntimeHandle /*runtime*/, const char* fileName) {
    InstanceConfigAccess access(*this);
    return korv::paraminfo::loadConfig(access, fileName);
}

// The result code is stored as the last error and also returned.
int FgTwWrapper::getParameterInfoXML(FgTwWrapper** /*cell*/, int port, char* buffer, std::uint64_t* size) {
    const int result = korv::paraminfo::getParameterInfoXML(binding().getParameterTree(), getAppletName(),
                                                            port, buffer, size);
    return binding().setLastError(result);
}

void* FgTwWrapper::allocShading(int, int, int) {
    // Returning null makes the Fg_AllocShading export store kErrShadingAllocFailed.
    return nullptr;
}
int FgTwWrapper::freeShading(void*) {
    return kErrUnsupported;
}
int FgTwWrapper::shadSetSubValueLine(void*, int, int, float) {
    return kErrUnsupported;
}
int FgTwWrapper::shadSetMultValueLine(void*, int, int, float) {
    return kErrUnsupported;
}
int FgTwWrapper::shadSetFixedPatternNoiseLine(void*, int, int, int) {
    return kErrUnsupported;
}
int FgTwWrapper::shadGetMaxLine(void*) {
    return kErrUnsupported;
}
int FgTwWrapper::shadGetAccess(void*) {
    return kErrUnsupported;
}
int FgTwWrapper::shadFreeAccess(void*) {
    return kErrUnsupported;
}
int FgTwWrapper::shadWriteActLine(void*, int) {
    return kErrUnsupported;
}

std::uint64_t FgTwWrapper::getEventMask(const char* name) {
    // This lookup stores no last error, unlike the override in FgTwWrapperImpl; null answers 0
    // before any descriptor is read.
    if (name == nullptr) {
        return 0;
    }
    for (int i = 0; i < kMaxEvents; ++i) {
        const char* eventName = designEventName(binding().getDesignHandle(), i);
        if (eventName != nullptr && std::strcmp(eventName, name) == 0) {
            // The first matching index wins; example: a name found at index 3 gives 1 << 3 = 0x8.
            return std::uint64_t{1} << i;
        }
    }
    // 0 also means the name was not among the first 64 events.
    return 0;
}

const char* FgTwWrapper::getEventName(std::uint64_t mask) {
    for (int i = 0; i < kMaxEvents; ++i) {
        // Only masks with exactly one bit set can match: 0x8 gives the name at index 3, while 0 or
        // 0x3 fall through to null.
        if (mask == (std::uint64_t{1} << i)) {
            return designEventName(binding().getDesignHandle(), i);
        }
    }
    return nullptr;
}

}  // namespace korv::applet
