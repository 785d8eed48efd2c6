// The settings file: any bytes read as "inspect.conf", then the lookups the catalogue makes.

#include <cstddef>
#include <cstdint>

#include "applet/SettingsDictionary.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const korv::fuzz::ScratchFile file("-inspect.conf");
    if (!file.write(data, size)) {
        return 0;
    }
    // The same bytes are loaded once with case-sensitive keys and once without.
    for (const bool caseSensitive : {true, false}) {
        korv::applet::SettingsDictionary settings(true, caseSensitive);
        settings.loadSettingsFile(file.name(), true, true);
        // Each key of the section is read back by the "section::key" form and tested as a
        // true-or-false setting.
        for (const auto& key : settings.keysOfSection("mosaikframe")) {
            const std::string& value = settings.getSetting("mosaikframe::" + key);
            korv::applet::isTrueSetting(value);
        }
        // A set made after the load meets whatever state the file's bytes left.
        settings.setSetting("mosaikframe::Extra", "On");
    }
    return 0;
}
