/*
 * Gives each test a fresh scripted host and an engine on mosaikframe's profile, with the geometry
 * and camera-simulator families attached. SetUp runs in a fixed order: it numbers the register
 * paths, names the two trash ids, resolves ids, builds catalogues, presets buffer registers, fills
 * the design info, registers parameter nodes and applies geometry start values. Tests drive SET
 * and GET through helpers that turn a thrown int into a return code. They read writes back with
 * the prefix removed, and each read clears the host's log. nodeStore owns the nodes; the host
 * keeps only raw pointers to them.
 */
#pragma once

// An engine on mosaikframe's tables over the scripted host, with the read-out's start values, a
// design with three output-format inputs and a frame buffer of A = 20, D = 64, parallelism 4.
// Register writes read back in order, names after "Device1_Process0_".

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakeEngineHost.h"
#include "base/ParameterNode.h"
#include "base/TypedAccess.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/designinfo/DesignReadOut.h"
#include "generated/mosaikframe/Tables.h"

namespace korv::geometry_testing {

namespace sdk = korv::sdk;
using korv::engine::ParameterEngine;
using korv::engine::testing::FakeEngineHost;

using korv::testing::Write;
using korv::testing::Writes;

// No design name gives these ids, so SetUp names them through extraNames for the write log. They
// are the trash-enable ids of the first two output-format inputs.
inline constexpr int32_t kTrashIdCol24 = 901;
inline constexpr int32_t kTrashIdCol36 = 902;

// The profile is taken by value, so the form's own profile keeps its family pointers unchanged.
inline engine::AppletProfile withFamilies(engine::AppletProfile profile) {
    profile.geometry = &mosaikframe::geometryProfile;
    profile.cameraSimulator = &mosaikframe::cameraSimulatorProfile;
    return profile;
}

class HandlerFixture : public ::testing::Test {
protected:
    FakeEngineHost host;
    // profile and host are declared above engine, so both exist before engine is constructed from
    // them.
    engine::AppletProfile profile = withFamilies(mosaikframe::form().profile);
    ParameterEngine engine{profile, host};
    std::map<int32_t, std::unique_ptr<ParameterNode>> nodeStore;

    void SetUp() override {
        // Register paths get ids from 100 in row order. This must come before
        // resolveDesignParameterIds, and before any preset, because regId looks names up here.
        host.defineRegisters(mosaikframe::registerRows);
        host.extraNames[kTrashIdCol24] = "Device1_Process0_Convert0_VirtualTrash_EnableTrash_Value";
        host.extraNames[kTrashIdCol36] = "Device1_Process0_Convert1_VirtualTrash_EnableTrash_Value";
        engine.resolveDesignParameterIds();
        engine.buildCatalogues();
        // preset writes host.integers directly, so these values add no entry to the write log.
        preset("Buffer_0_DRAM_DRAM_A_0_RamAddressWidth", 20);
        preset("Buffer_0_DRAM_DRAM_A_0_RamDataWidth", 64);
        preset("Buffer_0_LinkPixelSpace_Parallelism", 4);

        designinfo::DesignInfo& info = engine.state<designinfo::DesignInfo>();
        info.outputFormatInputCount = 3;
        info.outputFormatMaxBits = 16;
        info.outputFormatInputs[0] = {
            .formatCode = 2, .bits = 8, .used = true, .trashEnableId = kTrashIdCol24};
        info.outputFormatInputs[1] = {
            .formatCode = 7, .bits = 12, .used = true, .trashEnableId = kTrashIdCol36};
        // The third input is unused and has no trash id.
        info.outputFormatInputs[2] = {.formatCode = 6, .bits = 16, .used = false, .trashEnableId = 0};

        for (int32_t id : {sdk::FG_SENSORWIDTH, sdk::FG_SENSORHEIGHT, sdk::FG_WIDTH, sdk::FG_HEIGHT,
                           sdk::FG_XOFFSET, sdk::FG_YOFFSET, sdk::FG_CUSTOM_BIT_SHIFT_RIGHT,
                           sdk::FG_CAMERASIMULATOR_WIDTH, sdk::FG_CAMERASIMULATOR_LINE_GAP,
                           sdk::FG_CAMERASIMULATOR_HEIGHT, sdk::FG_CAMERASIMULATOR_FRAME_GAP}) {
            addNode(id, ParameterKind::Integer);
        }
        for (int32_t id : {sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, sdk::FG_CAMERASIMULATOR_LINERATE,
                           sdk::FG_CAMERASIMULATOR_FRAMERATE}) {
            addNode(id, ParameterKind::Float);
        }
        // Runs last, after nodes and preset registers exist.
        mosaikframe::geometryStartValues(engine);
    }

    // Replaces any earlier node for the id. The host receives a raw pointer, which stays valid
    // while nodeStore holds the node.
    ParameterNode& addNode(int32_t id, ParameterKind kind) {
        auto& slot = nodeStore[id];
        slot = std::make_unique<ParameterNode>();
        slot->kind = kind;
        slot->id = id;
        host.nodes[id] = slot.get();
        return *slot;
    }

    // Throws std::out_of_range for an id that addNode never registered.
    ParameterNode& node(int32_t id) { return *nodeStore.at(id); }

    int32_t regId(const std::string& suffix) const {
        const int32_t id = host.idOf("Device1_Process0_" + suffix);
        // A missing name is recorded as a failure, but 0 is still returned, so preset or fail then
        // act on id 0.
        EXPECT_GT(id, 0) << suffix;
        return id;
    }

    void preset(const std::string& suffix, int64_t value) { host.integers[regId(suffix)] = value; }
    void fail(const std::string& suffix, int code) { host.failures[regId(suffix)] = code; }

    // Only int codes are caught; any other exception propagates to the test.
    int set(int32_t id, int32_t value) {
        try {
            engine.setSdkParameter(id, &value, 0, engine::kTypeInt32);
            return 0;
        } catch (int code) {
            return code;
        }
    }

    int setDouble(int32_t id, double value) {
        try {
            engine.setSdkParameter(id, &value, 0, engine::kTypeDouble);
            return 0;
        } catch (int code) {
            return code;
        }
    }

    // Sets and expects success, so a table row's preparation cannot fail silently.
    void prepare(int32_t id, int32_t value) { ASSERT_EQ(set(id, value), 0) << "id " << id << " = " << value; }

    // No catch here, so a code thrown by GET leaves the test. The value -1 remains if GET writes
    // nothing.
    int32_t getInt(int32_t id) {
        int32_t value = -1;
        engine.getSdkParameter(id, &value, 0, engine::kTypeInt32);
        return value;
    }

    double getDouble(int32_t id) {
        double value = -1.0;
        engine.getSdkParameter(id, &value, 0, engine::kTypeDouble);
        return value;
    }

    // The writes so far, names after "Device1_Process0_"; the log is cleared.
    Writes takeWrites() {
        Writes out =
            korv::testing::withoutPrefix(host.writes, "Device1_Process0_", korv::testing::WriteFilter::All);
        // Clearing the log means each call returns only the writes made since the previous call.
        host.writes.clear();
        return out;
    }
};

}  // namespace korv::geometry_testing
