/*
 * Splits a module path at its last slash or backslash into a folder and a base name; for example,
 * "C:\lib\cam.dll" gives "C:\lib" and "cam".
 */
#include "applet/ModulePath.h"

namespace korv::applet {

std::optional<ModuleLocation> splitModulePath(const std::string& path) {
    const auto separator = path.find_last_of("\\/");
    if (separator == std::string::npos) {
        return std::nullopt;
    }
    ModuleLocation location{.directory = path.substr(0, separator), .name = path.substr(separator + 1)};
    // Only the last dot is cut, so "d/cam.v2.dll" gives "cam.v2". A name like ".cfg" becomes empty
    // and the whole split yields nothing.
    const auto dot = location.name.rfind('.');
    if (dot != std::string::npos) {
        location.name.resize(dot);
    }
    if (location.directory.empty() || location.name.empty()) {
        return std::nullopt;
    }
    return location;
}

}  // namespace korv::applet
