// trikromscan through its exports on the simulated board: what its design and tables give a host
// (catalogue, events, the ids it refuses), its configuration file (the file a fresh instance writes,
// a save-load-save round trip between two instances, files of other applets refused by their
// "Typ"), and line-scan geometry as the board receives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "generated/common/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/info/SymbolTable.h"
#include "generated/trikromscan/EnumTables.h"
#include "tests/endtoend/EndToEnd.h"

namespace {

using namespace korv::sdk;
using namespace korv::endtoend;
using korv::engine::kErrConfigRejected;
using korv::engine::kErrNotExisting;

constexpr int32_t kAreaTriggerMode = 300200;  // an id of the area trigger, unknown here

class Trikromscan : public ::testing::Test {
protected:
    void SetUp() override { korvSimResetAll(); }
    void TearDown() override {
        for (const std::string& path : created) std::remove(path.c_str());
        EXPECT_EQ(korvSimOpenHandleCount(), 0);
    }
    std::string file(const std::string& name) {
        created.push_back(name);
        return name;
    }
    std::string sourceFile(const std::string& relative) {
        const char* source = std::getenv("KORV_TEST_SOURCE_DIR");
        EXPECT_NE(source, nullptr);
        return readText(std::string(source ? source : ".") + "/" + relative);
    }

