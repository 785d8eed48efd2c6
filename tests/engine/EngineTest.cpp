// The engine's contract on a small applet of its own: register access by key, the setter contract,
// built names, catalogue and events.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "FakeEngineHost.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"

namespace {

using namespace korv::engine;
using korv::engine::testing::FakeEngineHost;

constexpr int32_t kPlainId = 10;
constexpr int32_t kPairId = 11;

// A table check accepts only these values, 1 and 7, so 2 is refused even though it lies between
// them.
constexpr EnumEntry pairRows[] = {
    {.displayText = "A", .value = 1, .symbolicName = "A"},
    {.displayText = "B", .value = 7, .symbolicName = "B"},
};
constexpr EnumTable pairTable{.name = "pairEntries", .rows = pairRows};

// The register list is ordered differently from the main applet and lacks BufferYOffset.
constexpr Reg testRegisterKeys[] = {Reg::BufferXLength, Reg::BufferXOffset};
// Lookups go by key, so this order need not match the main applet's.
constexpr auto testRegisters = registerList(testRegisterKeys);

// Writes the shadow to two registers in order. If the second write fails, one write has already
// reached the host, and the setter rolls the shadow back.
void applyBothRegisters(ParameterEngine& engine, const ParamRow& row, const SetValue&) {
    engine.writeRegister(Reg::BufferXLength, &engine.shadow(row.id).i, kTypeInt32);
    engine.writeRegister(Reg::BufferXOffset, &engine.shadow(row.id).i, kTypeInt32);
}

// BufferYOffset is not in testRegisters, so this write fails with kErrNotAvailable and a log line.
void applyMissingRegister(ParameterEngine& engine, const ParamRow& row, const SetValue&) {
    engine.writeRegister(Reg::BufferYOffset, &engine.shadow(row.id).i, kTypeInt32);
}

constexpr int32_t kMissingRegId = 12;
constexpr int32_t kRecordId = 13;

// Which record handler ran last.
const char* lastRecordHandler = "";
void setSingle(ParameterEngine&, const ParamRow&, const SetValue&, bool) {
    lastRecordHandler = "setSingle";
}
void setArray(ParameterEngine&, const ParamRow&, const SetValue&, bool) {
    lastRecordHandler = "setArray";
}
void getSingle(ParameterEngine&, const ParamRow&, void*) {
    lastRecordHandler = "getSingle";
}
void getArray(ParameterEngine&, const ParamRow&, void*) {
    lastRecordHandler = "getArray";
}

// PLAIN starts at 5, allows 0 to 100 and is applied by writing both registers. PAIR is written
// directly to BufferXOffset. MISSING has no start value, so its shadow is 0. RECORD has single and
// array forms for both directions.
constexpr ParamRow testParams[] = {
    {.id = kPlainId,
     .name = "PLAIN",
     .help = "Plain.",
     .start = {.i = 5},
     .check = {.kind = CheckKind::SignedRange, .min = 0, .max = 100},
     .apply = applyBothRegisters},
    {.id = kPairId,
     .name = "PAIR",
     .start = {.i = 1},
     .check = {.kind = CheckKind::Table, .table = &pairTable},
     .reg = Reg::BufferXOffset},
    {.id = kMissingRegId, .name = "MISSING", .apply = applyMissingRegister},
    {.id = kRecordId,
     .name = "RECORD",
     .kind = ValueKind::Record,
     .set = setSingle,
     .setArray = setArray,
     .get = getSingle,
     .getArray = getArray},
};

constexpr EnumTable testTables[] = {pairTable};
// Ev_Absent is given to the host beyond the 64th event in the catalogue test, so it is never
// found.
constexpr EventRow testEvents[] = {
    {.designPath = "Ev_Plain", .sdkName = "FG_EV_PLAIN"},
    {.designPath = "Ev_Other", .sdkName = "FG_EV_OTHER"},
    {.designPath = "Ev_Absent", .sdkName = "FG_EV_ABSENT"},
};

const AppletProfile testProfile{
    .appletName = "testapplet",
    .params = testParams,
    .registers = testRegisters,
    .enumTables = testTables,
    .events = testEvents,
    .handlerRegisters = {},
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Register paths are built from the keys, for example Device1_Process0_Buffer_0_XLength,
        // and resolved to 71 and 72.
        host.idsByName = {{"Device1_Process0_Buffer_0_XLength", 71},
                          {"Device1_Process0_Buffer_0_XOffset", 72}};
        engine.resolveDesignParameterIds();
        engine.buildCatalogues();
        host.logLines.clear();  // the test design has no events
    }
    // With rethrow false, the setter swallows failures and this returns 0; the shadow and writes
    // still show what happened.
    int set(int32_t id, int32_t value, bool rethrow = true) {
        try {
            engine.callSetter(id, SetValue{.i = value}, rethrow);
        } catch (int code) {
            return code;
        }
        return 0;
    }

