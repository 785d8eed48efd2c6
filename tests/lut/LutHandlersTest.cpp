// Lookup tables and white balance of mosaikframe through SET and GET: processing curves, entries,
// slices, and the applet's copy kept in step with the design.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "LutFixture.h"
#include "base/ParameterNode.h"
#include "tests/support/ValueRecords.h"

namespace {

using namespace korv::engine;
using namespace korv::sdk;
using namespace korv::lut::testing;
using korv::engine::testing::expectSliceReads;
using korv::engine::testing::SliceRead;

// Adds parameter nodes for the file and processing ids, so tests can read the access the engine
// assigns to them, then switches to the processing type.
class LutHandlers : public LutEngine {
protected:
    void SetUp() override {
        LutEngine::SetUp();
        for (const int32_t id : {FG_LUT_CUSTOM_FILE, FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA,
                                 FG_PROCESSING_OFFSET, FG_PROCESSING_INVERT}) {
            // std::map keeps element addresses stable across later inserts, so the pointers handed
            // to the host stay valid.
            nodes[id] = ParameterNode{};
            host.nodes[id] = &nodes[id];
        }
        ASSERT_EQ(set(FG_LUT_TYPE, 3), 0);
    }
    int32_t access(int32_t id) { return nodes[id].access; }
    double getDouble(int32_t id) {
        double v = -1.0;
        EXPECT_EQ(get(id, &v), 0);
        return v;
    }

    std::map<int32_t, ParameterNode> nodes;
};

// The start values give the identity curve: entry i holds i in each colour table, in the design
// and in the applet's copy alike.
TEST_F(LutHandlers, StartValuesGiveIdentityInEveryTable) {
    for (const char* path : {kRed, kGreen, kBlue}) {
        SCOPED_TRACE(path);
        const std::vector<uint32_t>& table = design(path);
        for (uint32_t i : {0u, 1u, 8191u, 16383u}) EXPECT_EQ(table[i], i);
    }
    EXPECT_EQ(copyOf(FG_LUT_VALUE_BLUE)[12345], 12345u);
    ASSERT_EQ(set(FG_PROCESSING_INVERT, 1), 0);
    // Inverted, entry 0 becomes 16383 − 0 and entry 16383 becomes 0.
    EXPECT_EQ(design(kGreen)[0], 16383u);
    EXPECT_EQ(copyOf(FG_LUT_VALUE_GREEN)[16383], 0u);
    int32_t bits[3] = {-1, -1, -1};
    EXPECT_EQ(get(FG_LUT_IN_BITS, &bits[0]), 0);
    EXPECT_EQ(get(FG_LUT_OUT_BITS, &bits[1]), 0);
    EXPECT_EQ(get(FG_LUT_IMPLEMENTATION_TYPE, &bits[2]), 0);
    EXPECT_EQ(bits[0], 14);
    EXPECT_EQ(bits[1], 14);
    EXPECT_EQ(bits[2], 0);
}

// Each value tried lies just outside offset −1..1, gain 0..16384 or gamma −1000..1000. Each must
// answer kErrOutOfRange, read back as before, and cause no table write.
TEST_F(LutHandlers, ProcessingValuesOutsideTheirRangeChangeNothing) {
    struct Case {
        const char* name;
        int32_t id;
        double value;
    };
    const Case cases[] = {
        {"offset above 1", FG_PROCESSING_OFFSET, 1.5},
        {"offset below -1", FG_PROCESSING_OFFSET, -1.01},
        {"negative gain", FG_PROCESSING_GAIN, -0.1},
        {"gain above 16384", FG_PROCESSING_GAIN, 16384.5},
        {"gamma above 1000", FG_PROCESSING_GAMMA, 1000.5},
        {"gamma below -1000", FG_PROCESSING_GAMMA, -1001.0},
    };
    const int writesBefore = host.tableWrites;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double before = getDouble(c.id);
        EXPECT_EQ(set(c.id, c.value), kErrOutOfRange);
        EXPECT_EQ(getDouble(c.id), before);
    }
    EXPECT_EQ(set(FG_PROCESSING_INVERT, 2), kErrOutOfRange);
    // Type 1 is refused. Only types 0 and 3 are accepted in these tests.
    EXPECT_EQ(set(FG_LUT_TYPE, 1), kErrOutOfRange);
    EXPECT_EQ(host.tableWrites, writesBefore);
}

