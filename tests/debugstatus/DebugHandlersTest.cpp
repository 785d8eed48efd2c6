// Image-injection debug modules of mosaikframe: selection, enables, injection writes, monitor reads
// and the runtime's own configuration save.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EngineCalls.h"
#include "FakeEngineHost.h"
#include "base/ParameterNode.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/LoadAccess.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/designinfo/DesignReadOut.h"
#include "generated/mosaikframe/Tables.h"

namespace {

using namespace korv::engine;
using namespace korv::sdk;
using korv::designinfo::DesignInfo;
using korv::engine::testing::FakeEngineHost;
using korv::engine::testing::getCode;
using korv::engine::testing::setCode;

// The engine reads this register's text as the number of debug modules. SetUp gives it id 400.
// When it cannot be read, a selection answers kErrNotAvailable.
constexpr const char* kEntries = "Device1_Process0_Debug_Entries";

// Module 0 "In" injects, module 1 "Mon" also monitors; their registers get ids from 500 on.
class DebugModules : public ::testing::Test {
protected:
    void SetUp() override {
        host.defineRegisters(korv::mosaikframe::form().profile.registers);
        // Text "2" agrees with the two modules placed in DesignInfo below. The selection test
        // overrides this text case by case.
        host.idsByName[kEntries] = 400;
        host.texts[400] = "2";
        // Each module gets nine suffixes, numbered in order: "In" gets ids 500 to 508 and "Mon"
        // gets 509 to 517, so id() can find each one by name.
        int32_t id = 500;
        for (const char* path : {"In", "Mon"}) {
            for (const char* suffix :
                 {"_OperationMode", "_DebugFile", "_Insert", "_Inject_WritePixel", "_Inject_WriteFlag",
                  "_XPosition", "_YPosition", "_PixelValue", "_Inject_ReadyForInjection"}) {
                host.idsByName[std::string("Device1_Process0_") + path + suffix] = id++;
            }
        }
        // The module paths are the middle part of the register names above. After module 1 is
        // selected, the engine writes to the "Mon" registers.
        DesignInfo& info = engine.state<DesignInfo>();
        info.debugModuleCount = 2;
        info.debugModules[0] = {.kind = 0, .name = "Injector", .path = "In"};
        info.debugModules[1] = {.kind = 1, .name = "Monitor", .path = "Mon"};
        // The fixture owns these two nodes and hands them to the host by pointer; std::map keeps
        // their addresses stable. A max of 12345 lets the tests see a selection overwrite it: 0
        // for the injector, the design's value for the monitor.
        for (const int32_t nodeId : {FG_DEBUGOUTENABLE, FG_DEBUGOUTPIXEL}) {
            nodes[nodeId] = ParameterNode{};
            nodes[nodeId].kind = ParameterKind::Integer;
            nodes[nodeId].data.integer.max = 12345;
            host.nodes[nodeId] = &nodes[nodeId];
        }
        engine.resolveDesignParameterIds();
        engine.buildCatalogues();
    }
    template <class T>
    int set(int32_t id, const T& value) {
        return setCode(engine, id, &value, kTypeInt32);
    }
    int setText(int32_t id, const char* text) { return setCode(engine, id, text, kTypeText); }
    int get(int32_t id, void* value) { return getCode(engine, id, value, kTypeInt32); }
    // The output starts at -1 so that a get which leaves it untouched shows up. A failed get is
    // recorded through EXPECT_EQ and does not stop the test.
    int32_t getInt(int32_t id) {
        int32_t v = -1;
        EXPECT_EQ(get(id, &v), 0);
        return v;
    }
    int32_t id(const char* module, const char* suffix) {
        return host.idOf(std::string("Device1_Process0_") + module + suffix);
    }

