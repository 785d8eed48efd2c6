#pragma once

// Splits the file name of the applet's module into the folder of its settings file and the name of
// its section there.

#include <optional>
#include <string>

namespace korv::applet {

struct ModuleLocation {
    std::string directory;  // text before the last "\" or "/"
    std::string name;       // text after it, without its last "." and what follows
};

// Nothing when the path has no separator or the directory or the name comes out empty.
std::optional<ModuleLocation> splitModulePath(const std::string& path);

}  // namespace korv::applet