TEST_F(LutHandlers, TypeSwitchesCurvesAndTreeAccess) {
    const int writesBefore = host.tableWrites;
    // Custom type with an empty file: nothing to load, the processing values turn read-only.
    ASSERT_EQ(set(FG_LUT_TYPE, 0), 0);
    // With the custom type the file node gets access 7 and the processing nodes get 1.
    EXPECT_EQ(access(FG_LUT_CUSTOM_FILE), 7);
    EXPECT_EQ(access(FG_PROCESSING_GAIN), 1);
    EXPECT_EQ(access(FG_PROCESSING_INVERT), 1);
    // The gain is accepted and stored, but with the custom type in force no curve is written, so
    // entry 100 stays 100.
    ASSERT_EQ(set(FG_PROCESSING_GAIN, 2.0), 0);
    EXPECT_EQ(host.tableWrites, writesBefore);
    EXPECT_EQ(design(kRed)[100], 100u);

    ASSERT_EQ(set(FG_LUT_TYPE, 3), 0);
    EXPECT_EQ(access(FG_LUT_CUSTOM_FILE), 1);
    EXPECT_EQ(access(FG_PROCESSING_OFFSET), 7);
    // Back at type 3, the stored gain of 2 takes effect: three writes, and entry 100 becomes 200.
    EXPECT_EQ(host.tableWrites, writesBefore + 3);
    EXPECT_EQ(design(kRed)[100], 200u);
}

// Every table holds the curve of the processing values in force, whatever came between: an entry
// written by hand, values changed and changed back, or a gamma of zero with the other sign.
TEST_F(LutHandlers, TablesFollowTheProcessingValuesInForce) {
    // A hand-written entry is overwritten by the next processing SET, even one that sets invert to
    // the value it already has.
    ASSERT_EQ(set(FG_LUT_VALUE_GREEN, IndexedValue{.value = 5, .index = 100}, kTypeIndexedValue), 0);
    ASSERT_EQ(set(FG_PROCESSING_INVERT, 0), 0);
    EXPECT_EQ(design(kGreen)[100], 100u);
    EXPECT_EQ(copyOf(FG_LUT_VALUE_GREEN)[100], 100u);

    struct Step {
        const char* name;
        double gamma;
        uint32_t index;
        uint32_t entry;
    };
    // Gamma two gives √(363·16383) ≈ 2439. Gamma 0 makes the exponent +∞, so every entry below the
    // top goes to 0. −0.0 makes it −∞, so the same fractions grow without bound and saturate at
    // 16383.
    const Step steps[] = {
        {"gamma two", 2.0, 363, 2439},
        {"gamma one again", 1.0, 363, 363},
        {"gamma zero", 0.0, 100, 0},
        {"gamma minus zero", -0.0, 100, 16383},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_EQ(set(FG_PROCESSING_GAMMA, step.gamma), 0);
        for (const char* path : {kRed, kGreen, kBlue})
            EXPECT_EQ(design(path)[step.index], step.entry) << path;
        // The applet's copy follows the design at every step.
        EXPECT_EQ(copyOf(FG_LUT_VALUE_BLUE)[step.index], step.entry);
    }
}

TEST_F(LutHandlers, FailedTableWriteRestoresTheProcessingValue) {
    // Only the green register fails, so the gain SET stops after the red table is written and
    // before green is.
    host.failures[reg(kGreen)] = -77;
    EXPECT_EQ(set(FG_PROCESSING_GAIN, 2.0), -77);
    EXPECT_EQ(getDouble(FG_PROCESSING_GAIN), 1.0);
    // The red table was written before the failure and keeps the new curve.
    EXPECT_EQ(design(kRed)[100], 200u);
}

