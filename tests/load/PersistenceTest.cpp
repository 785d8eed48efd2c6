// The three walkers on a small applet of seven parameters: what a save writes and when it reports a
// file that could not be loaded, the order and isolation of the two load phases, and defaults.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "FakeEngineHost.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/LoadAccess.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/persist/Persistence.h"
#include "tests/load/EngineFiles.h"
#include "tests/support/TextFiles.h"

namespace {

using namespace korv::engine;
using korv::engine::testing::FakeEngineHost;

constexpr int32_t kCount = 1;     // int32, range 0..100
constexpr int32_t kRate = 2;      // double
constexpr int32_t kName = 3;      // text
constexpr int32_t kMode = 4;      // set after the others; remembers kCount's shadow when applied
constexpr int32_t kMeasured = 5;  // only saved; its getter reads the design
constexpr int32_t kLevel = 6;     // only a default, which its setter refuses
constexpr int32_t kUnsaved = 7;   // not in files, no default

// What the apply steps saw, in order: "id=value".
std::vector<std::string> applied;
// Getter failures by id (0: none).
int failingGetter = 0;

void recordApply(ParameterEngine& engine, const ParamRow& row, const SetValue& value) {
    std::ostringstream line;
    line << row.id << "=";
    if (row.kind == ValueKind::Double)
        line << value.d;
    else if (row.kind == ValueKind::Text)
        line << value.text;
    else
        line << value.i;
    if (row.id == kMode) line << " count=" << engine.shadow(kCount).i;
    applied.push_back(line.str());
}

void getOrFail(ParameterEngine& engine, const ParamRow& row, void* out) {
    if (failingGetter == row.id) throw kErrNotAvailable;
    if (row.kind == ValueKind::Double)
        *static_cast<double*>(out) = engine.shadow(row.id).d;
    else
        *static_cast<int32_t*>(out) = engine.shadow(row.id).i;
}

const ParamRow rows[] = {
    {.id = kCount,
     .name = "P_COUNT",
     .start = {.i = 7},
     .check = {.kind = CheckKind::SignedRange, .min = 0, .max = 100},
     .apply = recordApply,
     .persist = kPersistAll},
    {.id = kRate,
     .name = "P_RATE",
     .kind = ValueKind::Double,
     .start = {.d = 0.5},
     .apply = recordApply,
     .get = getOrFail,
     .persist = kPersistSaved | kPersistLoadPhase1},
    {.id = kName,
     .name = "P_NAME",
     .kind = ValueKind::Text,
     .start = {.text = "start"},
     .apply = recordApply,
     .persist = kPersistAll},
    // Its start value lies outside its range: the setter refuses it as a default.
    {.id = kLevel,
     .name = "P_LEVEL",
     .start = {.i = 200},
     .check = {.kind = CheckKind::SignedRange, .min = 0, .max = 100},
     .apply = recordApply,
     .persist = kPersistDefault},
    {.id = kMode,
     .name = "P_MODE",
     .start = {.i = 1},
     .apply = recordApply,
     .persist = kPersistSaved | kPersistLoadPhase2 | kPersistDefault},
    {.id = kMeasured,
     .name = "P_MEASURED",
     .access = Access::ReadOnly,
     .start = {.i = 42},
     .get = getOrFail,
     .persist = kPersistSaved},
    {.id = kUnsaved, .name = "P_UNSAVED", .start = {.i = 3}, .apply = recordApply},
};

const AppletProfile profile{
    .appletName = "persistapplet",
    .params = rows,
    .registers = {},
    .enumTables = {},
    .events = {},
    .handlerRegisters = {},
};

class Persistence : public ::testing::Test {
protected:
    void SetUp() override {
        applied.clear();
        failingGetter = 0;
    }
    void TearDown() override { std::remove(path.c_str()); }

    // Saves the port section; the code the save throws, or 0.
    int save() { return korv::loadtest::saveTo(engine, path); }
    bool load(const std::string& portSection) {
        return korv::loadtest::loadPortSection(engine, path, portSection);
    }

