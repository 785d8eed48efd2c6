// monokromscan through its exports on the simulated board: the catalogue and the ids it refuses, gray
// geometry and the gray table as the board receives them, its configuration file (the file a fresh
// instance writes, a save-load-save round trip between two instances, a trikromscan file refused by
// its "Typ") and its Info answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "generated/common/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/ValueTypes.h"
#include "tests/endtoend/EndToEnd.h"

namespace {

using namespace korv::sdk;
using namespace korv::endtoend;
using korv::engine::IndexedValue;
using korv::engine::kErrConfigRejected;
using korv::engine::kErrNotExisting;
using korv::engine::kTypeIndexedValue;

class Monokromscan : public ::testing::Test {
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

TEST_F(Monokromscan, CatalogueOrderAndTheColourIdsItRefuses) {
    Instance fg;
    ASSERT_NE(fg.fg, nullptr);
    EXPECT_EQ(Fg_getNrOfParameter(&fg.fg), 159);
    struct Entry {
        int index;
        const char* name;
        int32_t id;
    };
    const Entry entries[] = {
        {.index = 33, .name = "FG_DEBUGSOURCE", .id = 900001},
        {.index = 46, .name = "FG_VANTAGEPOINT", .id = 300112},
        {.index = 80, .name = "FG_LUT_VALUE", .id = 300001},
        {.index = 87, .name = "FG_LINETRIGGERMODE", .id = 8102},
        {.index = 158, .name = "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", .id = 200443},
    };
    for (const Entry& e : entries) {
        const char* name = Fg_getParameterName(&fg.fg, e.index);
        ASSERT_NE(name, nullptr) << e.index;
        EXPECT_STREQ(name, e.name);
        EXPECT_EQ(Fg_getParameterId(&fg.fg, e.index), e.id) << e.name;
    }
    EXPECT_EQ(Fg_getParameterName(&fg.fg, 159), nullptr);

    // The colour parameters of the other line-scan applet are unknown here, in both directions.
    for (int32_t id : {FG_SCALINGFACTOR_RED, FG_LUT_ENABLE, FG_LUT_VALUE_RED}) {
        int32_t value = 1;
        EXPECT_EQ(Fg_setParameterWithType(&fg.fg, id, &value, 0, kTypeInt), kErrNotExisting) << id;
        EXPECT_EQ(Fg_getParameterWithType(&fg.fg, id, &value, 0, kTypeInt), kErrNotExisting) << id;
    }
    EXPECT_EQ(fg.getInt(FG_LUT_IN_BITS), 16);
    EXPECT_EQ(fg.getInt(FG_PIXELFORMAT), 257);
    EXPECT_EQ(fg.getInt(FG_FORMAT), 3);
}

TEST_F(Monokromscan, GrayGeometryStepsAndLimits) {
    Instance fg;
    ASSERT_NE(fg.fg, nullptr);
    struct Case {
        int32_t id;
        int32_t value;
        int result;
    };
    const Case cases[] = {
        {.id = FG_WIDTH, .value = 1028, .result = korv::engine::kErrStep},
        {.id = FG_WIDTH, .value = 4, .result = korv::engine::kErrOutOfRange},
        {.id = FG_WIDTH, .value = 1016, .result = 0},
        {.id = FG_XOFFSET, .value = 4, .result = korv::engine::kErrStep},
        {.id = FG_XOFFSET, .value = 8, .result = 0},
        {.id = FG_SENSORWIDTH, .value = 4, .result = korv::engine::kErrOutOfRange},
        {.id = FG_PIXELFORMAT, .value = 1025, .result = korv::engine::kErrOutOfRange},
        {.id = FG_PIXELFORMAT, .value = 261, .result = 0},
        {.id = FG_VANTAGEPOINT, .value = 1, .result = 0},
        {.id = FG_SENSORWIDTH, .value = 0x8000, .result = 0},
        {.id = FG_SENSORWIDTH, .value = 0x8001, .result = korv::engine::kErrOutOfRange},
    };
    for (const Case& c : cases) EXPECT_EQ(fg.setInt(c.id, c.value), c.result) << c.id << " " << c.value;
    EXPECT_EQ(fg.designValue("Device1_Process0_Buffer_0_PixelFormat"), 16u);
    EXPECT_EQ(fg.setDouble(FG_PROCESSING_GAIN, 20000.0), 0) << "beyond the colour applet's range";
}

TEST_F(Monokromscan, OneGrayTableOf65536Entries) {
    Instance fg;
    ASSERT_NE(fg.fg, nullptr);
    // The default curve is the identity over the whole 16-bit range.
    IndexedValue entry{.value = 0, .index = 0xffff};
    ASSERT_EQ(Fg_getParameterWithType(&fg.fg, FG_LUT_VALUE, &entry, 0, kTypeIndexedValue), 0);
    EXPECT_EQ(entry.value, 0xffffu);
    entry = {.value = 7, .index = 0xffff};
    EXPECT_EQ(Fg_setParameterWithType(&fg.fg, FG_LUT_VALUE, &entry, 0, kTypeIndexedValue), 0);
    entry = {.value = 7, .index = 0x10000};
    EXPECT_EQ(Fg_setParameterWithType(&fg.fg, FG_LUT_VALUE, &entry, 0, kTypeIndexedValue),
              korv::engine::kErrOutOfRange);
    EXPECT_EQ(Fg_getParameterWithType(&fg.fg, FG_LUT_VALUE, &entry, 0, kTypeIndexedValue), kErrNotExisting);
}

TEST_F(Monokromscan, FreshInstanceWritesTheFixtureAndASecondInstanceWritesItAgain) {
    const std::string golden = sourceFile("tests/monokromscan/data/monokromscan-fresh.tcf");
    const std::string first = "monokromscan-fresh.tcf";  // kept on a difference
    const std::string second = file("monokromscan-reloaded.tcf");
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

TEST_F(Monokromscan, ATrikromscanFileIsRefusedByItsType) {
    Instance fg;
    ASSERT_NE(fg.fg, nullptr);
    const std::string colour = file("monokromscan-colour.tcf");
    writeText(colour, sourceFile("tests/trikromscan/data/trikromscan-fresh.tcf"));
    EXPECT_EQ(fg.load(colour), kErrConfigRejected);
    EXPECT_EQ(fg.getInt(FG_PIXELFORMAT), 257) << "nothing of the file was taken";
}

TEST_F(Monokromscan, InfoAnswersOfTheGrayLineScanApplet) {
    struct Query {
        int code;
        int index;
        int result;
    };
    const Query queries[] = {
        {.code = 0x350, .index = 0, .result = 0},
        {.code = 0x1260, .index = 0, .result = 9},
        {.code = 0x1260, .index = 1, .result = -2070},
    };
    for (const Query& q : queries) EXPECT_EQ(Info(q.code, q.index, 0, nullptr, nullptr), q.result) << q.code;

    const char* text = nullptr;
    EXPECT_EQ(Info(0x1050, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(text, "monokromscan");
    struct Symbol {
        const char* name;
        int value;
    };
    const Symbol symbols[] = {
        {.name = "Mono8", .value = 257},
        {.name = "RGB8", .value = -2070},
        {.name = "FG_GRAY16", .value = 1},
        {.name = "FG_SIGNAL_CAM0_LINE_END", .value = 2101},
    };
    for (const Symbol& s : symbols) {
        EXPECT_EQ(Info(0x1100, 0, 0, const_cast<char*>(s.name), nullptr), s.value) << s.name;
    }
}

}  // namespace