    std::vector<std::string> created;
};

TEST_F(Trikromscan, CatalogueAndEventsOfTheLineScanDesign) {
    Instance fg;
    ASSERT_NE(fg.fg, nullptr);
    EXPECT_EQ(Fg_getNrOfParameter(&fg.fg), 165);
    struct Entry {
        int index;
        const char* name;
        int32_t id;
    };
    const Entry entries[] = {
        {.index = 0, .name = "FG_TIMEOUT", .id = 600},
        {.index = 79, .name = "FG_LUT_ENABLE", .id = 12030},
        {.index = 93, .name = "FG_LINETRIGGERMODE", .id = 8102},
        {.index = 164, .name = "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", .id = 200443},
    };
    for (const Entry& e : entries) {
        const char* name = Fg_getParameterName(&fg.fg, e.index);
        ASSERT_NE(name, nullptr) << e.index;
        EXPECT_STREQ(name, e.name);
        EXPECT_EQ(Fg_getParameterId(&fg.fg, e.index), e.id) << e.name;
    }
    EXPECT_EQ(Fg_getParameterName(&fg.fg, 165), nullptr);

    // The events of the table are found in the design, under their SDK names.
    for (const char* event : {"FG_OVERFLOW_CAM0", "FG_TRIGGER_INPUT0_RISING", "FG_CUSTOM_SIGNAL_EVENT_1"}) {
        const uint64_t mask = Fg_getEventMask(&fg.fg, event);
        ASSERT_NE(mask, 0u) << event;
        EXPECT_STREQ(Fg_getEventName(&fg.fg, mask), event);
    }

    // The description names the line-scan nodes, the signed legacy output among them.
    uint64_t size = 0;
    ASSERT_EQ(Fg_getParameterInfoXML(&fg.fg, 0, nullptr, &size), 0);
    std::string xml(size, '\0');
    ASSERT_EQ(Fg_getParameterInfoXML(&fg.fg, 0, xml.data(), &size), 0);
    for (const char* name : {"FG_LINEPERIODE", "FG_DIGIO_OUTPUT", "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY"}) {
        EXPECT_NE(xml.find(name), std::string::npos) << name;
    }

    // An id of the area trigger means nothing here, in either direction.
    int32_t value = 1;
    EXPECT_EQ(Fg_setParameterWithType(&fg.fg, kAreaTriggerMode, &value, 0, kTypeInt), kErrNotExisting);
    EXPECT_EQ(Fg_getParameterWithType(&fg.fg, kAreaTriggerMode, &value, 0, kTypeInt), kErrNotExisting);
}

TEST_F(Trikromscan, HeightReachesTheDesignThroughTheImageTrigger) {
    Instance fg;
    ASSERT_NE(fg.fg, nullptr);
    EXPECT_FALSE(fg.wrote("Device1_Process0_Buffer_0_YOffset")) << "the design has no such register";
    ASSERT_EQ(fg.setInt(FG_HEIGHT, 0x7fffff), 0);
    EXPECT_EQ(fg.designValue("Device1_Process0_Buffer_0_YLength"), 0x7fffffu);
    EXPECT_EQ(fg.designValue("Device1_Process0_ImageHeight_ImageHeight"), 0x7fffffu);
    ASSERT_EQ(fg.setInt(FG_YOFFSET, 100), 0) << "an unmirrored y offset is bounded alone";
    EXPECT_EQ(fg.setInt(FG_WIDTH, 1026), korv::engine::kErrStep);
    EXPECT_EQ(fg.setInt(FG_WIDTH, 0x10000), 0);
}

TEST_F(Trikromscan, FreshInstanceWritesTheFixtureAndASecondInstanceWritesItAgain) {
    const std::string golden = sourceFile("tests/trikromscan/data/trikromscan-fresh.tcf");
    const std::string first = "trikromscan-fresh.tcf";  // kept on a difference
    const std::string second = file("trikromscan-reloaded.tcf");
    {
        Instance fg;
        ASSERT_EQ(fg.save(first), 0);
    }
    EXPECT_EQ(readText(first), golden) << "a deliberate change: copy " << first << " over the fixture";
    if (readText(first) == golden) created.push_back(first);
    Instance other(1);  // without defaults: every value comes from the file
    ASSERT_EQ(other.load(first), 0);
    ASSERT_EQ(other.save(second), 0);
    EXPECT_EQ(readText(second), readText(first));
}

// A key whose getter fails is missing from the file, and a file without it cannot be loaded: the
// save reports that instead of success. A design without a readable debug module meets the same.
TEST_F(Trikromscan, SaveReportsAKeyItCouldNotRead) {
    struct Case {
        const char* key;
        const char* failingRegister;
    };
    const Case cases[] = {
        {.key = "FG_SHAFTENCODER_COMPENSATION_COUNT",
         .failingRegister = "Device1_Process0_Trigger_Trigger_EncoderCompensationCount"},
        {.key = "FG_DEBUGFILE", .failingRegister = "Device1_Process0_Debug_Inject0_DebugFile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        korvSimResetAll();
        Instance fg;
        ASSERT_NE(fg.fg, nullptr);
        const int32_t id = fg.writtenRegisterId(c.failingRegister);
        ASSERT_NE(id, 0) << "the default wrote it";
        ASSERT_EQ(korvSimFailAccess(&fg.board, id, KORVSIM_READ, 0, -2111), 0);
        const std::string path = file("trikromscan-unreadable.tcf");
        EXPECT_EQ(fg.save(path), korv::engine::kErrFileNotWritable);
        EXPECT_NE(fg.load(path), 0) << "what was written does not load";
    }
}

TEST_F(Trikromscan, FilesOfOtherAppletsAreRefusedByTheirType) {
    Instance fg;
    ASSERT_NE(fg.fg, nullptr);
    const std::string own = file("trikromscan-typ.tcf");
    ASSERT_EQ(fg.save(own), 0);
    const std::string text = readText(own);
    for (const char* other : {"mosaikframe", "trikromframe"}) {
        const std::string path = file(std::string("trikromscan-as-") + other + ".tcf");
        writeText(path, replaced(text, "Typ='trikromscan'", std::string("Typ='") + other + "'"));
        EXPECT_EQ(fg.load(path), kErrConfigRejected) << other;
    }
    const std::string area = file("trikromscan-area.tcf");
    writeText(area, sourceFile("tests/endtoend/data/mosaikframe-fresh.tcf"));
    EXPECT_EQ(fg.load(area), kErrConfigRejected);
    EXPECT_EQ(fg.load(own), 0);
}

TEST_F(Trikromscan, InfoAnswersOfTheLineScanApplet) {
    struct Query {
        int code;
        int index;
        int result;
    };
    const Query queries[] = {
        {.code = 0x350, .index = 0, .result = 1},      {.code = 0xb00, .index = 0, .result = 0},
        {.code = 0x880, .index = 0, .result = 1877},   {.code = 0x1260, .index = 0, .result = 10},
        {.code = 0x1260, .index = 1, .result = -2070}, {.code = 0x1300, .index = 0, .result = -2130},
    };
    for (const Query& q : queries) EXPECT_EQ(Info(q.code, q.index, 0, nullptr, nullptr), q.result) << q.code;

    const char* text = nullptr;
    EXPECT_EQ(Info(0x1020, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(
        text, "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=1");
    struct Symbol {
        const char* name;
        int value;
    };
    const Symbol symbols[] = {
        {.name = "TRGINSOFTWARE", .value = -1},   {.name = "RGB8", .value = 1025},
        {.name = "ASYNC_GATED", .value = 5},      {.name = "FG_SIGNAL_CAM0_LINE_END", .value = 2101},
        {.name = "BayerRG8", .value = -2070},     {.name = "rgb8", .value = -2070},
        {.name = "ATM_EXTERNAL", .value = -2070},
    };
    for (const Symbol& s : symbols) {
        EXPECT_EQ(Info(0x1100, 0, 0, const_cast<char*>(s.name), nullptr), s.value) << s.name;
    }
    // Nineteen groups of 128 entries, of which 95 names are distinct.
    EXPECT_EQ(korv::engine::SymbolTable::fromEnumTables(korv::trikromscan::enumTables).size(), 95u);
}

}  // namespace