    const std::string path = "persistence_test.tcf";
    FakeEngineHost host;
    ParameterEngine engine{profile, host};
};

TEST_F(Persistence, SaveWritesSavedRowsInTableOrder) {
    engine.shadow(kName).text = "a b=c";
    EXPECT_EQ(save(), 0);
    // Shortest exact doubles; the text keeps its "=".
    EXPECT_EQ(korv::testing::readText(path),
              "\n[Port A]\nP_COUNT=7;\nP_RATE=0.5;\nP_NAME='a b=c';\nP_MODE=1;\nP_MEASURED=42;\n");
}

TEST_F(Persistence, SaveReportsOnlyLinesThatLoadingNeeds) {
    struct Case {
        const char* name;
        int failing;
        double rate;
        int expected;
        const char* file;
    };
    const Case cases[] = {
        {"written-only row dropped, file still loads", kMeasured, 0.5, 0,
         "\n[Port A]\nP_COUNT=7;\nP_RATE=0.5;\nP_NAME='start';\nP_MODE=1;\n"},
        {"loaded row dropped, the rest still written", kRate, 0.5, kErrFileNotWritable,
         "\n[Port A]\nP_COUNT=7;\nP_NAME='start';\nP_MODE=1;\nP_MEASURED=42;\n"},
        {"loaded row not finite", 0, std::numeric_limits<double>::infinity(), kErrFileNotWritable,
         "\n[Port A]\nP_COUNT=7;\nP_NAME='start';\nP_MODE=1;\nP_MEASURED=42;\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failingGetter = c.failing;
        engine.shadow(kRate).d = c.rate;
        host.logLines.clear();
        EXPECT_EQ(save(), c.expected);
        EXPECT_EQ(korv::testing::readText(path), c.file);
        EXPECT_EQ(host.logLines.size(), c.expected == 0 ? 0u : 1u);
    }
}

TEST_F(Persistence, SaveReportsATextThatCannotBeWritten) {
    // A quote would end the value early when read back: the writer refuses the line.
    engine.shadow(kName).text = "it's";
    EXPECT_EQ(save(), kErrFileNotWritable);
    EXPECT_EQ(korv::testing::readText(path).find("P_NAME"), std::string::npos);
}

TEST_F(Persistence, LoadStoresPhaseOneBeforeAnySetterRuns) {
    EXPECT_TRUE(load("P_COUNT=12;\nP_RATE=2.25;\nP_NAME='file';\nP_MODE=3;\n"));
    // P_RATE is only stored; P_MODE's setter already sees P_COUNT from the file.
    EXPECT_EQ(applied, (std::vector<std::string>{"1=12", "3=file", "4=3 count=12"}));
    EXPECT_DOUBLE_EQ(engine.shadow(kRate).d, 2.25);
    EXPECT_EQ(engine.shadow(kName).text, "file");
}

TEST_F(Persistence, LoadFailures) {
    struct Case {
        const char* name;
        const char* section;
        bool loaded;
        int32_t count;         // what P_COUNT answers afterwards
        int32_t countShadow;   // its shadow, which the setters read
        std::string nameText;  // shadow of P_NAME afterwards
        std::vector<std::string> applied;
    };
    const Case cases[] = {
        // Phase 1 stops at the missing key and no setter ran: the rows read before it answer the
        // file's values, while their shadows keep what the design runs.
        {"key missing in phase 1", "P_COUNT=12;\nP_MODE=3;\n", false, 12, 7, "start", {}},
        // A load reads every key before any setter runs: a key missing late fails it as early.
        {"phase-2-only key missing", "P_COUNT=12;\nP_RATE=1;\nP_NAME='x';\n", false, 12, 7, "start", {}},
        {"number that does not fit",
         "P_COUNT=99999999999;\nP_RATE=1;\nP_NAME='x';\nP_MODE=3;\n",
         false,
         7,
         7,
         "start",
         {}},
        // A refused value is the answer afterwards, while the load runs as the file with the value
        // the instance held in its place.
        {"setter refuses",
         "P_COUNT=500;\nP_RATE=1;\nP_NAME='x';\nP_MODE=3;\n",
         true,
         500,
         7,
         "x",
         {"1=7", "3=x", "4=3 count=7"}},
        {"key only as a prefix",
         "P_COUNTER=12;\nP_RATE=1;\nP_NAME='x';\nP_MODE=3;\n",
         false,
         7,
         7,
         "start",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.resetShadows();
        applied.clear();
        EXPECT_EQ(load(c.section), c.loaded);
        const RowValue* refused = LoadAccess::refusedAnswer(engine, engine.row(kCount));
        EXPECT_EQ(refused ? refused->i : engine.shadow(kCount).i, c.count);
        EXPECT_EQ(engine.shadow(kCount).i, c.countShadow);
        EXPECT_EQ(engine.shadow(kName).text, c.nameText);
        EXPECT_EQ(applied, c.applied);
    }
}

// In place of a refused value the load puts what a save writes, which after an earlier refusal is
// that refused value again: it stays out as well, and the rest of the file loads.
TEST_F(Persistence, AValueReplacedByAnEarlierRefusedOneStaysOutWhileTheRestLoads) {
    ASSERT_TRUE(load("P_COUNT=500;\nP_RATE=1;\nP_NAME='x';\nP_MODE=3;\n"));
    applied.clear();
    ASSERT_TRUE(load("P_COUNT=600;\nP_RATE=2;\nP_NAME='y';\nP_MODE=4;\n"));
    EXPECT_EQ(applied, (std::vector<std::string>{"3=y", "4=4 count=7"}));
    EXPECT_EQ(engine.shadow(kCount).i, 7);
    const RowValue* refused = LoadAccess::refusedAnswer(engine, engine.row(kCount));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->i, 600);
    EXPECT_EQ(engine.shadow(kName).text, "y");
}

TEST_F(Persistence, DefaultsAreTheStartValuesThroughTheSettersAndSkipRefusals) {
    engine.shadow(kCount).i = 9;
    engine.shadow(kName).text = "before";
    engine.shadow(kLevel).i = 5;
    engine.shadow(kMode).i = 3;
    engine.shadow(kUnsaved).i = 4;
    korv::persist::applyDefaults(engine);
    EXPECT_EQ(applied, (std::vector<std::string>{"1=7", "3=start", "4=1 count=7"}));
    EXPECT_EQ(engine.shadow(kName).text, "start");
    EXPECT_EQ(engine.shadow(kLevel).i, 5);
    EXPECT_EQ(engine.shadow(kMode).i, 1);
    EXPECT_EQ(engine.shadow(kUnsaved).i, 4);
}

}  // namespace
