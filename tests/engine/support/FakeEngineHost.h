#pragma once

// A scripted stand-in for the applet frame and the runtime library, for engine and handler tests:
// design names with ids, typed values per id, a log of every write, injected failures and captured
// log lines.

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypedAccess.h"
#include "generated/common/EngineHost.h"
#include "tests/support/WriteLog.h"

namespace korv::engine::testing {

class FakeEngineHost : public EngineHost {
public:
    // Design names and their ids; a name not given answers 0.
    std::map<std::string, int32_t> idsByName;
    // Current values by id.
    std::map<int32_t, int64_t> integers;
    std::map<int32_t, double> reals;
    std::map<int32_t, std::string> texts;
    // Runtime results to answer instead of 0, by id.
    std::map<int32_t, int> failures;
    // Names of ids that no design name gives, for the write log.
    std::map<int32_t, std::string> extraNames;
    std::vector<korv::testing::Write> writes;
    std::vector<int32_t> reads;
    std::vector<int32_t> readTypes;  // value type of each read, beside `reads`
    std::vector<std::string> logLines;
    int logThreshold = 0;
    bool dra = false;
    bool dtwa = false;
    std::vector<std::string> designRegisters;  // for direct register access, index 1..n
    std::vector<DesignEvent> events;
    std::map<std::string, std::string> settings;
    ParameterNode* designTree = nullptr;
    std::map<int32_t, ParameterNode*> nodes;
    ParameterTree* tree = nullptr;
    std::map<int32_t, int32_t> bitWidths;  // by register id; 32 when not given
    std::set<int32_t> readOnlyRegisters;
    std::vector<std::unique_ptr<char[]>> handedOut;

    // Gives every path an id from `firstId` on, in order.
    template <class Rows>
    void defineRegisters(const Rows& rows, int32_t firstId = 100) {
        for (const auto& row : rows) idsByName[row.path] = firstId++;
    }

    int32_t idOf(const std::string& name) const {
        const auto it = idsByName.find(name);
        return it == idsByName.end() ? 0 : it->second;
    }

    // The design name of an id, or "#<id>" when it has none.
    std::string nameOf(int32_t id) const {
        for (const auto& [name, named] : idsByName) {
            if (named == id) return name;
        }
        const auto it = extraNames.find(id);
        if (it != extraNames.end()) return it->second;
        // Appended rather than "#" + text, which GCC 12 at -O3 misreads as an overlapping copy.
        std::string unnamed = "#";
        unnamed += std::to_string(id);
        return unnamed;
    }

    int runtimeSet(int32_t id, const void* value, uint32_t index, int32_t type) override {
        if (const auto it = failures.find(id); it != failures.end()) return it->second;
        korv::testing::Write record;
        record.name = nameOf(id);
        record.type = type;
        record.id = id;
        record.index = index;
        switch (type) {
            case kTypeDouble:
                std::memcpy(&record.real, value, sizeof record.real);
                reals[id] = record.real;
                break;
            case kTypeUInt64:
            case kTypeInt64: {
                uint64_t v = 0;
                std::memcpy(&v, value, sizeof v);
                record.value = v;
                integers[id] = static_cast<int64_t>(v);
                break;
            }
            case kTypeText:
                record.text = static_cast<const char*>(value);
                texts[id] = record.text;
                break;
            case kTypeValueArray:
            case kTypeIndexedValue:
                break;
            default: {
                int32_t v = 0;
                std::memcpy(&v, value, sizeof v);
                record.value = korv::testing::designValue(type, static_cast<uint64_t>(v));
                integers[id] = v;
                break;
            }
        }
        writes.push_back(record);
        return 0;
    }

    int runtimeGet(int32_t id, void* value, uint32_t, int32_t type) override {
        reads.push_back(id);
        readTypes.push_back(type);
        if (const auto it = failures.find(id); it != failures.end()) return it->second;
        switch (type) {
            case kTypeDouble: {
                const double v = reals[id];
                std::memcpy(value, &v, sizeof v);
                break;
            }
            case kTypeUInt64:
            case kTypeInt64: {
                const auto v = static_cast<uint64_t>(integers[id]);
                std::memcpy(value, &v, sizeof v);
                break;
            }
            case kTypeText: {
                const std::string& v = texts[id];
                std::memcpy(value, v.c_str(), v.size() + 1);
                break;
            }
            default: {
                const auto v = static_cast<int32_t>(integers[id]);
                std::memcpy(value, &v, sizeof v);
                break;
            }
        }
        return 0;
    }

    int32_t runtimeIdByName(const char* name) override { return idOf(name); }
    // Paths the runtime was asked to save its configuration to, each answered with saveConfigResult.
    std::vector<std::string> savedConfigs;
    int saveConfigResult = -12;  // a runtime without the function
    int runtimeSaveConfig(const char* path) override {
        savedConfigs.emplace_back(path);
        return saveConfigResult;
    }
    ParameterNode* runtimeParameterInfo() override { return designTree; }

    int32_t designRegisterCount() override { return static_cast<int32_t>(designRegisters.size()); }
    std::string designRegisterName(int32_t index) override { return designRegisters.at(index - 1); }
    int32_t designRegisterIdByName(const std::string& name) override { return idOf(name); }
    bool designEvent(int32_t index, DesignEvent& out) override {
        if (index < 0 || static_cast<size_t>(index) >= events.size()) return false;
        out = events[index];
        return true;
    }

    std::vector<std::string> settingKeys() override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : settings) keys.push_back(key);
        return keys;
    }
    std::string setting(const std::string& key) override {
        const auto it = settings.find(key);
        return it == settings.end() ? std::string() : it->second;
    }
    void setSetting(const std::string& key, const std::string& value) override { settings[key] = value; }

    int32_t designRegisterBitWidth(int32_t registerId) override {
        const auto it = bitWidths.find(registerId);
        return it == bitWidths.end() ? 32 : it->second;
    }
    bool designRegisterWritable(int32_t registerId) override { return !readOnlyRegisters.count(registerId); }

    bool directRegisterAccess() override { return dra; }
    bool designParametersForAll() override { return dtwa; }

    bool logEnabled(int level) override { return level >= logThreshold; }
    void log(int, std::string_view text) override { logLines.emplace_back(text); }

    ParameterTree* parameterTree() override { return tree; }
    void enterParameterNode(int32_t id, ParameterNode* node) override { nodes[id] = node; }
    ParameterNode* parameterNode(int32_t id) override {
        const auto it = nodes.find(id);
        return it == nodes.end() ? nullptr : it->second;
    }

    char* handOutText(std::string_view text) override {
        auto copy = std::make_unique<char[]>(text.size() + 1);
        std::memcpy(copy.get(), text.data(), text.size());
        copy[text.size()] = '\0';
        handedOut.push_back(std::move(copy));
        return handedOut.back().get();
    }

    // Integer writes to one id, in order.
    std::vector<uint64_t> writtenIntegers(int32_t id) const {
        std::vector<uint64_t> values;
        for (const korv::testing::Write& w : writes)
            if (w.id == id) values.push_back(w.value);
        return values;
    }
};

}  // namespace korv::engine::testing
