/*
 * The concrete instance built from an applet definition. Construction reads the direct-register
 * switch and a settings file beside the module, routes the binding's log output to this instance
 * and creates the generated parameter layer over a FrameInstance view. Typed get and set run under
 * the instance lock, are routed by id range to the runtime, to board registers or to the layer,
 * and each result is stored as the last error. Strings handed to the host stay in a set until the
 * host frees them or the instance is destroyed.
 */
#include "applet/FgTwWrapperImpl.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "applet/AppletLogging.h"
#include "applet/DesignRuntime.h"
#include "applet/FrameInstance.h"
#include "applet/ModulePath.h"
#include "base/ErrorCodes.h"
#include "base/TypedAccess.h"
#include "generated/common/frame/ParameterLayer.h"
#include "platform/os/Os.h"
#include "platform/templates/Guards.h"

namespace korv::applet {
namespace {

using korv::templates::platform::CriticalSectionGuard;
using korv::templates::platform::RecursiveMutexGuard;

constexpr std::size_t kMaxModulePath = 260;
// Registers wider than this move 8 bytes; others move 4.
constexpr int kMaxRegisterBits32 = 32;
constexpr const char* kSettingsFileName = "inspect.conf";

// Anchor whose address names the module that holds the frame's code.
void moduleAnchor() {}

}  // namespace

FgTwWrapperImpl::FgTwWrapperImpl(const AppletDefinition& definition, int portCount)
    : FgTwWrapper(portCount),
      appletDef(definition),
      instanceLock(std::make_unique<korv::templates::platform::CriticalSection>()),
      settingsDictionary(true, false) {
    // Direct register access is decided once per instance from the environment; an unset variable
    // counts as off.
    const auto dra = os::environmentVariable("KORV_ENABLE_DRA");
    setDirectRegisterAccess(dra.has_value() && isTrueSetting(*dra));
    section = "none";
    // Case sensitivity is set before readSettingsFile fills the dictionary.
    settingsDictionary.setCaseSensitive(definition.settingsCaseSensitive);
    readSettingsFile();
    // The sink gets this instance as its context, so the binding's messages reach the instance's
    // own logger; the binding is owned by the instance and ends with it.
    binding().setLogSink(
        [](void* context, int level, const std::string& text) {
            static_cast<FgTwWrapperImpl*>(context)->log(level, text);
        },
        this);
    // The view must exist before the layer is created, since createParameterLayer receives it.
    layerView = std::make_unique<FrameInstance>(*this);
    layer = definition.createParameterLayer(*layerView);
}

FgTwWrapperImpl::~FgTwWrapperImpl() {
    RecursiveMutexGuard guard(handedOutLock);
    for (char* text : handedOutStrings) {
        delete[] text;
    }
    handedOutStrings.clear();
}

void FgTwWrapperImpl::readSettingsFile() {
    // The module's file does not move while it is loaded: its path is asked once per process.
    static const auto path = os::moduleFileName(reinterpret_cast<const void*>(&moduleAnchor));
    if (!path.has_value() || path->size() > kMaxModulePath) {
        return;
    }
    // Example: a module in directory D reads D plus the platform separator plus inspect.conf, and
    // section becomes the name part returned with it; until then section stays none.
    const auto location = splitModulePath(*path);
    if (!location.has_value()) {
        return;
    }
    section = location->name;
    settingsDictionary.loadSettingsFile(
        location->directory + os::preferredPathSeparator() + kSettingsFileName, true, true);
}

korv::tools::logging::Logger* FgTwWrapperImpl::getLogger() {
    if (logger == nullptr) {
        // Example: a fixed name Acq gives the logger korv.wrapper.Acq, so each applet logs under
        // its own name.
        logger = fetchLogger((std::string("korv.wrapper.") + appletDef.identity.fixedName).c_str());
    }
    return logger;
}

void FgTwWrapperImpl::log(int level, std::string_view text) {
    writeLog(getLogger(), level, text);
}

// Configuration keys are read and written under the instance lock, so that a load or save does not
// interleave with typed access from another thread.
bool FgTwWrapperImpl::loadParameters(Fg_ConfigFileParser& parser) {
    CriticalSectionGuard guard(*instanceLock);
    return layer->loadParameters(parser);
}
void FgTwWrapperImpl::saveParameters(Fg_ConfigFileParser& parser) {
    CriticalSectionGuard guard(*instanceLock);
    layer->saveParameters(parser);
}

// Setters change node limits and access in the tree under the instance lock; the description reads
// them, so it is written under the same lock.
int FgTwWrapperImpl::getParameterInfoXML(FgTwWrapper** cell, int port, char* buffer, std::uint64_t* size) {
    CriticalSectionGuard guard(*instanceLock);
    return FgTwWrapper::getParameterInfoXML(cell, port, buffer, size);
}

int FgTwWrapperImpl::processChannelToDma(int) {
    throw std::runtime_error("processChannelToDma() is not implemented.");
}
int FgTwWrapperImpl::mapDmaToFormat(int) {
    throw std::runtime_error("mapDmaToFormat() is not implemented.");
}
int FgTwWrapperImpl::setDmaAlignment(int, int) {
    throw std::runtime_error("setDmaAlignment() is not implemented.");
}
int FgTwWrapperImpl::getDmaAlignment(int) {
    throw std::runtime_error("getDmaAlignment() is not implemented.");
}

void FgTwWrapperImpl::initParameterInfo() {
    layer->initParameterInfo();
}

template <typename Route>
int FgTwWrapperImpl::typedAccess(const void* value, Route route) {
    // A null value is refused before the lock is taken.
    if (value == nullptr) {
        return binding().setLastError(kErrNotExisting);
    }
    int result = kOk;
    {
        CriticalSectionGuard guard(*instanceLock);
        // Only the routing runs under the lock; the last error is stored after it is released.
        result = route();
    }
    return binding().setLastError(result);
}

int FgTwWrapperImpl::setParameterWithType(int id, const void* value, unsigned int dma, int type) {
    return typedAccess(value, [&] { return routeSet(id, value, dma, type); });
}

int FgTwWrapperImpl::getParameterWithType(int id, void* value, unsigned int dma, int type) {
    return typedAccess(value, [&] { return routeGet(id, value, dma, type); });
}

int FgTwWrapperImpl::routeSet(int id, const void* value, unsigned int dma, int type) {
    // Checked first, so an id above both bases goes to the runtime: base plus 5 reaches runtime
    // parameter 5. The comparison is strict, so the base itself falls through to the next check.
    if (id > kDirectDesignParameterIdBase) {
        return binding().runtimeSetParameterWithType(id - kDirectDesignParameterIdBase, value, dma, type);
    }
    // Taken only with direct register access on; otherwise such ids go to the layer.
    if (directRegisterAccess() && id > kDirectRegisterIdBase) {
        const int reg = id - kDirectRegisterIdBase;
        const DesignHandle design = binding().getDesignHandle();
        // A register the design does not know answers kErrNotExisting, and one it marks read-only
        // kErrReadOnly, before the board is touched.
        if (!registerExists(design, reg)) {
            return kErrNotExisting;
        }
        if (!registerWritable(design, reg)) {
            return kErrReadOnly;
        }
        std::uint64_t data = 0;
        // Example: a 48-bit register takes all 8 bytes of value; a 16-bit one takes the first 4,
        // widened with zeros.
        if (registerBitWidth(design, reg) > kMaxRegisterBits32) {
            std::memcpy(&data, value, sizeof(std::uint64_t));
        } else {
            std::uint32_t narrow = 0;
            std::memcpy(&narrow, value, sizeof(narrow));
            data = narrow;
        }
        return writeBoardRegister(binding().getBoardHandle(), static_cast<std::uint32_t>(reg), data);
    }
    // The layer reports failures by throwing an int code, which becomes the result; other
    // exceptions leave through the export's handler.
    try {
        layer->setParameter(id, value, dma, type);
        return kOk;
    } catch (int code) {
        return code;
    }
}

int FgTwWrapperImpl::routeGet(int id, void* value, unsigned int dma, int type) {
    if (id > kDirectDesignParameterIdBase) {
        return binding().runtimeGetParameterWithType(id - kDirectDesignParameterIdBase, value, dma, type);
    }
    if (directRegisterAccess() && id > kDirectRegisterIdBase) {
        const int reg = id - kDirectRegisterIdBase;
        const DesignHandle design = binding().getDesignHandle();
        if (!registerExists(design, reg)) {
            return kErrNotExisting;
        }
        // The read goes into a local 64-bit cell, so a failed read leaves value untouched.
        std::uint64_t cell = 0;
        const int result =
            readBoardRegister(binding().getBoardHandle(), static_cast<std::uint32_t>(reg), &cell);
        if (result != kOk) {
            return result;
        }
        // Narrow registers write only 4 bytes of value; the export has already zeroed 8 for 64-bit
        // types.
        if (registerBitWidth(design, reg) > kMaxRegisterBits32) {
            std::memcpy(value, &cell, sizeof(cell));
        } else {
            const auto narrow = static_cast<std::uint32_t>(cell);
            std::memcpy(value, &narrow, sizeof(narrow));
        }
        return kOk;
    }
    try {
        layer->getParameter(id, value, dma, type);
        return kOk;
    } catch (int code) {
        return code;
    }
}

int FgTwWrapperImpl::lookupProcessOfPort(unsigned int port) const {
    return layer->lookupProcessOfPort(port);
}

char* FgTwWrapperImpl::handOutString(std::string_view text) {
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.data(), text.size());
    copy[text.size()] = '\0';
    RecursiveMutexGuard guard(handedOutLock);
    // Recorded before release, so if the insert throws the unique_ptr still frees the copy; this
    // set is what freeParameterStringWithType checks.
    handedOutStrings.insert(copy.get());
    return copy.release();
}

