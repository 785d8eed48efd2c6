#pragma once

// Configuration files edited by key, and the board's registers read as text, for tests that compare
// what loads of edited and unedited files leave.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/support/TextFiles.h"

namespace korv::loadtest {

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

// The file with the key's value as another file holds it.
inline std::string withValueOf(const std::string& file, const std::string& key, const std::string& other) {
    const std::string value = valueIn(other, key);
    return edited(file, {{key.c_str(), value.c_str()}});
}

// One line of a file with another value, or taken out.
struct LineEdit {
    std::string key;
    std::string value;  // as the file holds it, the quotes of a text included
    bool removed = false;
};

inline std::string describe(const std::vector<LineEdit>& edits) {
    std::string text;
    for (const LineEdit& edit : edits) {
        text += text.empty() ? "" : ", ";
        text += edit.removed ? edit.key + " removed" : edit.key + "=" + edit.value;
    }
    return text;
}

// The file's text with the edits made in turn; empty when the file lacks an edited (not removed) key.
inline std::string withEdits(std::string file, const std::vector<LineEdit>& edits) {
    for (const LineEdit& edit : edits) {
        file = edit.removed ? testing::withoutLine(file, edit.key + "=")
                            : edited(file, {{edit.key.c_str(), edit.value.c_str()}});
    }
    return file;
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

// An integer register as the board holds it; the test fails where the board has none.
inline uint64_t integerValue(void* board, const std::string& name) {
    uint64_t value = 0;
    EXPECT_EQ(korvSimReadInteger(board, name.c_str(), &value), 0) << name;
    return value;
}

}  // namespace korv::loadtest
