#pragma once

// The save and load flows behind Fg_saveConfig and Fg_loadConfig. The applet frame hands in an
// adapter to its instance; the flows write the header section themselves and let the applet write or
// read its port section through the parser.

#include <cstdint>
#include <string>

#include "base/ErrorCodes.h"

class Fg_ConfigFileParser;

class AppletConfigAccess {
public:
    virtual ~AppletConfigAccess() = default;
    virtual const char* getVendorName() = 0;
    virtual const char* getAppletName() = 0;
    virtual const char* getAppletVersion() = 0;
    virtual std::int32_t getLoadAppletId() = 0;
    // Writes the port section (parser.writePortSection(0), then one line per parameter).
    virtual void saveParameters(Fg_ConfigFileParser& parser) = 0;
    // Reads the port section; false when a key is missing.
    virtual bool loadParameters(Fg_ConfigFileParser& parser) = 0;
    virtual void storeLastError(std::int32_t code) = 0;
    // One line of the applet's log on why a load failed; dropped where the applet keeps no log.
    virtual void logLoadFailure(const std::string& text) { (void)text; }
};

namespace korv::paraminfo {

// 0, or kErrFileNotWritable; the outcome is also stored as the instance's last error. The file
// replaces the one at the path only when it is complete; a failed save leaves that one as it was.
std::int32_t saveConfig(AppletConfigAccess& applet, const char* path) noexcept;
// 0; kErrFileMissing (with kErrConfigRejected stored) for a missing file, one that is no regular
// file (a device, a pipe, a folder), or a name without ".tcf"; kErrConfigRejected for a missing header key,
// another applet's file or a failed load.
std::int32_t loadConfig(AppletConfigAccess& applet, const char* path) noexcept;

}  // namespace korv::paraminfo
