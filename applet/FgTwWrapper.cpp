#include "applet/FgTwWrapper.h"

#include <cstring>

#include "applet/AppletLogging.h"
#include "applet/ConfigFlows.h"
#include "applet/DesignRuntime.h"
#include "applet/ErrorCodes.h"

namespace korv::applet {
namespace {

constexpr int kMaxEvents = 64;

}  // namespace

FgTwWrapper::FgTwWrapper(int portCount) : runtimeBinding(std::make_unique<RuntimeBinding>(portCount)) {}

FgTwWrapper::~FgTwWrapper() = default;

korv::tools::logging::Logger* FgTwWrapper::getLogger() {
    if (logger == nullptr) {
        logger = fetchLogger("korv.wrapper.FgTwWrapper");
    }
    return logger;
}

int FgTwWrapper::saveConfig(RuntimeHandle /*runtime*/, const char* fileName) {
    return saveConfigFile(*this, fileName);
}

int FgTwWrapper::loadConfig(RuntimeHandle /*runtime*/, const char* fileName) {
    return loadConfigFile(*this, fileName);
}

int FgTwWrapper::getParameterInfoXML(FgTwWrapper** /*cell*/, int port, char* buffer, std::uint64_t* size) {
    return writeParameterInfoXml(*this, port, buffer, size);
}

void* FgTwWrapper::allocShading(int, int, int) {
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
    if (name == nullptr) {
        return 0;
    }
    for (int i = 0; i < kMaxEvents; ++i) {
        const char* eventName = designEventName(binding().getDesignHandle(), i);
        if (eventName != nullptr && std::strcmp(eventName, name) == 0) {
            return std::uint64_t{1} << i;
        }
    }
    return 0;
}

const char* FgTwWrapper::getEventName(std::uint64_t mask) {
    for (int i = 0; i < kMaxEvents; ++i) {
        if (mask == (std::uint64_t{1} << i)) {
            return designEventName(binding().getDesignHandle(), i);
        }
    }
    return nullptr;
}

}  // namespace korv::applet