// Each case compares the whole table. A refused entry changes neither the applet's copy nor the
// design, and an accepted one changes exactly its own index.
TEST_F(LutHandlers, SingleEntries) {
    struct Case {
        const char* name;
        uint32_t index;
        uint32_t value;
        int expected;
    };
    const Case cases[] = {
        {"last entry, largest value", 16383, 16383, 0},
        {"first entry", 0, 77, 0},
        {"index past the table", 16384, 1, kErrOutOfRange},
        {"value above the maximum", 5, 16384, kErrOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint32_t> before = copyOf(FG_LUT_VALUE_RED);
        EXPECT_EQ(set(FG_LUT_VALUE_RED, IndexedValue{.value = c.value, .index = c.index}, kTypeIndexedValue),
                  c.expected);
        std::vector<uint32_t> expected = before;
        if (c.expected == 0) expected[c.index] = c.value;
        EXPECT_EQ(copyOf(FG_LUT_VALUE_RED), expected);
        EXPECT_EQ(design(kRed), expected);
    }
    IndexedValue read{.value = 0, .index = 16383};
    EXPECT_EQ(get(FG_LUT_VALUE_RED, &read, kTypeIndexedValue), 0);
    EXPECT_EQ(read.value, 16383u);
    read.index = 16384;
    // GET answers kErrNotExisting for an index past the table, where SET answered kErrOutOfRange.
    EXPECT_EQ(get(FG_LUT_VALUE_RED, &read, kTypeIndexedValue), kErrNotExisting);

    // With the red register failing, the applet's copy keeps 16383 at entry 16383: it is not
    // updated when the design write fails.
    host.failures[reg(kRed)] = -5;
    EXPECT_EQ(set(FG_LUT_VALUE_RED, IndexedValue{.value = 1, .index = 16383}, kTypeIndexedValue), -5);
    EXPECT_EQ(copyOf(FG_LUT_VALUE_RED)[16383], 16383u);
}

TEST_F(LutHandlers, Slices) {
    struct Case {
        const char* name;
        uint32_t elementType;
        uint32_t first;
        uint32_t count;
        std::vector<uint32_t> words;      // data for element types 1 and 2
        std::vector<IndexedValue> items;  // data for element type 0x1002
        bool nullData;
        int expected;
        std::vector<std::pair<uint32_t, uint32_t>> changed;  // index, new entry
    };
    // In "count that wraps the sum", 1 + 0xffffffff wraps to 0 in 32 bits and must still be
    // refused. Items read as {value, index}, so {7, 100} puts 7 at entry 100. Element type 4
    // answers kErrNotExisting rather than kErrOutOfRange.
    const Case cases[] = {
        {"slice at the end",
         2,
         16380,
         4,
         {1, 2, 3, 4},
         {},
         false,
         0,
         {{16380, 1}, {16381, 2}, {16382, 3}, {16383, 4}}},
        {"element type 1", 1, 10, 2, {5, 6}, {}, false, 0, {{10, 5}, {11, 6}}},
        {"one past the end", 2, 16380, 5, {1, 2, 3, 4, 5}, {}, false, kErrOutOfRange, {}},
        {"first index past the end", 2, 16384, 0, {}, {}, false, kErrOutOfRange, {}},
        {"count that wraps the sum", 2, 1, 0xffffffffu, {}, {}, false, kErrOutOfRange, {}},
        {"third value too large", 2, 0, 4, {1, 2, 16384, 4}, {}, false, kErrOutOfRange, {}},
        {"64-bit elements", 4, 0, 1, {1, 0}, {}, false, kErrNotExisting, {}},
        {"null data", 2, 0, 3, {}, {}, true, kErrOutOfRange, {}},
        {"indexed elements land at their index",
         0x1002,
         0,
         2,
         {},
         {{7, 100}, {9, 16000}},
         false,
         0,
         {{100, 7}, {16000, 9}}},
        {"indexed element past the end", 0x1002, 0, 1, {}, {{1, 16384}}, false, kErrOutOfRange, {}},
        {"indexed value too large", 0x1002, 0, 1, {}, {{16384, 3}}, false, kErrOutOfRange, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint32_t> before = copyOf(FG_LUT_VALUE_GREEN);
        // Mutable copies, because the const cases only yield const pointers and data below is a
        // plain void*.
        std::vector<uint32_t> words = c.words;
        std::vector<IndexedValue> items = c.items;
        void* data = c.nullData                ? nullptr
                     : c.elementType == 0x1002 ? static_cast<void*>(items.data())
                                               : words.data();
        const ValueArray slice = sliceOf(c.elementType, c.first, c.count, data);
        EXPECT_EQ(set(FG_LUT_VALUE_GREEN, slice, kTypeValueArray), c.expected);
        // Only the listed entries may differ from before. Refused slices list none, so nothing may
        // change.
        std::vector<uint32_t> expected = before;
        for (const auto& [index, value] : c.changed) expected[index] = value;
        EXPECT_EQ(copyOf(FG_LUT_VALUE_GREEN), expected);
        EXPECT_EQ(design(kGreen), expected);
    }
}

// Both slices fail on the blue register. Entries 5..7 and entry 20 must read their identity values
// afterwards, even though both indexed items name index 20.
TEST_F(LutHandlers, FailedSliceWritePutsOldEntriesBack) {
    host.failures[reg(kBlue)] = -3;
    std::vector<uint32_t> words = {9, 9, 9};
    EXPECT_EQ(set(FG_LUT_VALUE_BLUE, sliceOf(2, 5, 3, words.data()), kTypeValueArray), -3);
    std::vector<IndexedValue> items = {{1, 20}, {2, 20}};
    EXPECT_EQ(set(FG_LUT_VALUE_BLUE, sliceOf(0x1002, 0, 2, items.data()), kTypeValueArray), -3);
    const std::vector<uint32_t> table = copyOf(FG_LUT_VALUE_BLUE);
    EXPECT_EQ(table[5], 5u);
    EXPECT_EQ(table[7], 7u);
    EXPECT_EQ(table[20], 20u);
}

// Reads fill the caller's buffers. The words from index 16382 become 16382 and 16383, and each
// indexed item gets the entry at its own index (300 and 16383). A slice past entry 16383, element
// type 5 or a null buffer answers kErrNotExisting.
TEST_F(LutHandlers, SliceReads) {
    std::vector<uint32_t> words(2, 0);
    std::vector<IndexedValue> items = {{0, 300}, {0, 16383}};
    const SliceRead reads[] = {
        {"words", FG_LUT_VALUE_RED, 1, 16382, 2, words.data(), 0},
        {"indexed elements", FG_LUT_VALUE_RED, 0x1002, 0, 2, items.data(), 0},
        {"past the end", FG_LUT_VALUE_RED, 2, 16383, 2, words.data(), kErrNotExisting},
        {"doubles", FG_LUT_VALUE_RED, 5, 0, 1, words.data(), kErrNotExisting},
        {"null data", FG_LUT_VALUE_RED, 2, 0, 1, nullptr, kErrNotExisting},
    };
    expectSliceReads(engine, reads);
    EXPECT_EQ(words, (std::vector<uint32_t>{16382, 16383}));
    EXPECT_EQ(items[0].value, 300u);
    EXPECT_EQ(items[1].value, 16383u);
}

// Each factor goes to its own coefficient register. 3.9990234375, which is 4 − 1/1024, is
// accepted, while 4.0 is refused.
TEST_F(LutHandlers, WhiteBalanceFactors) {
    struct Case {
        const char* name;
        int32_t id;
        const char* coefficient;
        double value;
        int expected;
    };
    const Case cases[] = {
        {"red at its maximum", FG_SCALINGFACTOR_RED, "Device1_Process0_Bayer_White_RedCoefficient",
         3.9990234375, 0},
        {"green zero", FG_SCALINGFACTOR_GREEN, "Device1_Process0_Bayer_White_GreenCoefficient", 0.0, 0},
        {"blue", FG_SCALINGFACTOR_BLUE, "Device1_Process0_Bayer_White_BlueCoefficient", 1.25, 0},
        {"red 4.0", FG_SCALINGFACTOR_RED, "Device1_Process0_Bayer_White_RedCoefficient", 4.0, kErrOutOfRange},
        {"negative blue", FG_SCALINGFACTOR_BLUE, "Device1_Process0_Bayer_White_BlueCoefficient", -0.5,
         kErrOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The coefficient is erased first, so a refused SET can be seen to write nothing.
        host.reals.erase(reg(c.coefficient));
        const double before = getDouble(c.id);
        EXPECT_EQ(set(c.id, c.value), c.expected);
        if (c.expected == 0) {
            EXPECT_EQ(host.reals.at(reg(c.coefficient)), c.value);
            EXPECT_EQ(getDouble(c.id), c.value);
        } else {
            EXPECT_EQ(host.reals.count(reg(c.coefficient)), 0u);
            EXPECT_EQ(getDouble(c.id), before);
        }
    }
    host.failures[reg("Device1_Process0_Bayer_White_RedCoefficient")] = -9;
    // Red still holds 3.9990234375 from the first case, because "red 4.0" was refused. The failing
    // write leaves that value in place.
    EXPECT_EQ(set(FG_SCALINGFACTOR_RED, 2.0), -9);
    EXPECT_EQ(getDouble(FG_SCALINGFACTOR_RED), 3.9990234375);
}

}  // namespace
