/*
 * Gives each trigger test a parameter engine on the mosaikframe profile and register rows, backed
 * by a fake host whose register values, write failures, texts and parameter nodes the test sets
 * directly. SetUp defines the registers on the host before the engine resolves design ids and
 * builds its catalogues. preset and failWrites address registers by their path after kPrefix, the
 * same short form writes() uses. The set helpers turn the int codes the engine throws into return
 * values, and the get helpers read through the engine with a -1 sentinel.
 */
#pragma once

// An engine on mosaikframe's tables over the scripted host: register writes are read back as
// (path after "Device1_Process1_Trigger_", value) pairs, in order.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeEngineHost.h"
#include "base/ParameterNode.h"
#include "base/TypedAccess.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/mosaikframe/Tables.h"

namespace korv::trigger_testing {

namespace sdk = korv::sdk;
using korv::engine::ParameterEngine;
using korv::engine::testing::FakeEngineHost;

using korv::testing::Write;
using korv::testing::Writes;

inline const std::string kPrefix = "Device1_Process1_Trigger_";

class TriggerFixture : public ::testing::Test {
protected:
    FakeEngineHost host;
    // Members are built in declaration order, so host exists before the engine is constructed with
    // it.
    ParameterEngine engine{korv::mosaikframe::form().profile, host};
    // Owns the nodes made by node(); host.nodes holds only raw pointers to them, valid while the
    // fixture lives.
    std::map<int32_t, std::unique_ptr<ParameterNode>> nodeStore;

    void SetUp() override {
        host.defineRegisters(korv::mosaikframe::registerRows);
        engine.resolveDesignParameterIds();
        engine.buildCatalogues();
        // A board whose pulse-form generators hold what the defaults write: delay 1 tick, width 500.
        for (int g = 0; g < 4; ++g) {
            std::string generator = "TriggerCam0_PulseFormGenerators_PulseFormGenerator" + std::to_string(g);
            preset(generator + "_Delay_Delay_Width", 1);
            preset(generator + "_Width_Width", 500);
        }
    }

    // An unknown suffix records a non-fatal failure and still returns the host's id, so the test
    // goes on.
    int32_t regId(const std::string& suffix) const {
        int32_t id = host.idOf(kPrefix + suffix);
        EXPECT_GT(id, 0) << suffix;
        return id;
    }

    void preset(const std::string& suffix, int64_t value) { host.integers[regId(suffix)] = value; }

    void failWrites(const std::string& suffix, int code) { host.failures[regId(suffix)] = code; }

    // Makes an integer node for the id on first use and registers it with the host; later calls
    // return that same node.
    ParameterNode& node(int32_t id) {
        auto& slot = nodeStore[id];
        if (!slot) {
            slot = std::make_unique<ParameterNode>();
            slot->kind = ParameterKind::Integer;
            slot->id = id;
            host.nodes[id] = slot.get();
        }
        return *slot;
    }

    // The engine reports a refused value by throwing an int code; that code is returned, and 0 on
    // success.
    int set(int32_t id, int32_t value) {
        try {
            engine.setSdkParameter(id, &value, 0, korv::engine::kTypeInt32);
            return 0;
        } catch (int code) {
            return code;
        }
    }

    int setDouble(int32_t id, double value) {
        try {
            engine.setSdkParameter(id, &value, 0, korv::engine::kTypeDouble);
            return 0;
        } catch (int code) {
            return code;
        }
    }

    int32_t getInt(int32_t id) {
        // -1 is left in place if the engine writes no value.
        int32_t value = -1;
        engine.getSdkParameter(id, &value, 0, korv::engine::kTypeInt32);
        return value;
    }

    double getDouble(int32_t id) {
        double value = -1.0;
        engine.getSdkParameter(id, &value, 0, korv::engine::kTypeDouble);
        return value;
    }

    // Puts the mode machine into a state without making its steps.
    void place(int32_t mode, int32_t state) {
        engine.shadow(sdk::FG_AREATRIGGERMODE).i = mode;
        engine.shadow(sdk::FG_TRIGGERSTATE).i = state;
    }

    // Register writes so far, names after the trigger block's prefix.
    Writes writes() const {
        // Uses the host's ordered log, so repeated writes to one register each keep their place.
        return korv::testing::withoutPrefix(host.writes, kPrefix, korv::testing::WriteFilter::All);
    }

    void clearWrites() { host.writes.clear(); }
};

}  // namespace korv::trigger_testing
