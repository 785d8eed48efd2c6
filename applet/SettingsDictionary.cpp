/*
 * Parses an INI-style text file line by line into a sorted map of full keys to trimmed values, and
 * answers lookups, writes and per-section key listings from that map. Each public call that
 * touches the map holds the recursive lock. Each key passes through normalise when it is stored
 * and when it is looked up, so both sides compare in the same case.
 */
#include "applet/SettingsDictionary.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/os/Os.h"
#include "platform/templates/Guards.h"

namespace korv::applet {
namespace {

constexpr std::string_view kSectionSeparator = "::";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Returns an empty text when the input is all whitespace; otherwise it cuts both ends, so "  a b
// \r" becomes "a b", which also drops the carriage return of CRLF lines.
std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kWhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}

// The whole content of a regular file; nothing for a missing file, a device, a pipe or a folder.
std::optional<std::string> regularFileContent(const std::string& path) {
    std::FILE* file = korv::os::openRegularFileForReading(path.c_str());
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string content;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        content.append(chunk, got);
    }
    std::fclose(file);
    return content;
}

}  // namespace

// The value is not trimmed: " yes" and "Yes " both give false, while "YES" and "On" give true.
bool isTrueSetting(const std::string& value) {
    std::string lower;
    lower.reserve(value.size());
    for (char c : value) {
        lower.push_back(asciiLower(c));
    }
    return lower == "yes" || lower == "true" || lower == "on" || lower == "1";
}

SettingsDictionary::SettingsDictionary(bool sections, bool caseSensitive)
    : sections(sections), caseSensitive(caseSensitive) {}

std::string SettingsDictionary::normalise(std::string key) const {
    if (!caseSensitive) {
        for (char& c : key) {
            c = asciiUpper(c);
        }
    }
    return key;
}

bool SettingsDictionary::loadSettingsFile(const std::string& path, bool keepExisting, bool overwrite) {
    korv::templates::platform::RecursiveMutexGuard guard(lock);
    const std::optional<std::string> content = regularFileContent(path);
    if (!content) {
        return false;
    }
    // A missing or unreadable file has already returned false, so the old entries survive a failed
    // load even when keepExisting is false.
    if (!keepExisting) {
        entries.clear();
    }
    std::string currentSection;
    std::string_view rest(*content);
    while (!rest.empty()) {
        const auto lineEnd = rest.find('\n');
        const std::string_view rawLine = rest.substr(0, lineEnd);
        rest.remove_prefix(lineEnd == std::string_view::npos ? rest.size() : lineEnd + 1);
        // A '#' anywhere on the line starts a comment, so a value cannot contain '#'.
        const auto comment = rawLine.find('#');
        const std::string line = trim(std::string_view(rawLine).substr(0, comment));
        if (line.empty()) {
            continue;
        }
        if (sections && line.front() == '[') {
            // "[]" and a lone "[" are skipped; a "[" line with no closing "]" falls through and is
            // read as a key line if it holds '='.
            if (line.size() <= 2) {
                continue;
            }
            if (line.back() == ']') {
                currentSection = normalise(trim(std::string_view(line).substr(1, line.size() - 2)));
                continue;
            }
        }
        if (sections && currentSection.empty()) {
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = trim(std::string_view(line).substr(0, equals));
        const std::string value = trim(std::string_view(line).substr(equals + 1));
        std::string fullKey = sections ? currentSection + std::string(kSectionSeparator) + key : key;
        fullKey = normalise(std::move(fullKey));
        // When overwrite is false, the first value loaded or set for a key wins, and a later
        // duplicate in the same file is ignored as well.
        if (!overwrite && entries.contains(fullKey)) {
            continue;
        }
        entries[fullKey] = value;
    }
    return true;
}

const std::string& SettingsDictionary::getSetting(const std::string& key, int* found) {
    korv::templates::platform::RecursiveMutexGuard guard(lock);
    const auto entry = entries.find(normalise(key));
    if (found != nullptr) {
        *found = entry != entries.end() ? 1 : 0;
    }
    // A missing key yields a reference to the member emptyValue, so the caller always gets a valid
    // text and must use found to tell an absent key from an empty value.
    return entry != entries.end() ? entry->second : emptyValue;
}

bool SettingsDictionary::setSetting(const std::string& key, const std::string& value) {
    korv::templates::platform::RecursiveMutexGuard guard(lock);
    if (key.empty()) {
        return false;
    }
    if (sections) {
        const auto separator = key.find(kSectionSeparator);
        if (separator == std::string::npos || separator == 0 ||
            separator + kSectionSeparator.size() == key.size()) {
            return false;
        }
    }
    entries[normalise(key)] = value;
    return true;
}

std::set<std::string> SettingsDictionary::keysOfSection(const std::string& section) const {
    std::set<std::string> keys;
    if (!sections) {
        return keys;
    }
    korv::templates::platform::RecursiveMutexGuard guard(lock);
    const std::string wanted = normalise(section);
    for (const auto& [key, value] : entries) {
        const auto separator = key.find(kSectionSeparator);
        // A key counts only when its text before the first "::" equals the section exactly; for
        // "CAM", the key "CAMERA::X" does not count.
        if (separator != std::string::npos && key.compare(0, separator, wanted) == 0 &&
            separator == wanted.size()) {
            keys.insert(key.substr(separator + kSectionSeparator.size()));
        }
    }
    return keys;
}

}  // namespace korv::applet