int FgTwWrapperImpl::freeParameterStringWithType(int id, const char* text, unsigned int dma, int type) {
    // Direct design ids are freed through the runtime with the offset removed, and that result
    // becomes the last error.
    if (id > kDirectDesignParameterIdBase) {
        return binding().setLastError(
            binding().runtimeFreeParameterStringWithType(id - kDirectDesignParameterIdBase, text, dma, type));
    }
    int process = 0;
    try {
        // The layer throws an int for a port it does not know, which answers kErrNotExisting.
        process = lookupProcessOfPort(dma);
    } catch (int) {
        return binding().setLastError(kErrNotExisting);
    }
    // Texts owned by the runtime are those whose port maps to process 0 and whose id is listed in
    // runtimeTextIds; the runtime frees them.
    if (process == 0 && std::ranges::find(appletDef.runtimeTextIds, id) != appletDef.runtimeTextIds.end()) {
        return binding().runtimeFreeParameterStringWithType(id, text, dma, type);
    }
    RecursiveMutexGuard guard(handedOutLock);
    // Only pointers from handOutString are in the set, so an unknown or already freed pointer
    // answers kErrNotExisting instead of being deleted.
    const auto entry = handedOutStrings.find(const_cast<char*>(text));
    if (entry == handedOutStrings.end()) {
        return binding().setLastError(kErrNotExisting);
    }
    delete[] * entry;
    handedOutStrings.erase(entry);
    return kOk;
}

