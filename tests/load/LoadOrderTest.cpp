// Loads whose setters depend on one another, on a small applet whose setters check against the
// values the design runs (as the pulse timing does): a setter checked against a value that comes later
// meets its file value, so long pulses over a short period go to the file's values in table order, the
// period and its pulses checked together as a group; a value no run takes is the answer while the
// design, and the shadow every setter reads, keeps its setting; and a row checked at load refuses the
// file in phase 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FakeEngineHost.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/LoadAccess.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/persist/Persistence.h"
#include "tests/load/EngineFiles.h"

namespace {

using namespace korv::engine;
using korv::engine::testing::FakeEngineHost;

// A period and two pulses that must fit it together: each is checked against the other's value in
// the design, the period against both.
constexpr int32_t kPeriod = 1;
constexpr int32_t kFirst = 2;
constexpr int32_t kSecond = 3;
// A value checked against the shadow of a row that comes later.
constexpr int32_t kEarly = 4;
constexpr int32_t kCap = 5;
// A choice whose file value phase 1 checks.
constexpr int32_t kChoice = 6;

// The design is the board: each row writes its value to a register of the row's id, and the checks
// read the board, so that a load's held writes answer them as the board will.
void writeDesign(ParameterEngine& engine, const ParamRow& row, const SetValue& value) {
    if (engine.runtimeWrite(row.id, &value.i, 0, kTypeInt32) != 0) throw kErrNotAvailable;
}

int32_t designOf(ParameterEngine& engine, int32_t id) {
    int32_t value = 0;
    if (engine.runtimeRead(id, &value, 0, kTypeInt32) != 0) throw kErrNotAvailable;
    return value;
}

// What the design runs of a row, as a check reads it: in a load, the value the load checked with the
// others before any setter ran.
int32_t checkedValueOf(ParameterEngine& engine, int32_t id) {
    return engine.loadingFile() ? engine.shadow(id).i : designOf(engine, id);
}

void periodFitsPulses(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    if (value.i < checkedValueOf(engine, kFirst) + checkedValueOf(engine, kSecond)) throw kErrOutOfRange;
}

void pulseFitsPeriod(ParameterEngine& engine, const ParamRow& row, const SetValue& value) {
    const int32_t other = row.id == kFirst ? kSecond : kFirst;
    if (value.i + checkedValueOf(engine, other) > engine.shadow(kPeriod).i) throw kErrOutOfRange;
}

void belowCap(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    if (value.i > engine.shadow(kCap).i) throw kErrOutOfRange;
}

constexpr EnumEntry choiceEntries[] = {{"Zero", 0, "ZERO"}, {"One", 1, "ONE"}};
constexpr EnumTable choiceTable{"choiceEntries", choiceEntries};

const ParamRow rows[] = {
    {.id = kPeriod,
     .name = "P_PERIOD",
     .start = {.i = 10},
     .validate = periodFitsPulses,
     .apply = writeDesign,
     .persist = kPersistAll},
    {.id = kFirst,
     .name = "P_FIRST",
     .start = {.i = 5},
     .validate = pulseFitsPeriod,
     .apply = writeDesign,
     .persist = kPersistAll},
    {.id = kSecond,
     .name = "P_SECOND",
     .start = {.i = 5},
     .validate = pulseFitsPeriod,
     .apply = writeDesign,
     .persist = kPersistAll},
    {.id = kEarly,
     .name = "P_EARLY",
     .start = {.i = 1},
     .validate = belowCap,
     .apply = writeDesign,
     .persist = kPersistAll},
    {.id = kCap, .name = "P_CAP", .start = {.i = 10}, .apply = writeDesign, .persist = kPersistAll},
    {.id = kChoice,
     .name = "P_CHOICE",
     .start = {.i = 0},
     .check = {.kind = CheckKind::Table, .table = &choiceTable},
     .apply = writeDesign,
     .persist = kPersistAll | kPersistRefusalFailsLoad},
};

// The period with its pulses, as a load checks them together.
bool pulsesFitPeriod(ParameterEngine& engine) {
    return engine.shadow(kFirst).i + engine.shadow(kSecond).i <= engine.shadow(kPeriod).i;
}

constexpr LoadGroup::Row kPulseRows[] = {
    {.id = kPeriod, .part = 0}, {.id = kFirst, .part = 1}, {.id = kSecond, .part = 2}};
constexpr LoadGroup kGroups[] = {{.rows = kPulseRows, .holds = pulsesFitPeriod}};

const AppletProfile profile{
    .appletName = "loadorderapplet",
    .params = rows,
    .registers = {},
    .enumTables = {},
    .events = {},
    .handlerRegisters = {},
    .loadGroups = kGroups,
};

class LoadOrder : public ::testing::Test {
protected:
    void SetUp() override {
        korv::persist::applyDefaults(engine);
        host.writes.clear();
    }
    void TearDown() override { std::remove(path.c_str()); }

    bool load(const std::string& portSection) {
        host.writes.clear();
        return korv::loadtest::loadPortSection(engine, path, portSection);
    }
    // What reached the board since the load began, in order ("id=value").
    std::vector<std::string> applied() const {
        std::vector<std::string> lines;
        for (const auto& write : host.writes)
            lines.push_back(std::to_string(write.id) + "=" + std::to_string(write.value));
        return lines;
    }
    int32_t design(int32_t id) { return designOf(engine, id); }
    void set(int32_t id, int32_t value) { engine.callSetter(id, SetValue{.i = value}, true); }

