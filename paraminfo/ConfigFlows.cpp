#include "paraminfo/ConfigFlows.h"

#include <cstring>

#include "paraminfo/ConfigFileParser.h"

namespace korv::paraminfo {
namespace {

using korv::errors::kErrConfigRejected;
using korv::errors::kErrFileMissing;
using korv::errors::kErrFileNotWritable;

std::int32_t finish(AppletConfigAccess& applet, Fg_ConfigFileParser& parser, std::int32_t stored,
                    std::int32_t returned) {
    parser.close();
    applet.storeLastError(stored);
    return returned;
}

bool writeHeader(AppletConfigAccess& applet, Fg_ConfigFileParser& parser) {
    return parser.writeConfigFileHeader() == 0 &&
           parser.writeConfigFile("Hersteller", applet.getVendorName()) == 0 &&
           parser.writeConfigFile("Typ", applet.getAppletName()) == 0 &&
           parser.writeConfigFile("Version", applet.getAppletVersion()) == 0 &&
           parser.writeConfigFileIntKey("LoadAppletId", applet.getLoadAppletId()) == 0 &&
           parser.writeConfigFileIntKey("AktivePort", 0) == 0;
}

// The header keys that make a file this applet's: vendor present, type equal to the applet name,
// active port present.
bool headerMatches(AppletConfigAccess& applet, Fg_ConfigFileParser& parser) {
    std::string text;
    if (parser.parseKeyFromLine("Hersteller", text) != 0) return false;
    if (parser.parseKeyFromLine("Typ", text) != 0) return false;
    const char* appletName = applet.getAppletName();
    if (appletName == nullptr || text != appletName) return false;
    std::int32_t activePort = 0;
    return parser.parseIntKeyFromHeader("AktivePort", activePort) == 0;
}

}  // namespace

std::int32_t saveConfig(AppletConfigAccess& applet, const char* path) noexcept {
    try {
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        if (!parser.setSaveFile(path))
            return finish(applet, parser, kErrFileNotWritable, kErrFileNotWritable);
        // A header that cannot be written completely makes the file useless for loading.
        if (!writeHeader(applet, parser)) {
            parser.discardSave();
            return finish(applet, parser, kErrFileNotWritable, kErrFileNotWritable);
        }
        try {
            applet.saveParameters(parser);
        } catch (...) {
            parser.discardSave();
            throw;
        }
        // The file replaces the one that stood at the path only now, complete.
        if (!parser.close()) return finish(applet, parser, kErrFileNotWritable, kErrFileNotWritable);
        return finish(applet, parser, 0, 0);
    } catch (...) {
        applet.storeLastError(kErrFileNotWritable);
        return kErrFileNotWritable;
    }
}

std::int32_t loadConfig(AppletConfigAccess& applet, const char* path) noexcept {
    try {
        // The parser opens the file only when its name holds ".tcf" and it can be read: the one open
        // answers both checks, which give the same code.
        Fg_ConfigFileParser parser(nullptr, path, true);
        if (!parser.isOpen()) return finish(applet, parser, kErrConfigRejected, kErrFileMissing);
        if (!headerMatches(applet, parser))
            return finish(applet, parser, kErrConfigRejected, kErrConfigRejected);
        bool loaded = false;
        try {
            loaded = applet.loadParameters(parser);
        } catch (...) {
            loaded = false;
        }
        if (!loaded) return finish(applet, parser, kErrConfigRejected, kErrConfigRejected);
        return finish(applet, parser, 0, 0);
    } catch (...) {
        applet.storeLastError(kErrConfigRejected);
        return kErrConfigRejected;
    }
}

}  // namespace korv::paraminfo
