// The answer of a value that a load left refused, on a small applet: its row's getter answers with the
// value standing as its shadow (a getter of the routing in force answers that routing), a save writes
// that answer, and the answer ends when any setter changes the row, while a setter that only applies
// the row's setting again keeps it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

constexpr int32_t kLevel = 1;    // answered from its shadow
constexpr int32_t kRouted = 2;   // answers the routing in force, which its setter stores
constexpr int32_t kSwitch = 3;   // 1 sets the level to 0 through the level's setter
constexpr int32_t kRefresh = 4;  // applies the level's setting again

int32_t routingInForce = 0;

void storeRouting(ParameterEngine&, const ParamRow&, const SetValue& value) {
    routingInForce = value.i;
}

void getRouting(ParameterEngine&, const ParamRow&, void* out) {
    *static_cast<int32_t*>(out) = routingInForce;
}

void switchLevel(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    if (value.i == 1) engine.callSetter(kLevel, SetValue{.i = 0}, true);
}

void refreshLevel(ParameterEngine& engine, const ParamRow&, const SetValue&) {
    engine.reapplySetter(kLevel, SetValue{.i = engine.shadow(kLevel).i});
}

const ParamRow rows[] = {
    {.id = kLevel,
     .name = "P_LEVEL",
     .start = {.i = 7},
     .check = {.kind = CheckKind::SignedRange, .min = 0, .max = 100},
     .persist = kPersistAll},
    {.id = kRouted,
     .name = "P_ROUTED",
     .start = {.i = 3},
     .check = {.kind = CheckKind::SignedRange, .min = 0, .max = 5},
     .apply = storeRouting,
     .get = getRouting,
     .persist = kPersistAll},
    {.id = kSwitch, .name = "P_SWITCH", .apply = switchLevel, .persist = kPersistAll},
    {.id = kRefresh, .name = "P_REFRESH", .apply = refreshLevel},
};

const AppletProfile profile{
    .appletName = "refusedanswerapplet",
    .params = rows,
    .registers = {},
    .enumTables = {},
    .events = {},
    .handlerRegisters = {},
};

class RefusedAnswer : public ::testing::Test {
protected:
    void SetUp() override {
        engine.buildCatalogues();
        korv::persist::applyDefaults(engine);
        routingInForce = 3;
    }
    void TearDown() override { std::remove(path.c_str()); }

    bool load(const std::string& portSection) {
        return korv::loadtest::loadPortSection(engine, path, portSection);
    }
    std::string saved() {
        EXPECT_EQ(korv::loadtest::saveTo(engine, path), 0);
        return korv::testing::readText(path);
    }
    int32_t get(int32_t id) {
        int32_t value = -1;
        engine.getSdkParameter(id, &value, 0, kTypeInt32);
        return value;
    }
    void set(int32_t id, int32_t value) { engine.setSdkParameter(id, &value, 0, kTypeInt32); }

    const std::string path = "refused_answer_test.tcf";
    FakeEngineHost host;
    ParameterEngine engine{profile, host};
};

TEST_F(RefusedAnswer, TheGetterAnswersWithTheFilesValueStandingAsItsShadow) {
    ASSERT_TRUE(load("P_LEVEL=500;\nP_ROUTED=9;\nP_SWITCH=0;\n"));
    EXPECT_EQ(get(kLevel), 500);
    EXPECT_EQ(engine.shadow(kLevel).i, 7);
    EXPECT_EQ(get(kRouted), 3);  // the routing in force
    EXPECT_EQ(saved(), "\n[Port A]\nP_LEVEL=500;\nP_ROUTED=3;\nP_SWITCH=0;\n");
    // Re-applying the level's setting does not change the row.
    set(kRefresh, 0);
    EXPECT_EQ(get(kLevel), 500);
    // Another row's setter that changes it ends the answer.
    set(kSwitch, 1);
    EXPECT_EQ(get(kLevel), 0);
    EXPECT_EQ(saved(), "\n[Port A]\nP_LEVEL=0;\nP_ROUTED=3;\nP_SWITCH=1;\n");
}

TEST_F(RefusedAnswer, ASetterLaterInTheSameLoadEndsIt) {
    ASSERT_TRUE(load("P_LEVEL=500;\nP_ROUTED=3;\nP_SWITCH=1;\n"));
    EXPECT_EQ(get(kLevel), 0);
    EXPECT_EQ(LoadAccess::refusedAnswer(engine, engine.row(kLevel)), nullptr);
}

TEST_F(RefusedAnswer, AFailedLoadAnswersWhatItReadAndReplacesAnEarlierAnswer) {
    ASSERT_TRUE(load("P_LEVEL=500;\nP_ROUTED=3;\nP_SWITCH=0;\n"));
    // P_SWITCH is missing: the load reads the level, then fails.
    EXPECT_FALSE(load("P_LEVEL=40;\nP_ROUTED=4;\n"));
    EXPECT_EQ(get(kLevel), 40);
    EXPECT_EQ(engine.shadow(kLevel).i, 7);
    EXPECT_EQ(get(kRouted), 3);
    EXPECT_EQ(routingInForce, 3);
    // The host's SET ends it.
    set(kLevel, 9);
    EXPECT_EQ(get(kLevel), 9);
}

}  // namespace