    const std::string path = "load_order_test.tcf";
    FakeEngineHost host;
    ParameterEngine engine{profile, host};
};

const char* const kDefaultsFile =
    "P_PERIOD=10;\nP_FIRST=5;\nP_SECOND=5;\nP_EARLY=1;\nP_CAP=10;\nP_CHOICE=0;\n";

TEST_F(LoadOrder, AValueCheckedAgainstALaterOneMeetsItsFileValue) {
    ASSERT_TRUE(load("P_PERIOD=10;\nP_FIRST=5;\nP_SECOND=5;\nP_EARLY=50;\nP_CAP=80;\nP_CHOICE=1;\n"));
    // P_EARLY, above the P_CAP in force, is checked with P_CAP's file value, so every setter writes
    // once, in table order.
    EXPECT_EQ(applied(), (std::vector<std::string>{"1=10", "2=5", "3=5", "4=50", "5=80", "6=1"}));
    EXPECT_EQ(engine.shadow(kEarly).i, 50);
    EXPECT_EQ(design(kEarly), 50);
}

TEST_F(LoadOrder, AShortPeriodMeetsTheFilesShortPulsesOverLongOnes) {
    // Pulses that fill a long period: the file's short period fits neither pulse the design runs, but
    // its check reads the file's short pulses, whose setters are still to come.
    set(kPeriod, 100);
    set(kFirst, 60);
    set(kSecond, 40);
    set(kCap, 30);
    ASSERT_TRUE(load("P_PERIOD=20;\nP_FIRST=8;\nP_SECOND=6;\nP_EARLY=1;\nP_CAP=30;\nP_CHOICE=0;\n"));
    for (const auto& [id, value] : {std::pair{kPeriod, 20}, std::pair{kFirst, 8}, std::pair{kSecond, 6},
                                    std::pair{kEarly, 1}, std::pair{kCap, 30}, std::pair{kChoice, 0}})
        EXPECT_EQ(design(id), value) << id;
    for (int32_t id : {kPeriod, kFirst, kSecond}) EXPECT_EQ(engine.shadow(id).i, design(id)) << id;
    // Only the file's values reach the design: no row passes through its start value.
    const std::vector<std::string> writes = applied();
    for (const char* start : {"1=10", "2=5", "3=5", "5=10"})
        EXPECT_EQ(std::ranges::count(writes, start), 0) << start;
}

TEST_F(LoadOrder, AValueNoOrderTakesIsTheAnswerWhileTheDesignKeepsItsSetting) {
    set(kPeriod, 100);
    set(kFirst, 60);
    ASSERT_TRUE(load("P_PERIOD=10;\nP_FIRST=500;\nP_SECOND=5;\nP_EARLY=1;\nP_CAP=10;\nP_CHOICE=0;\n"));
    // No state takes a first pulse of 500, and the short period waits for it in vain. Their answers are
    // the file's values, their shadows what the design runs.
    for (const auto& [id, answer] : {std::pair{kFirst, 500}, std::pair{kPeriod, 10}}) {
        const RowValue* refused = LoadAccess::refusedAnswer(engine, engine.row(id));
        ASSERT_NE(refused, nullptr) << id;
        EXPECT_EQ(refused->i, answer) << id;
        EXPECT_EQ(engine.shadow(id).i, design(id)) << id;
    }
    EXPECT_EQ(design(kFirst), 60);
    EXPECT_EQ(design(kPeriod), 100);
    // The load writes the file with the values the design ran in their places, in table order.
    EXPECT_EQ(applied(), (std::vector<std::string>{"1=100", "2=60", "3=5", "4=1", "5=10", "6=0"}));
}

TEST_F(LoadOrder, AGroupGivesWayFirstWithTheValueThatFitsNeitherTheFileNorTheInstance) {
    set(kSecond, 3);
    set(kFirst, 6);
    // A period of 8 fits the first pulse the instance runs with the file's second one, but neither the
    // file's pulses (7 and 2) nor the instance's (6 and 3): it gives way, and both file pulses are taken,
    // as SETs of the pulses before a SET of the period would take them.
    ASSERT_TRUE(load("P_PERIOD=8;\nP_FIRST=7;\nP_SECOND=2;\nP_EARLY=1;\nP_CAP=10;\nP_CHOICE=0;\n"));
    EXPECT_NE(LoadAccess::refusedAnswer(engine, engine.row(kPeriod)), nullptr);
    EXPECT_EQ(applied(), (std::vector<std::string>{"1=10", "2=7", "3=2", "4=1", "5=10", "6=0"}));
}

TEST_F(LoadOrder, ARowCheckedAtLoadRefusesTheFileBeforeAnySetterRuns) {
    set(kPeriod, 20);
    EXPECT_FALSE(load("P_PERIOD=12;\nP_FIRST=6;\nP_SECOND=6;\nP_EARLY=1;\nP_CAP=10;\nP_CHOICE=2;\n"));
    EXPECT_TRUE(applied().empty());
    EXPECT_EQ(engine.shadow(kChoice).i, 0);
    // The rows before it answer the file's values, as at any missing key, while their shadows keep
    // what the design runs.
    const RowValue* refused = LoadAccess::refusedAnswer(engine, engine.row(kPeriod));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->i, 12);
    EXPECT_EQ(engine.shadow(kPeriod).i, 20);
    EXPECT_EQ(design(kPeriod), 20);
}

}  // namespace
