#pragma once

// The rows a load names as refused in the applet's log, which the applets send to the trace hub.

#include <set>
#include <string>
#include <vector>

#include "sim/tracehub/TracehubControl.h"
#include "tests/load/WriteLogs.h"

namespace korv::loadtest {

inline const char* const kRefusedLine = "configuration file: ";

// The key a log line names as refused ("configuration file: line 17, FG_WIDTH=100000 is ..."); empty
// for any other line.
inline std::string refusedKeyIn(const std::string& line) {
    const size_t at = line.find(kRefusedLine);
    if (at == std::string::npos) return "";
    const size_t from = line.find(", ", at);
    const size_t end = from == std::string::npos ? from : line.find('=', from);
    return end == std::string::npos ? "" : line.substr(from + 2, end - from - 2);
}

// The lines the trace hub took since its log was last cleared.
inline std::vector<std::string> loggedLines() {
    std::vector<std::string> lines;
    for (size_t i = 0; i < tracehubLogCount(); ++i) {
        TracehubLogRecord record{};
        if (tracehubLogRecord(i, &record) == 0) lines.emplace_back(record.text);
    }
    return lines;
}

// A load's code and writes, and the keys its log names as refused.
struct LoadNamingRefused {
    Logged load;
    std::set<std::string> refused;
};

inline LoadNamingRefused loadNamingRefused(testing::AppletInstance& fg, const std::string& path) {
    tracehubClearLog();
    LoadNamingRefused watched{.load = loadLogged(fg, path), .refused = {}};
    for (const std::string& line : loggedLines()) {
        const std::string key = refusedKeyIn(line);
        if (!key.empty()) watched.refused.insert(key);
    }
    return watched;
}

}  // namespace korv::loadtest
