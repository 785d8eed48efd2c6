#pragma once

// The line-scan trigger and I/O block on a small test applet: the block's rows behind two stand-in
// geometry rows (height and y offset, which write the image-trigger registers after their own step as
// an applet's geometry does), over the scripted host. Register writes read back as "Name=value" in
// order, the name after "Device1_ProcessN_" and "Trigger_Trigger_" or "Trigger_".

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakeEngineHost.h"
#include "generated/common/AppletProfile.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/ValueTypes.h"
#include "paraminfo/ParameterNode.h"

namespace korv::linescan_testing {

namespace sdk = korv::sdk;
using engine::ParameterEngine;
using engine::testing::FakeEngineHost;
using Writes = std::vector<std::string>;

// The test applet; its rows and lists live for the process.
const engine::AppletProfile& lineScanTestProfile();

class LineScanFixture : public ::testing::Test {
protected:
    FakeEngineHost host;
    ParameterEngine engine{lineScanTestProfile(), host};
    std::map<int32_t, std::unique_ptr<ParameterNode>> nodeStore;

    void SetUp() override {
        host.defineRegisters(lineScanTestProfile().registers);
        engine.buildCatalogues();
        engine.resolveDesignParameterIds();
        makeNodes();
    }

    int32_t regId(const std::string& path) const {
        const int32_t id = host.idOf(path);
        EXPECT_GT(id, 0) << path;
        return id;
    }

    // The register whose path ends in `suffix`.
    int32_t regIdEndingIn(const std::string& suffix) const {
        for (const auto& [path, id] : host.idsByName) {
            if (path.size() >= suffix.size() &&
                path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
                return id;
        }
        ADD_FAILURE() << "no register ends in " << suffix;
        return 0;
    }

    void failWrites(const std::string& suffix, int code) { host.failures[regIdEndingIn(suffix)] = code; }
    void preset(const std::string& suffix, int64_t value) { host.integers[regIdEndingIn(suffix)] = value; }
    void presetReal(const std::string& suffix, double value) { host.reals[regIdEndingIn(suffix)] = value; }

    template <class T>
    int setAs(int32_t id, T value, int32_t type) {
        try {
            engine.setSdkParameter(id, &value, 0, type);
            return 0;
        } catch (int code) {
            return code;
        }
    }
    int set(int32_t id, int32_t value) { return setAs(id, value, engine::kTypeInt32); }
    int setDouble(int32_t id, double value) { return setAs(id, value, engine::kTypeDouble); }

    int32_t getInt(int32_t id) {
        int32_t value = -99;
        engine.getSdkParameter(id, &value, 0, engine::kTypeInt32);
        return value;
    }
    double getDouble(int32_t id) {
        double value = -99.0;
        engine.getSdkParameter(id, &value, 0, engine::kTypeDouble);
        return value;
    }

    ParameterNode& node(int32_t id) { return *nodeStore.at(id); }
    int32_t access(int32_t id) { return node(id).access; }
    double floatMax(int32_t id) { return node(id).data.floating.max; }

    Writes writes() const {
        std::map<int32_t, std::string> names;
        for (const auto& [name, id] : host.idsByName) names[id] = shortName(name);
        Writes result;
        for (const auto& record : host.writes) {
            const std::string name = names.count(record.id) ? names.at(record.id) : "?";
            char value[64];
            if (record.type == engine::kTypeDouble)
                std::snprintf(value, sizeof value, "%g", record.real);
            else
                std::snprintf(value, sizeof value, "%lld",
                              static_cast<long long>(static_cast<uint32_t>(record.integer)));
            result.push_back(name + "=" + value);
        }
        return result;
    }
    void clearWrites() { host.writes.clear(); }

private:
    static std::string shortName(std::string path) {
        for (const std::string prefix : {"Device1_Process0_", "Device1_Process1_"}) {
            if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
        }
        for (const std::string prefix : {"Trigger_Trigger_", "Trigger_"}) {
            if (path.rfind(prefix, 0) == 0) return path.substr(prefix.size());
        }
        return path;
    }

    // A node per parameter, as the tree creates them: writable, the exposure and delay maxima as given.
    void makeNodes() {
        for (const engine::ParamRow& row : lineScanTestProfile().params) {
            auto created = std::make_unique<ParameterNode>();
            created->id = row.id;
            created->access = 7;
            created->kind =
                row.kind == engine::ValueKind::Double ? ParameterKind::Float : ParameterKind::Integer;
            host.nodes[row.id] = created.get();
            nodeStore[row.id] = std::move(created);
        }
        node(sdk::FG_LINEEXPOSURE).data.floating.max = 1048.0;
        node(sdk::FG_LINETRIGGERDELAY).data.floating.max = 1048.568;
    }
};

}  // namespace korv::linescan_testing