    FakeEngineHost host;
    ParameterEngine engine{testProfile, host};
};

TEST_F(EngineTest, RegistersResolveByKeyWhateverTheirOrder) {
    EXPECT_EQ(engine.registerId(Reg::BufferXLength), 71);
    EXPECT_EQ(engine.registerId(Reg::BufferXOffset), 72);
    EXPECT_FALSE(engine.hasRegister(Reg::BufferYOffset));
    EXPECT_TRUE(host.logLines.empty());
}

// The host knows only XLength. Resolving logs XOffset once, and a later write to it throws
// kErrNotAvailable without reaching the host.
TEST_F(EngineTest, RegisterMissingFromTheDesignIsLoggedOnceAndNeverWritten) {
    FakeEngineHost other;
    other.idsByName = {{"Device1_Process0_Buffer_0_XLength", 71}};
    ParameterEngine e{testProfile, other};
    e.resolveDesignParameterIds();
    ASSERT_EQ(other.logLines.size(), 1u);
    EXPECT_EQ(other.logLines[0],
              "cannot retrieve TW id for TW parameter: 'Device1_Process0_Buffer_0_XOffset'");

    int32_t v = 3;
    // The inner catch checks the code and rethrows, so EXPECT_THROW still sees an int.
    EXPECT_THROW(
        {
            try {
                e.writeRegister(Reg::BufferXOffset, &v, kTypeInt32);
            } catch (int code) {
                EXPECT_EQ(code, kErrNotAvailable);
                throw;
            }
        },
        int);
    EXPECT_TRUE(other.writes.empty());
}

// The applet's handler names a key outside its own register list. The setter fails with
// kErrNotAvailable, writes nothing and restores the shadow to its start value 0.
TEST_F(EngineTest, KeyAbsentFromTheAppletFailsLoudlyInsteadOfWritingAnotherRegister) {
    EXPECT_EQ(set(kMissingRegId, 4), kErrNotAvailable);
    EXPECT_TRUE(host.writes.empty());
    ASSERT_EQ(host.logLines.size(), 1u);
    EXPECT_NE(host.logLines[0].find("not in the register list of testapplet"), std::string::npos);
    EXPECT_EQ(engine.shadow(kMissingRegId).i, 0);  // rolled back
}

// Null value pointers throw in both directions. A positive runtime answer (1) is thrown as it
// stands.
TEST_F(EngineTest, AccessorContract) {
    int32_t out = 0;
    EXPECT_THROW(engine.writeRegister(Reg::BufferXLength, nullptr, kTypeInt32), int);
    EXPECT_THROW(engine.readRegister(Reg::BufferXLength, nullptr, kTypeInt32), int);
    host.failures[71] = 1;  // a positive runtime answer is a failure too
    try {
        engine.readRegister(Reg::BufferXLength, &out, kTypeDouble);
        FAIL();
    } catch (int code) {
        EXPECT_EQ(code, 1);
    }
    EXPECT_TRUE(host.writes.empty());
}