    FakeEngineHost host;
    ParameterEngine engine{korv::mosaikframe::form().profile, host};
    std::map<int32_t, ParameterNode> nodes;
};

// Each case sets the module-count text and tries a selection. An accepted index must become the
// selection; a refused one must leave the previous selection in place.
TEST_F(DebugModules, SelectionIsBoundedByTheDesignAndTheTable) {
    struct Case {
        const char* name;
        const char* entries;
        int32_t index;
        int expected;
    };
    // The accepted index is bounded by both the count in the entries text and the 16 table slots,
    // whichever is smaller.
    const Case cases[] = {
        {"second of two", "2", 1, 0},
        {"first", "2", 0, 0},
        {"past the count", "2", 2, kErrOutOfRange},
        {"negative", "2", -1, kErrOutOfRange},
        {"no modules", "0", 0, kErrOutOfRange},
        // "Z" claims 42 modules: the table has 16 slots.
        {"count beyond the slots", "Z", 16, kErrOutOfRange},
        {"last slot of a large count", "Z", 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.texts[400] = c.entries;
        const int32_t before = getInt(FG_DEBUGSOURCE);
        EXPECT_EQ(set(FG_DEBUGSOURCE, c.index), c.expected);
        EXPECT_EQ(getInt(FG_DEBUGSOURCE), c.expected == 0 ? c.index : before);
    }
    // When the entries register cannot be read, selection fails with kErrNotAvailable rather than
    // kErrOutOfRange.
    host.failures[400] = -1;
    EXPECT_EQ(set(FG_DEBUGSOURCE, 0), kErrNotAvailable);
}

TEST_F(DebugModules, InjectModuleHasNoMonitor) {
    ASSERT_EQ(set(FG_DEBUGSOURCE, 0), 0);
    // Selecting the injector, of kind 0, leaves the output enable at access 1 and clears the pixel
    // maximum to 0.
    EXPECT_EQ(nodes[FG_DEBUGOUTENABLE].access, 1);
    EXPECT_EQ(nodes[FG_DEBUGOUTPIXEL].data.integer.max, 0);
    char name[128] = {};
    ASSERT_EQ(get(FG_DEBUGSOURCENAME, name), 0);
    EXPECT_STREQ(name, "Injector");

    host.writes.clear();
    host.reads.clear();
    // With no monitor, enabling output is still accepted but writes nothing. The four monitor
    // values read as 0 without any host read.
    EXPECT_EQ(set(FG_DEBUGOUTENABLE, 1), 0);
    EXPECT_TRUE(host.writes.empty());
    for (const int32_t monitor : {FG_DEBUGOUTENABLE, FG_DEBUGOUTXPOS, FG_DEBUGOUTYPOS, FG_DEBUGOUTPIXEL}) {
        EXPECT_EQ(getInt(monitor), 0);
    }
    EXPECT_TRUE(host.reads.empty());
    // The ready flag comes from the selected module's own register, so it is available for the
    // injector.
    host.integers[id("In", "_Inject_ReadyForInjection")] = 1;
    EXPECT_EQ(getInt(FG_DEBUGREADY), 1);
}

TEST_F(DebugModules, MonitorModuleEnablesAndReads) {
    // The monitor's pixel maximum comes from the runtime's design-parameter tree.
    ParameterNode pixel{};
    pixel.kind = ParameterKind::Integer;
    pixel.id = id("Mon", "_PixelValue");
    pixel.data.integer.max = 4095;
    // The tree's node carries the id of Mon's _PixelValue register. Selecting module 1 copies its
    // max, 4095, into the output pixel node and raises the output enable's access to 7.
    host.designTree = &pixel;
    ASSERT_EQ(set(FG_DEBUGSOURCE, 1), 0);
    EXPECT_EQ(nodes[FG_DEBUGOUTENABLE].access, 7);
    EXPECT_EQ(nodes[FG_DEBUGOUTPIXEL].data.integer.max, 4095);

    const int32_t mode = id("Mon", "_OperationMode");
    host.integers[mode] = 1;  // input enabled
    ASSERT_EQ(set(FG_DEBUGOUTENABLE, 1), 0);
    // Enabling output adds bit 1, so mode 1 becomes 3. Disabling input then clears bit 0 and
    // leaves 2; the other enable survives each change.
    EXPECT_EQ(host.integers[mode], 3);
    EXPECT_EQ(getInt(FG_DEBUGOUTENABLE), 1);
    ASSERT_EQ(set(FG_DEBUGINENABLE, 0), 0);
    EXPECT_EQ(host.integers[mode], 2);
    EXPECT_EQ(getInt(FG_DEBUGINENABLE), 0);
    // The enables take only 0 or 1.
    EXPECT_EQ(set(FG_DEBUGINENABLE, 2), kErrOutOfRange);

    // Position and pixel values are read from the selected module's registers.
    host.integers[id("Mon", "_XPosition")] = 17;
    host.integers[id("Mon", "_YPosition")] = 18;
    host.integers[id("Mon", "_PixelValue")] = 19;
    EXPECT_EQ(getInt(FG_DEBUGOUTXPOS), 17);
    EXPECT_EQ(getInt(FG_DEBUGOUTYPOS), 18);
    EXPECT_EQ(getInt(FG_DEBUGOUTPIXEL), 19);

    // A design without the pixel node leaves the maximum as it was.
    host.designTree = nullptr;
    ASSERT_EQ(set(FG_DEBUGSOURCE, 1), 0);
    EXPECT_EQ(nodes[FG_DEBUGOUTPIXEL].data.integer.max, 4095);
}

TEST_F(DebugModules, InjectionWrites) {
    // Module 1 is selected, so all the injection writes below go to Mon's registers.
    ASSERT_EQ(set(FG_DEBUGSOURCE, 1), 0);
    const uint64_t largest = 0x1ffffffffffffffull;
    // The pixel write accepts values up to largest and refuses one more. An accepted value reaches
    // the host unchanged, typed kTypeUInt64.
    EXPECT_EQ(set(FG_DEBUGWRITEPIXEL, largest + 1), kErrOutOfRange);
    ASSERT_EQ(set(FG_DEBUGWRITEPIXEL, largest), 0);
    ASSERT_FALSE(host.writes.empty());
    EXPECT_EQ(host.writes.back().id, id("Mon", "_Inject_WritePixel"));
    EXPECT_EQ(host.writes.back().type, kTypeUInt64);
    EXPECT_EQ(host.writes.back().value, largest);

    // The write flag takes 0 or 1. Insert takes only 1, and 0 is refused.
    EXPECT_EQ(set(FG_DEBUGWRITEFLAG, 2), kErrOutOfRange);
    ASSERT_EQ(set(FG_DEBUGWRITEFLAG, 1), 0);
    EXPECT_EQ(host.integers[id("Mon", "_Inject_WriteFlag")], 1);
    EXPECT_EQ(set(FG_DEBUGINSERT, 0), kErrOutOfRange);
    ASSERT_EQ(set(FG_DEBUGINSERT, 1), 0);
    EXPECT_EQ(host.integers[id("Mon", "_Insert")], 1);

    ASSERT_EQ(setText(FG_DEBUGFILE, "first.raw"), 0);
    EXPECT_EQ(host.texts[id("Mon", "_DebugFile")], "first.raw");
    // When the host refuses the file name, the engine returns kErrNotAvailable and its shadow
    // keeps the last accepted name.
    host.failures[id("Mon", "_DebugFile")] = -1;
    EXPECT_EQ(setText(FG_DEBUGFILE, "second.raw"), kErrNotAvailable);
    EXPECT_EQ(engine.shadow(FG_DEBUGFILE).text, "first.raw");
}

// The 300-byte buffer is pre-filled with '#'. A 1000-character name comes back as 255 characters
// plus a terminator. text[256] still holding '#' shows nothing was written past 256 bytes.
TEST_F(DebugModules, DebugFileReadIsBounded) {
    ASSERT_EQ(set(FG_DEBUGSOURCE, 1), 0);
    host.texts[id("Mon", "_DebugFile")] = std::string(1000, 'p');
    char text[300];
    std::memset(text, '#', sizeof text);
    ASSERT_EQ(get(FG_DEBUGFILE, text), 0);
    EXPECT_EQ(std::strlen(text), 255u);
    EXPECT_EQ(text[256], '#');
}

TEST_F(DebugModules, RuntimeConfigurationSaveReportsFailure) {
    // The scripted runtime cannot save its configuration: the failure reaches the host.
    EXPECT_EQ(setText(FG_DEBUGSAVECONFIG, "runtime.cfg"), kErrMissingRuntime);
    // A failed save leaves the path out of the shadow.
    EXPECT_EQ(engine.shadow(FG_DEBUGSAVECONFIG).text, "");
}

TEST_F(DebugModules, RuntimeConfigurationSaveWaitsForNoLoad) {
    // With saveConfigResult 0 the host's save succeeds. While writes are held, the save is refused
    // before it reaches the host, so savedConfigs lists only the two saves made outside the hold.
    host.saveConfigResult = 0;
    EXPECT_EQ(setText(FG_DEBUGSAVECONFIG, "before.cfg"), 0);
    // Saved while a load holds its writes, the file would miss them.
    LoadAccess::holdBoardWrites(engine);
    EXPECT_EQ(setText(FG_DEBUGSAVECONFIG, "held.cfg"), kErrNotAvailable);
    LoadAccess::dropHeldWrites(engine);
    EXPECT_EQ(setText(FG_DEBUGSAVECONFIG, "after.cfg"), 0);
    EXPECT_EQ(host.savedConfigs, (std::vector<std::string>{"before.cfg", "after.cfg"}));
}

}  // namespace
