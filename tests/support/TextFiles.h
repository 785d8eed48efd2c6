#pragma once

// Text files as the configuration-file tests read, edit and write them. Files are compared as text:
// the writer ends lines the platform's way.

#include <fstream>
#include <sstream>
#include <string>

namespace korv::testing {

inline std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
}

// The text without the line that starts with `key`.
inline std::string withoutLine(const std::string& text, const std::string& key) {
    const size_t start = text.find("\n" + key);
    if (start == std::string::npos) return text;
    const size_t end = text.find('\n', start + 1);
    return text.substr(0, start) + text.substr(end);
}

// The text with the first `from` replaced by `to`.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace korv::testing