// Trace for "second write fails": 9 passes the 0 to 100 range, and XLength takes it. XOffset (72)
// answers -77, so -77 is thrown, one write is counted and the shadow returns to 5. Quiet cases
// differ only in returning 0.
TEST_F(EngineTest, SetterContract) {
    struct Case {
        const char* name;
        int32_t id;
        int32_t value;
        int failId;  // runtime id that refuses, 0 for none
        bool rethrow;
        int expectedCode;
        int32_t expectedShadow;
        size_t expectedWrites;
    };
    const Case cases[] = {
        {.name = "accepted",
         .id = kPlainId,
         .value = 9,
         .failId = 0,
         .rethrow = true,
         .expectedCode = 0,
         .expectedShadow = 9,
         .expectedWrites = 2},
        {.name = "out of range",
         .id = kPlainId,
         .value = 101,
         .failId = 0,
         .rethrow = true,
         .expectedCode = kErrOutOfRange,
         .expectedShadow = 5,
         .expectedWrites = 0},
        {.name = "out of range quiet",
         .id = kPlainId,
         .value = -1,
         .failId = 0,
         .rethrow = false,
         .expectedCode = 0,
         .expectedShadow = 5,
         .expectedWrites = 0},
        {.name = "second write fails",
         .id = kPlainId,
         .value = 9,
         .failId = 72,
         .rethrow = true,
         .expectedCode = -77,
         .expectedShadow = 5,
         .expectedWrites = 1},
        {.name = "second write fails quiet",
         .id = kPlainId,
         .value = 9,
         .failId = 72,
         .rethrow = false,
         .expectedCode = 0,
         .expectedShadow = 5,
         .expectedWrites = 1},
        {.name = "table row",
         .id = kPairId,
         .value = 7,
         .failId = 0,
         .rethrow = true,
         .expectedCode = 0,
         .expectedShadow = 7,
         .expectedWrites = 1},
        {.name = "not a table row",
         .id = kPairId,
         .value = 2,
         .failId = 0,
         .rethrow = true,
         .expectedCode = kErrOutOfRange,
         .expectedShadow = 1,
         .expectedWrites = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.resetShadows();
        host.writes.clear();
        host.failures.clear();
        // failId 0 means every runtime id accepts.
        if (c.failId) host.failures[c.failId] = -77;
        EXPECT_EQ(set(c.id, c.value, c.rethrow), c.expectedCode);
        EXPECT_EQ(engine.shadow(c.id).i, c.expectedShadow);
        EXPECT_EQ(host.writes.size(), c.expectedWrites);
    }
}

// A name built from a format resolves to runtime id 90 and reads 0.25. A 3000-character result is
// refused with kErrNotAvailable. The failure set on 90 afterwards makes the same read throw, so
// the name is resolved and accessed on every call.
TEST_F(EngineTest, BuiltNamesAreBoundedAndAskedEachTime) {
    host.idsByName["Device1_Process0_BoardStatus_PoCXPCurrentPort_0"] = 90;
    host.reals[90] = 0.25;
    double current = 0;
    engine.accessBuiltName(Direction::Read, &current, kTypeDouble,
                           "Device1_Process0_BoardStatus_PoCXPCurrentPort_%u", 0u);
    EXPECT_EQ(current, 0.25);

    const std::string longName(3000, 'x');
    int32_t v = 0;
    try {
        engine.accessBuiltName(Direction::Write, &v, kTypeInt32, "%s%s", "Device1_Process0_",
                               longName.c_str());
        FAIL();
    } catch (int code) {
        EXPECT_EQ(code, kErrNotAvailable);
    }
    host.failures[90] = -5;
    EXPECT_THROW(engine.accessBuiltName(Direction::Read, &current, kTypeDouble,
                                        "Device1_Process0_BoardStatus_PoCXPCurrentPort_%u", 0u),
                 int);
}

// kTypeValueArray selects the array handler in each direction; any other type selects the single
// one.
TEST_F(EngineTest, RecordParametersPickTheArrayFormByValueType) {
    struct Case {
        bool isSet;
        int32_t type;
        const char* expected;
    };
    const Case cases[] = {
        {true, kTypeValueArray, "setArray"},     {true, kTypeIndexedValue, "setSingle"},
        {true, kTypeInt32, "setSingle"},         {false, kTypeValueArray, "getArray"},
        {false, kTypeIndexedValue, "getSingle"}, {false, kTypeInt32, "getSingle"},
    };
    IndexedValue cell{.value = 1, .index = 2};
    for (const Case& c : cases) {
        lastRecordHandler = "";
        if (c.isSet)
            engine.setSdkParameter(kRecordId, &cell, 0, c.type);
        else
            engine.getSdkParameter(kRecordId, &cell, 0, c.type);
        EXPECT_STREQ(lastRecordHandler, c.expected) << c.isSet << " " << c.type;
    }
}

// Of 70 host events, only the first 64 get mask bit 1 << index. Ev_Plain at 40 is published under
// both its SDK and design names. Ev_Other, of kind 2, appears only under its SDK name. Ev_64 and
// Ev_Absent at 65 are not seen, and the absent one is logged.
TEST(EngineCatalogue, EventsUseSixtyFourBitMasks) {
    FakeEngineHost host;
    for (int i = 0; i < 70; ++i) host.events.push_back({.name = "Ev_" + std::to_string(i), .kind = 1});
    host.events[40] = {.name = "Ev_Plain", .kind = 1};
    host.events[63] = {.name = "Ev_Other", .kind = 2};   // other kinds still count for the SDK name
    host.events[65] = {.name = "Ev_Absent", .kind = 1};  // beyond the first 64: not seen
    ParameterEngine engine{testProfile, host};
    engine.buildCatalogues();
    const Catalogue& c = engine.catalogue();
    EXPECT_EQ(c.eventMasksByName.at("FG_EV_PLAIN"), uint64_t{1} << 40);
    EXPECT_EQ(c.eventMasksByName.at("Ev_Plain"), uint64_t{1} << 40);
    EXPECT_EQ(c.eventNamesByMask.at(uint64_t{1} << 40), "FG_EV_PLAIN");
    EXPECT_EQ(c.eventMasksByName.at("FG_EV_OTHER"), uint64_t{1} << 63);
    EXPECT_EQ(c.eventMasksByName.count("Ev_Other"), 0u);
    EXPECT_EQ(c.eventMasksByName.count("Ev_64"), 0u);
    EXPECT_EQ(c.eventMasksByName.count("FG_EV_ABSENT"), 0u);
    ASSERT_EQ(host.logLines.size(), 1u);
    EXPECT_EQ(host.logLines[0], "cannot retrieve event id for internal event: 'Ev_Absent'");
}

// RegGone has no id and is skipped. DRA ids are 1000000 plus the runtime id, so RegB's 6 gives
// 1000006. ParamX is switched on by "YES" and becomes DTWA_ParamX. paramNeg has id -3, ParamOff's
// value does not switch it on, and Unknown has no id.
TEST(EngineCatalogue, DirectAccessNamesFollowTheCatalogue) {
    FakeEngineHost host;
    host.dra = true;
    host.designRegisters = {"RegA", "RegGone", "RegB"};  // RegGone has no id
    host.idsByName = {{"RegA", 5}, {"RegB", 6}, {"ParamX", 40}, {"paramNeg", -3}};
    host.settings = {{"ParamX", "YES"}, {"paramNeg", "on"}, {"ParamOff", "maybe"}, {"Unknown", "1"}};
    ParameterEngine engine{testProfile, host};
    engine.buildCatalogues();
    const Catalogue& c = engine.catalogue();
    const int32_t first = static_cast<int32_t>(std::size(testParams));  // right after the catalogue
    EXPECT_EQ(c.parameterNamesByIndex.at(first), "DRA_RegA");
    EXPECT_EQ(c.parameterNamesByIndex.at(first + 1), "DRA_RegB");
    EXPECT_EQ(c.parameterIdsByName.at("DRA_RegB"), 1000006);
    // Only a known, switched-on parameter is published; an id below 1 means absent.
    EXPECT_EQ(c.parameterNamesByIndex.at(first + 2), "DTWA_ParamX");
    EXPECT_EQ(c.parameterNamesByIndex.size(), static_cast<size_t>(first + 3));
    EXPECT_EQ(c.designParameterIdsByName.at("DTWA_ParamX"), 2000040);
    EXPECT_EQ(c.designParameterIdsByName.size(), 1u);
}

// state<T>() returns the same object on each call for one engine instance.
TEST(EngineState, FamilyStateLivesWithTheInstance) {
    struct Counter {
        int calls = 0;
    };
    FakeEngineHost host;
    ParameterEngine engine{testProfile, host};
    engine.state<Counter>().calls += 2;
    EXPECT_EQ(engine.state<Counter>().calls, 2);
}

}  // namespace
