/*
 * Loads an applet library through the os layer and binds each named export into the
 * AppletFunctions table, and the destructor unloads the module. Failures collect in error_, so
 * ok() reports whether the load and every lookup succeeded.
 */
#include "tools/host/AppletLibrary.h"

#include "platform/os/Os.h"

namespace korv::host {
namespace {

// Looks up one export and casts it to the field's function-pointer type. Only the first missing
// name is recorded, because later failures find error_ already set and leave it alone.
template <typename Fn>
bool resolve(void* module, const char* name, Fn& entry, std::string& error) {
    entry = reinterpret_cast<Fn>(os::findSymbol(module, name));
    if (entry == nullptr && error.empty()) {
        error = std::string("the library does not export ") + name;
    }
    return entry != nullptr;
}

}  // namespace

AppletLibrary::AppletLibrary(const std::string& path) {
    const os::LoadResult loaded = os::loadLibraryFile(path);
    module_ = loaded.module;
    // When the load fails, no lookups run and every function pointer stays null.
    if (module_ == nullptr) {
        error_ = "cannot load '" + path + "': " + loaded.errorText;
        return;
    }
    AppletFunctions& f = functions_;
    // Lookups run in this order, so error_ names the first export in this list that is missing.
    // The return values are ignored because error_ carries the outcome.
    resolve(module_, "Std_entry", f.Std_entry, error_);
    resolve(module_, "Info", f.Info, error_);
    resolve(module_, "Fg_FreeGrabber", f.Fg_FreeGrabber, error_);
    resolve(module_, "Fg_getLastErrorNumber", f.Fg_getLastErrorNumber, error_);
    resolve(module_, "Fg_setParameterWithType", f.Fg_setParameterWithType, error_);
    resolve(module_, "Fg_getParameterWithType", f.Fg_getParameterWithType, error_);
    resolve(module_, "Fg_freeParameterStringWithType", f.Fg_freeParameterStringWithType, error_);
    resolve(module_, "Fg_getNrOfParameter", f.Fg_getNrOfParameter, error_);
    resolve(module_, "Fg_getParameterName", f.Fg_getParameterName, error_);
    resolve(module_, "Fg_getParameterId", f.Fg_getParameterId, error_);
    resolve(module_, "Fg_getParameterIdByName", f.Fg_getParameterIdByName, error_);
    resolve(module_, "Fg_saveConfig", f.Fg_saveConfig, error_);
    resolve(module_, "Fg_loadConfig", f.Fg_loadConfig, error_);
    resolve(module_, "Fg_getParameterInfo", f.Fg_getParameterInfo, error_);
    resolve(module_, "Fg_getParameterInfoXML", f.Fg_getParameterInfoXML, error_);
    resolve(module_, "Fg_AcquireEx", f.Fg_AcquireEx, error_);
    resolve(module_, "Fg_stopAcquireEx", f.Fg_stopAcquireEx, error_);
    resolve(module_, "Fg_getLastPicNumberEx", f.Fg_getLastPicNumberEx, error_);
}

AppletLibrary::~AppletLibrary() {
    // The module is null only when the load failed. A failed lookup still leaves the module
    // loaded, and it is freed here.
    if (module_ != nullptr) {
        os::freeLibrary(module_);
    }
}

}  // namespace korv::host