int FgTwWrapperImpl::getParameterIdByName(const char* name) {
    // A null or empty name fails before the layer is asked.
    if (name == nullptr || *name == '\0') {
        return binding().setLastError(kErrNotExisting);
    }
    const auto id = layer->parameterIdByName(name);
    if (!id.has_value()) {
        return binding().setLastError(kErrNotExisting);
    }
    binding().setLastError(kOk);
    return *id;
}

const char* FgTwWrapperImpl::getParameterName(int index) {
    const char* name = layer->parameterNameAt(index);
    binding().setLastError(name != nullptr ? kOk : kErrNotExisting);
    return name;
}

int FgTwWrapperImpl::getParameterId(int index) {
    // The index is turned into a name, then the name into an id; a failure at either step answers
    // kErrNotExisting.
    const char* name = layer->parameterNameAt(index);
    const auto id = name != nullptr ? layer->parameterIdByName(name) : std::nullopt;
    if (!id.has_value()) {
        return binding().setLastError(kErrNotExisting);
    }
    binding().setLastError(kOk);
    return *id;
}

int FgTwWrapperImpl::getNrOfParameter() {
    return layer->parameterCount();
}

std::uint64_t FgTwWrapperImpl::getEventMask(const char* name) {
    // This override uses the layer's event table instead of the design scan in FgTwWrapper, and
    // stores the outcome as the last error.
    const auto mask = name != nullptr ? layer->eventMaskByName(name) : std::nullopt;
    binding().setLastError(mask.has_value() ? kOk : kErrNotExisting);
    return mask.value_or(0);
}

const char* FgTwWrapperImpl::getEventName(std::uint64_t mask) {
    const char* name = layer->eventNameByMask(mask);
    binding().setLastError(name != nullptr ? kOk : kErrNotExisting);
    return name;
}

const char* FgTwWrapperImpl::getVendorName() {
    // Identity comes from the applet definition; the same fixed name also forms the logger name.
    return appletDef.identity.vendorName;
}
const char* FgTwWrapperImpl::getAppletName() {
    return appletDef.identity.fixedName;
}
const char* FgTwWrapperImpl::getAppletVersion() {
    return appletDef.identity.version;
}
int FgTwWrapperImpl::getLoadAppletId() {
    return appletDef.identity.loadAppletId;
}

}  // namespace korv::applet
