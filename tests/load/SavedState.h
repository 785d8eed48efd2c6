#pragma once

// A configuration file's port section, the ids of parameters by name and the answers of those the file
// holds, as the load's tests compare them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/ParameterNode.h"
#include "base/TypedAccess.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TreeNodes.h"

namespace korv::loadtest {

using korv::testing::AppletInstance;

// What a load answers for a file it refuses: a key it reads missing, or a value it cannot read.
constexpr int kConfigFileRejected = -5000;

// One parameter line of the port section.
struct SavedLine {
    std::string key;
    std::string value;  // as written, quotes of a text line removed
    bool text = false;
};

// The parameter lines after the port section's header, in file order.
inline std::vector<SavedLine> portSection(const std::string& file) {
    std::vector<SavedLine> lines;
    const size_t port = file.find("[Port A]");
    if (port == std::string::npos) return lines;
    size_t at = file.find('\n', port);
    while (at != std::string::npos && at + 1 < file.size()) {
        const size_t end = file.find('\n', at + 1);
        std::string line = file.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        at = end;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        SavedLine saved{.key = line.substr(0, equals), .value = line.substr(equals + 1)};
        if (!saved.value.empty() && saved.value.back() == ';') saved.value.pop_back();
        if (saved.value.size() >= 2 && saved.value.front() == '\'' && saved.value.back() == '\'') {
            saved.value = saved.value.substr(1, saved.value.size() - 2);
            saved.text = true;
        }
        lines.push_back(saved);
    }
    return lines;
}

inline int32_t idOf(AppletInstance& fg, const std::string& name) {
    return fg.api.getParameterIdByName(fg.cell(), name.c_str());
}

inline bool hasParameter(AppletInstance& fg, const std::string& name) {
    return idOf(fg, name) >= 0;
}

// The kind of every node of the instance's tree, by SDK id.
inline std::map<int32_t, ParameterKind> nodeKinds(AppletInstance& fg) {
    std::map<int32_t, ParameterKind> kinds;
    testing::forEachParameterNode(static_cast<const ParameterNode*>(fg.api.getParameterInfo(fg.cell(), 0)),
                                  [&kinds](const ParameterNode& node) {
                                      if (node.id != 0) kinds[node.id] = node.kind;
                                  });
    return kinds;
}

// What GET answers for a saved line's parameter (doubles with 17 significant digits, which tell every
// double apart); the export's code when it fails, and whether the answer is a finite number.
struct Answer {
    std::string text;
    bool finite = true;
};

inline Answer answerOf(AppletInstance& fg, const std::map<int32_t, ParameterKind>& kinds,
                       const SavedLine& line) {
    const int32_t id = idOf(fg, line.key);
    if (id < 0) return {"no id " + std::to_string(id)};
    const auto kind = kinds.find(id);
    char buffer[64] = {};
    int code = 0;
    if (line.text) {
        char text[1100] = {};
        code = fg.get(id, text, typed::kTypeText);
        if (code == 0) return {text};
    } else if (kind != kinds.end() && kind->second == ParameterKind::Float) {
        double value = 0.0;
        code = fg.get(id, &value, typed::kTypeDouble);
        if (code == 0) {
            std::snprintf(buffer, sizeof buffer, "%.17g", value);
            return {buffer, std::isfinite(value)};
        }
    } else if (kind != kinds.end() &&
               (kind->second == ParameterKind::Unsigned64 || kind->second == ParameterKind::Integer64)) {
        int64_t value = 0;
        code = fg.get(id, &value,
                      kind->second == ParameterKind::Unsigned64 ? typed::kTypeUInt64 : typed::kTypeInt64);
        if (code == 0) return {std::to_string(value)};
    } else {
        int32_t value = 0;
        code = fg.get(id, &value, typed::kTypeInt32);
        if (code == 0) return {std::to_string(value)};
    }
    return {"GET failed with " + std::to_string(code)};
}

}  // namespace korv::loadtest
