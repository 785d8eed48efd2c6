/*
 * Records what an engine writes to the lookup-table registers and wraps that engine for gtest
 * fixtures. TableHost forwards each runtime SET to the fake host first. When that succeeds, it
 * copies slices and indexed values into a per-register table the way the design stores them and
 * counts the call. LutEngine builds the mosaikframe engine on that host, defines the registers
 * before the engine resolves its design ids and builds catalogues, and turns thrown handler codes
 * into return values through setCode and getCode.
 */
#pragma once

// mosaikframe's parameter engine on a scripted runtime that also keeps what the lookup-table
// registers received, the way the design places slices and indexed elements.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "EngineCalls.h"
#include "FakeEngineHost.h"
#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/mosaikframe/Tables.h"
#include "tests/support/ValueRecords.h"

namespace korv::lut::testing {

using engine::testing::getCode;
using engine::testing::setCode;

using engine::IndexedValue;
using engine::ValueArray;
using korv::testing::sliceOf;

class TableHost : public engine::testing::FakeEngineHost {
public:
    // A table is created on the first write to its register, sized to `entries` and filled with
    // zeros.
    std::map<int32_t, std::vector<uint32_t>> designTables;  // by register id, `entries` each
    uint32_t entries = 16384;
    // Counts calls, not entries: a slice of any length adds one.
    int tableWrites = 0;

    int runtimeSet(int32_t id, const void* value, uint32_t index, int32_t type) override {
        // A failure injected in the fake host is returned before anything is recorded, so a
        // refused write leaves the recorded table as it was.
        const int result = FakeEngineHost::runtimeSet(id, value, index, type);
        if (result != 0) return result;
        if (type == engine::kTypeValueArray || type == engine::kTypeIndexedValue) {
            ++tableWrites;
            std::vector<uint32_t>& table = designTables[id];
            // A new table is zero-filled to `entries`, while one already that size keeps its
            // contents.
            table.resize(entries, 0);
            if (type == engine::kTypeIndexedValue) {
                IndexedValue item;
                // The value arrives as raw bytes behind a void pointer, so it is copied out into a
                // properly typed object.
                std::memcpy(&item, value, sizeof item);
                // at() throws std::out_of_range for an index past the table. The int catch in
                // setCode does not take it, so such a write ends the test with an exception.
                table.at(item.index) = item.value;
            } else {
                ValueArray slice;
                std::memcpy(&slice, value, sizeof slice);
                // Indexed elements go to their own index, while plain words go in order from
                // firstIndex.
                if (slice.elementType == engine::kTypeIndexedValue) {
                    const auto* items = static_cast<const IndexedValue*>(slice.data);
                    for (uint32_t i = 0; i < slice.count; ++i) table.at(items[i].index) = items[i].value;
                } else {
                    const auto* words = static_cast<const uint32_t*>(slice.data);
                    for (uint32_t i = 0; i < slice.count; ++i) table.at(slice.firstIndex + i) = words[i];
                }
            }
        }
        return 0;
    }
};

class LutEngine : public ::testing::Test {
protected:
    void SetUp() override {
        host.defineRegisters(mosaikframe::form().profile.registers);
        engine.resolveDesignParameterIds();
        engine.buildCatalogues();
    }

    template <class T>
    int set(int32_t id, const T& value, int32_t type = engine::kTypeInt32) {
        return setCode(engine, id, &value, type);
    }
    int setText(int32_t id, const std::string& text) {
        return setCode(engine, id, text.c_str(), engine::kTypeText);
    }
    int get(int32_t id, void* value, int32_t type = engine::kTypeInt32) {
        return getCode(engine, id, value, type);
    }
    int32_t reg(const char* path) { return host.idOf(path); }
    std::vector<uint32_t>& design(const char* path) {
        std::vector<uint32_t>& table = host.designTables[reg(path)];
        // Sized to 16384, so a register never written compares as 16384 zeros and can be indexed.
        table.resize(16384, 0);
        return table;
    }
    // The applet's copy of one table, read through GET as a slice.
    std::vector<uint32_t> copyOf(int32_t valueId) {
        // 0xdeadbeef marks entries the GET leaves untouched, since no 14-bit entry can equal it.
        std::vector<uint32_t> table(16384, 0xdeadbeef);
        ValueArray slice = sliceOf(2, 0, 16384, table.data());
        EXPECT_EQ(get(valueId, &slice, engine::kTypeValueArray), 0);
        return table;
    }

    static constexpr const char* kRed = "Device1_Process0_LookupTable_R_LUTcontent";
    static constexpr const char* kGreen = "Device1_Process0_LookupTable_G_LUTcontent";
    static constexpr const char* kBlue = "Device1_Process0_LookupTable_B_LUTcontent";

    // Declared before engine, which takes it by reference in its initializer.
    TableHost host;
    engine::ParameterEngine engine{mosaikframe::form().profile, host};
};

}  // namespace korv::lut::testing
