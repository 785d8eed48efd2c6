#pragma once

// Configuration files edited by key, and the board's registers read as text, for tests that compare
// what loads of edited and unedited files leave.

#include <cstdint>
#include <string>
#include <vector>

#include "sim/control/SimControl.h"

namespace korv::roundtrip {

// A line of a configuration file with another value.
struct Edit {
    const char* key;
    const char* value;
};

// The file's text with each edited key's value replaced; empty when the file lacks a key.
inline std::string edited(std::string file, const std::vector<Edit>& edits) {
    for (const Edit& edit : edits) {
        std::string key = "\n";
        key.append(edit.key).append("=");
        const size_t at = file.find(key);
        if (at == std::string::npos) return "";
        const size_t end = file.find(';', at);
        file.replace(at + key.size(), end - at - key.size(), edit.value);
    }
    return file;
}

// The value of the key's line as the file holds it, a text's quotes included.
inline std::string valueIn(const std::string& file, const std::string& key) {
    const std::string start = "\n" + key + "=";
    const size_t at = file.find(start);
    if (at == std::string::npos) return "";
    const size_t from = at + start.size();
    return file.substr(from, file.find(';', from) - from);
}

// The camera simulator's sizes and rates answer what the design runs, whatever their shadows hold.
inline bool answersTheDesign(const std::string& key) {
    return key.starts_with("FG_CAMERASIMULATOR_") && key != "FG_CAMERASIMULATOR_HEIGHT";
}

// A scalar register as the board holds it, as text; empty for a table.
inline std::string scalarValue(void* board, const std::string& name) {
    uint64_t integer = 0;
    if (korvSimReadInteger(board, name.c_str(), &integer) == 0) return std::to_string(integer);
    double real = 0.0;
    if (korvSimReadDouble(board, name.c_str(), &real) == 0) return std::to_string(real);
    char text[1100] = {};
    if (korvSimReadText(board, name.c_str(), text, sizeof text) == 0) return text;
    return "";
}

}  // namespace korv::roundtrip
