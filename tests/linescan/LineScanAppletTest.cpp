// Each line-scan applet through its exports on the simulated board, against a table of what it gives
// a host: its catalogue and the ids it does not know, its events and description, line-scan
// geometry as the board receives it, a save that could not read a key, and its Info answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "generated/common/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "tests/endtoend/EndToEnd.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestedProfiles.h"

namespace {

using namespace korv::endtoend;
using namespace korv::engine;
using namespace korv::sdk;

// A parameter the catalogue must list with this exact name and id; its index is not stored here
// but looked up from the applet's profile, so the check still holds when rows move.
struct CatalogueEntry {
    const char* name;
    int32_t id;
};

// A value set through setInt on parameter id, and the code that call must return, where 0 means
// the value was accepted.
struct GeometryCase {
    int32_t id;
    int32_t value;
    int result;
};

// An Info query by code and index, and the exact return expected when both buffer arguments are
// null.
struct InfoAnswer {
    int code;
    int index;
    int result;
};

// A name resolved through Info query 0x1100 and the value expected back; for trikromscan "RGB8"
// gives 1025 but "rgb8" gives kNotAvailable, so the lookup tells case apart.
struct SymbolAnswer {
    const char* name;
    int value;
};

// One row per applet; name both finds the built applet and names the test instance, so it must be
// a valid gtest parameter name.
struct LineScanApplet {
    const char* name;
    std::vector<CatalogueEntry> catalogue;
    std::vector<int32_t> unknownIds;  // parameters of other applets
    std::vector<GeometryCase> geometry;
    std::vector<InfoAnswer> info;
    // The query code differs per applet, 0x1020 for trikromscan and 0x1050 for monokromscan, so it
    // is stored with the expected text.
    int textQuery;  // an Info query answered by a text
    const char* text;
    std::vector<SymbolAnswer> symbols;
};

// An id both rows list among unknownIds, so each applet must answer kErrNotExisting for it.
constexpr int32_t kAreaTriggerMode = 300200;
// The code the Info rows expect for an index or symbol the applet does not answer.
constexpr int kNotAvailable = -2070;

// Geometry cases run in order on one instance, so each one sees what the accepted cases before it
// left, for monokromscan the width 1016 and x offset 8. The bounds show in pairs: sensor width
// 0x8000 passes while 0x8001 is out of range, and width 1028 fails its step while 1016 passes.
const LineScanApplet kApplets[] = {
    {.name = "trikromscan",
     .catalogue = {{"FG_TIMEOUT", 600},
                   {"FG_LUT_ENABLE", 12030},
                   {"FG_LINETRIGGERMODE", 8102},
                   {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}},
     .unknownIds = {kAreaTriggerMode},
     .geometry = {{FG_WIDTH, 1026, kErrStep}, {FG_WIDTH, 0x10000, 0}},
     .info = {{0x350, 0, 1},
              {0xb00, 0, 0},
              {0x880, 0, 1877},
              {0x1260, 0, 10},
              {0x1260, 1, kNotAvailable},
              {0x1300, 0, -2130}},
     .textQuery = 0x1020,
     .text = "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=1",
     .symbols = {{"TRGINSOFTWARE", -1},
                 {"RGB8", 1025},
                 {"ASYNC_GATED", 5},
                 {"FG_SIGNAL_CAM0_LINE_END", 2101},
                 {"BayerRG8", kNotAvailable},
                 {"rgb8", kNotAvailable},
                 {"ATM_EXTERNAL", kNotAvailable}}},
    {.name = "monokromscan",
     .catalogue = {{"FG_DEBUGSOURCE", 900001},
                   {"FG_VANTAGEPOINT", 300112},
                   {"FG_LUT_VALUE", 300001},
                   {"FG_LINETRIGGERMODE", 8102},
                   {"FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443}},
     .unknownIds = {kAreaTriggerMode, FG_SCALINGFACTOR_RED, FG_LUT_ENABLE, FG_LUT_VALUE_RED},
     .geometry = {{FG_WIDTH, 1028, kErrStep},
                  {FG_WIDTH, 4, kErrOutOfRange},
                  {FG_WIDTH, 1016, 0},
                  {FG_XOFFSET, 4, kErrStep},
                  {FG_XOFFSET, 8, 0},
                  {FG_SENSORWIDTH, 4, kErrOutOfRange},
                  {FG_PIXELFORMAT, 1025, kErrOutOfRange},
                  {FG_PIXELFORMAT, 261, 0},
                  {FG_VANTAGEPOINT, 1, 0},
                  {FG_SENSORWIDTH, 0x8000, 0},
                  {FG_SENSORWIDTH, 0x8001, kErrOutOfRange}},
     .info = {{0x350, 0, 0}, {0x1260, 0, 9}, {0x1260, 1, kNotAvailable}},
     .textQuery = 0x1050,
     .text = "monokromscan",
     .symbols =
         {{"Mono8", 257}, {"RGB8", kNotAvailable}, {"FG_GRAY16", 1}, {"FG_SIGNAL_CAM0_LINE_END", 2101}}},
};

// Parameterised over kApplets; each test either skips or runs against a freshly reset simulator.
class LineScanApplets : public ::testing::TestWithParam<LineScanApplet> {
protected:
    void SetUp() override {
        tested = korv::testing::findTestedApplet(GetParam().name);
        // GTEST_SKIP in SetUp keeps the test body from running, so applet() and api() never
        // dereference the null pointer.
        if (tested == nullptr) GTEST_SKIP() << GetParam().name << " is not built";
        // Clears state a previous test left on the simulated board, so TearDown's handle count
        // only sees this test's handles.
        korvSimResetAll();
    }
    // Runs after the body's locals are destroyed, so every Instance a test creates must be a local
    // that closes its handle on destruction.
    void TearDown() override { EXPECT_EQ(korvSimOpenHandleCount(), 0); }

    const korv::testing::TestedApplet& applet() const { return *tested; }
    const korv::testing::AppletExports& api() const { return korv::testing::exportsOf(*tested); }

    const korv::testing::TestedApplet* tested = nullptr;
    korv::testing::ScratchFolder scratch{"linescan"};
};

// Names each instance after the applet, giving names such as
// Applets/LineScanApplets.InfoAnswers/trikromscan.
INSTANTIATE_TEST_SUITE_P(Applets, LineScanApplets, ::testing::ValuesIn(kApplets),
                         [](const ::testing::TestParamInfo<LineScanApplet>& info) {
                             return info.param.name;
                         });

TEST_P(LineScanApplets, CatalogueEventsAndDescription) {
    Instance fg(0, applet());
    ASSERT_TRUE(fg.started());
    const LineScanApplet& expected = GetParam();
    const korv::engine::AppletProfile& profile = korv::testing::testedProfileNamed(expected.name);
    // The count comes from the profile, not from a literal, so the export must agree with the
    // profile and index catalogued is one past the last entry.
    const int32_t catalogued = korv::testing::catalogueSize(profile);
    EXPECT_EQ(fg.api.getNrOfParameter(fg.cell()), catalogued);
    // Each where the applet's rows place it: a row added before it moves it and changes no test.
    for (const CatalogueEntry& e : expected.catalogue) {
        // A negative index means the profile has no row of that name.
        const int32_t index = korv::testing::catalogueIndexOf(profile, e.name);
        ASSERT_GE(index, 0) << e.name;
        const char* name = fg.api.getParameterName(fg.cell(), index);
        ASSERT_NE(name, nullptr) << index;
        EXPECT_STREQ(name, e.name);
        EXPECT_EQ(fg.api.getParameterId(fg.cell(), index), e.id) << e.name;
    }
    // Asking for the name one past the end must give null rather than a neighbour's name.
    EXPECT_EQ(fg.api.getParameterName(fg.cell(), catalogued), nullptr);

    // Parameters of other applets mean nothing here, in either direction.
    for (int32_t id : expected.unknownIds) {
        // Any value serves; set and get must both be refused for an id the applet does not carry.
        int32_t value = 1;
        EXPECT_EQ(fg.set(id, &value, kTypeInt32), kErrNotExisting) << id;
        EXPECT_EQ(fg.get(id, &value, kTypeInt32), kErrNotExisting) << id;
    }

    // The events of the table are found in the design, under their SDK names.
    for (const char* event : {"FG_OVERFLOW_CAM0", "FG_TRIGGER_INPUT0_RISING", "FG_CUSTOM_SIGNAL_EVENT_1"}) {
        // A zero mask means the name is unknown; a known mask must map back to the same name
        // through getEventName.
        const uint64_t mask = fg.api.getEventMask(fg.cell(), event);
        ASSERT_NE(mask, 0u) << event;
        EXPECT_STREQ(fg.api.getEventName(fg.cell(), mask), event);
    }

    // The description names the line-scan nodes, the signed legacy output among them.
    uint64_t size = 0;
    // The first call with a null buffer only reports the size, and the second fills a string of
    // exactly that size.
    ASSERT_EQ(fg.api.getParameterInfoXML(fg.cell(), 0, nullptr, &size), 0);
    std::string xml(size, '\0');
    ASSERT_EQ(fg.api.getParameterInfoXML(fg.cell(), 0, xml.data(), &size), 0);
    for (const char* name : {"FG_LINEPERIODE", "FG_DIGIO_OUTPUT", "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY"}) {
        EXPECT_NE(xml.find(name), std::string::npos) << name;
    }
}

TEST_P(LineScanApplets, GeometryAndTheHeightThroughTheImageTrigger) {
    Instance fg(0, applet());
    ASSERT_TRUE(fg.started());
    EXPECT_FALSE(fg.wrote("Device1_Process0_Buffer_0_YOffset")) << "the design has no such register";
    // 0x7fffff is the height's largest value; both the buffer's line count and the image-trigger
    // height must receive it unchanged.
    ASSERT_EQ(fg.setInt(FG_HEIGHT, 0x7fffff), 0);
    EXPECT_EQ(fg.designValue("Device1_Process0_Buffer_0_YLength"), 0x7fffffu);
    EXPECT_EQ(fg.designValue("Device1_Process0_ImageHeight_ImageHeight"), 0x7fffffu);
    // The height is already at its maximum here, and 100 is still accepted, so the offset is not
    // checked against the height.
    ASSERT_EQ(fg.setInt(FG_YOFFSET, 100), 0) << "an unmirrored y offset is bounded alone";
    for (const GeometryCase& c : GetParam().geometry)
        EXPECT_EQ(fg.setInt(c.id, c.value), c.result) << c.id << " " << c.value;
}

// A key whose getter fails is missing from the file, and a file without it cannot be loaded: the
// save reports that instead of success. A design without a readable debug module meets the same.
TEST_P(LineScanApplets, SaveReportsAKeyItCouldNotRead) {
    // A save key and the design register its getter reads.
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
        // Each case needs a fresh board: the failure injected in the previous iteration would
        // otherwise still be in force.
        korvSimResetAll();
        Instance fg(0, applet());
        ASSERT_TRUE(fg.started());
        // Zero means the default never wrote the register, and then a read failure could not be
        // injected on it.
        const int32_t id = fg.writtenRegisterId(c.failingRegister);
        ASSERT_NE(id, 0) << "the default wrote it";
        // Makes every read of that register fail with -2111, so the key's getter fails while the
        // save gathers its values.
        ASSERT_EQ(korvSimFailAccess(fg.boardHandle(), id, KORVSIM_READ, 0, -2111), 0);
        EXPECT_EQ(fg.save("unreadable.tcf"), korv::engine::kErrFileNotWritable);
        // The file the failed save left must not load with a zero result, which shows the key was
        // left out of it.
        EXPECT_NE(fg.load("unreadable.tcf"), 0) << "what was written does not load";
    }
}

// Calls the applet's Info export directly, without starting an Instance.
TEST_P(LineScanApplets, InfoAnswers) {
    const LineScanApplet& expected = GetParam();
    for (const InfoAnswer& q : expected.info)
        EXPECT_EQ(api().info(q.code, q.index, 0, nullptr, nullptr), q.result) << q.code << " " << q.index;
    const char* text = nullptr;
    // The text arrives through the last argument as a pointer to the applet's own string.
    EXPECT_EQ(api().info(expected.textQuery, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(text, expected.text);
    for (const SymbolAnswer& s : expected.symbols)
        EXPECT_EQ(api().info(0x1100, 0, 0, const_cast<char*>(s.name), nullptr), s.value) << s.name;
}

}  // namespace
