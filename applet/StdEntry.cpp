/*
 * Opens one instance in fixed steps: create the wrapper, load the runtime library, open the
 * design, create the runtime handle, then build the parameter layer. Each failing step writes its
 * code to the error cell and returns null, and any exception ends in kErrInternal. The
 * OpenedDesign guard releases the design on every exit until the binding takes it over, and a
 * parameter-layer failure also frees the runtime handle.
 */
#include <memory>
#include <string>
#include <utility>

#include "applet/DesignRuntime.h"
#include "applet/FgTwWrapperImpl.h"
#include "applet/StartUp.h"
#include "base/ErrorCodes.h"
#include "generated/common/frame/ParameterLayer.h"
#include "platform/os/Os.h"

namespace korv::applet {
namespace {

// Releases an opened design unless the instance took it over.
class OpenedDesign {
public:
    explicit OpenedDesign(DesignHandle design) : design(design) {}
    ~OpenedDesign() {
        if (design != nullptr) {
            releaseDesign(design);
        }
    }
    OpenedDesign(const OpenedDesign&) = delete;
    OpenedDesign& operator=(const OpenedDesign&) = delete;
    DesignHandle get() const { return design; }
    // After this the destructor releases nothing; the caller now owns the handle.
    DesignHandle handOver() { return std::exchange(design, nullptr); }

private:
    DesignHandle design;
};

// `image` receives the applet's own design image when the design is opened from it.
DesignHandle openDesign(const AppletDefinition& definition, const std::string& hapName, const void*& image) {
    image = nullptr;
    // Only the presence of the variable counts; in that case `image` stays null.
    if (os::environmentVariable("__KORV_FORCE_EXTERNAL_HAP").has_value()) {
        return openDesignFile(hapName.c_str(), definition.identity.boardCode);
    }
    const DesignImage own = definition.designImage();
    image = own.data;
    return openDesignImage(own.data, own.size);
}

void buildParameterLayer(FgTwWrapperImpl& instance, int flags) {
    ParameterLayer& layer = instance.parameterLayer();
    layer.buildCatalogues();
    layer.resolveDesignParameterIds();
    instance.initParameterInfo();
    layer.readDesignInfo();
    // Defaults are applied last, and only when bit 0x1 of flags is clear.
    if ((flags & kFlagSkipDefaults) == 0) {
        layer.applyDefaults();
    }
}

// A start that fails after the runtime handle exists gives the handle back to the runtime library.
void freeRuntimeHandle(FgTwWrapperImpl& instance) {
    const RuntimeBinding& binding = instance.binding();
    if (binding.getRuntimeFunctions().Fg_FreeGrabber != nullptr && binding.getRuntimeHandle() != nullptr) {
        binding.getRuntimeFunctions().Fg_FreeGrabber(binding.getRuntimeHandle());
    }
}

}  // namespace

FgTwWrapper* startInstance(const AppletDefinition& definition, const char* runtimeLibraryName,
                           BoardHandle board, int* errorCell, int flags) {
    int privateCell = 0;
    // Refers to the caller's cell or a local one, so later steps can always write a code.
    int& cell = errorCell != nullptr ? *errorCell : privateCell;
    std::unique_ptr<FgTwWrapperImpl> instance;
    try {
        instance = std::make_unique<FgTwWrapperImpl>(definition, kPortCount);
        cell = instance->binding().loadRuntimeLibrary(runtimeLibraryName);
        if (cell != kOk) {
            return nullptr;
        }
        // For a fixedName "abc" this gives "abc.hap", which is used both to open the external file
        // and to create the runtime handle.
        const std::string hapName = std::string(definition.identity.fixedName) + ".hap";
        const void* image = nullptr;
        OpenedDesign design(openDesign(definition, hapName, image));
        if (design.get() == nullptr) {
            cell = kErrDesignNotOpened;
            return nullptr;
        }
        // A failure here still leaves the design with the guard, which releases it on return.
        cell = instance->binding().initRuntimeHandle(hapName, board, design.get(), flags);
        if (cell != kOk) {
            return nullptr;
        }
        instance->binding().setHandles(board, design.handOver());
        instance->binding().setDesignImage(image);
        try {
            buildParameterLayer(*instance, flags);
        } catch (...) {
            freeRuntimeHandle(*instance);
            throw;
        }
        cell = kOk;
        return instance.release();
    } catch (...) {
        cell = kErrInternal;
        return nullptr;
    }
}

}  // namespace korv::applet
