#pragma once

// Text-to-text dictionary filled from an INI-style settings file ("inspect.conf"). With sections on,
// every key is "<section>::<key>". Without case sensitivity, keys and section names are upper-cased
// (ASCII rules, whatever the process locale) before they are stored or looked up.

#include <map>
#include <set>
#include <string>

#include "platform/templates/Locks.h"

namespace korv::applet {

// True when the value, lower-cased, is exactly "yes", "true", "on" or "1".
bool isTrueSetting(const std::string& value);

class SettingsDictionary {
public:
    SettingsDictionary(bool sections, bool caseSensitive);

    void setCaseSensitive(bool on) { caseSensitive = on; }
    bool loadSettingsFile(const std::string& path, bool keepExisting, bool overwrite);
    // The result refers to the stored text (or an empty text when absent).
    const std::string& getSetting(const std::string& key, int* found = nullptr);
    bool setSetting(const std::string& key, const std::string& value);
    std::set<std::string> keysOfSection(const std::string& section) const;

private:
    std::string normalise(std::string key) const;

    std::map<std::string, std::string> entries;
    bool sections;
    bool caseSensitive;
    mutable korv::templates::platform::RecursiveMutex lock;
    const std::string emptyValue;
};

}  // namespace korv::applet
