// trikromframe started as a host starts it: its catalogue, Info answers, tree and design read-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "LoadedApplet.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/trikromframe/Tables.h"
#include "tests/applet/TestEnvironment.h"
#include "tests/support/TestedProfiles.h"

namespace {

using namespace korv::trikrom_test;

TEST_F(TrikromframeTest, CatalogueLookups) {
    ASSERT_TRUE(fg.started());
    const korv::engine::AppletProfile& profile = korv::trikromframe::form().profile;
    // The catalogue size comes from the applet's profile; the index equal to it, one past the last
    // entry, has no name.
    const int32_t size = korv::testing::catalogueSize(profile);
    EXPECT_EQ(fg.api.getNrOfParameter(fg.cell()), size);
    EXPECT_EQ(fg.api.getParameterName(fg.cell(), size), nullptr);
    // Each where the applet's rows place it: a row added before it moves it and changes no test.
    for (const korv::sdk::Parameter parameter :
         {korv::sdk::FG_TIMEOUT, korv::sdk::FG_PIXELFORMAT, korv::sdk::FG_LUT_ENABLE,
          korv::sdk::FG_LUT_VALUE_RED, korv::sdk::FG_SCALINGFACTOR_RED, korv::sdk::FG_SCALINGFACTOR_GREEN,
          korv::sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT}) {
        const int32_t index = korv::testing::catalogueIndexOf(profile, parameter.name);
        ASSERT_GE(index, 0) << parameter.name;
        EXPECT_STREQ(fg.api.getParameterName(fg.cell(), index), parameter.name);
        EXPECT_EQ(fg.api.getParameterId(fg.cell(), index), parameter.id) << parameter.name;
    }
    EXPECT_EQ(fg.api.getParameterIdByName(fg.cell(), "FG_LUT_ENABLE"), 12030);
    // FG_PARAM_DESCR is not in the catalogue, so the name lookup refuses it, yet its id 24114
    // still answers the get below.
    EXPECT_EQ(fg.api.getParameterIdByName(fg.cell(), "FG_PARAM_DESCR"), -2070);

    constexpr int kParamDescr = 24114;
    // The buffer is both input and output: it carries a parameter name in and comes back holding
    // that parameter's description.
    char buffer[256] = "FG_SCALINGFACTOR_GREEN";
    ASSERT_EQ(fg.get(kParamDescr, buffer, kTypeText), 0);
    EXPECT_STREQ(buffer, "Green gain of the Rgb white balancing.");
    char hap[64] = {};
    ASSERT_EQ(fg.get(24108, hap, kTypeText), 0);  // FG_HAP_FILE
    EXPECT_STREQ(hap, "trikromframe.hap");
}

TEST_F(TrikromframeTest, InfoAnswers) {
    ASSERT_TRUE(fg.started());
    struct Case {
        int query;
        int index;
        unsigned flag;
        int result;
    };
    const Case cases[] = {
        {0x350, 0, 0, 1},    {0x410, 0, 0, 0},      {0xb00, 0, 0, 1},      {0x800, 0, 0, 131073},
        {0x880, 0, 0, 1877}, {0x1260, 0, 0, 10},    {0x1260, 1, 0, -2070}, {0x1230, 0, 1, -2070},
        {0x1210, 0, 0, 1},   {0x1234, 0, 0, -2130},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fg.api.info(c.query, c.index, c.flag, nullptr, nullptr), c.result) << std::hex << c.query;
    }
    struct Symbol {
        const char* name;
        int value;
    };
    // Symbol lookup matches names exactly: lower-case rgb16 is refused, and so is a Bayer format,
    // which this RGB applet does not know.
    for (const Symbol s : {Symbol{"RGB16", 1029}, Symbol{"PULSEGEN3", 3}, Symbol{"FG_COL48", 6},
                           Symbol{"BayerGR8", -2070}, Symbol{"rgb16", -2070}}) {
        EXPECT_EQ(fg.api.info(0x1100, 0, 0, const_cast<char*>(s.name), nullptr), s.value) << s.name;
    }
    const char* text = nullptr;
    EXPECT_EQ(fg.api.info(0x1050, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(text, "trikromframe");
    EXPECT_EQ(fg.api.info(0x1020, 0, 0, nullptr, &text), 0);
    EXPECT_STREQ(
        text, "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cxp,lag=1");
    // The icon and the design are the ones this applet carries, not mosaikframe's.
    uint64_t size = 0;
    const unsigned char* bytes = nullptr;
    // Both queries fill a size and a byte pointer; the icon is only checked to be longer than
    // eight bytes, while the design's bytes are searched as text for its name.
    EXPECT_EQ(fg.api.info(0x411, 0, 0, &size, &bytes), 0);
    ASSERT_NE(bytes, nullptr);
    EXPECT_GT(size, 8u);
    EXPECT_EQ(fg.api.info(0x412, 0, 0, &size, &bytes), 0);
    ASSERT_NE(bytes, nullptr);
    EXPECT_NE(std::string(reinterpret_cast<const char*>(bytes), size).find("design name=trikromframe"),
              std::string::npos);
}

TEST_F(TrikromframeTest, TreeRootsAndLookupTableOrder) {
    ASSERT_TRUE(fg.started());
    std::vector<std::string> roots;
    const ParameterNode* lut = nullptr;
    const ParameterNode* white = nullptr;
    // The roots form a list linked through nextRoot, starting at the tree of port 0.
    for (auto* root = static_cast<const ParameterNode*>(fg.api.getParameterInfo(fg.cell(), 0)); root;
         root = root->nextRoot) {
        roots.emplace_back(root->displayName);
        if (roots.back() == "Lookup Table") lut = root;
        if (roots.back() == "White Balance") white = root;
    }
    // In the order the applet's tables give, which a category added to them moves with it.
    const korv::engine::AppletProfile& profile = korv::trikromframe::form().profile;
    EXPECT_EQ(roots, korv::testing::fixedTreeLabelsUnder(profile, ""));
    ASSERT_NE(lut, nullptr);
    ASSERT_NE(white, nullptr);
    auto children = [](const ParameterNode* category) {
        std::vector<std::string> names;
        for (int i = 0; i < category->data.category.childCount; ++i)
            names.emplace_back(category->data.category.children[i]->displayName);
        return names;
    };
    const std::vector<std::string> tableNodes = children(lut);
    EXPECT_EQ(tableNodes, korv::testing::fixedTreeLabelsUnder(profile, "Lookup Table"));
    for (const char* colour : {"Red LUT Values", "Green LUT Values", "Blue LUT Values"}) {
        EXPECT_EQ(std::count(tableNodes.begin(), tableNodes.end(), colour), 1) << colour;
    }
    EXPECT_EQ(children(white), korv::testing::fixedTreeLabelsUnder(profile, "White Balance"));
    EXPECT_EQ(children(white).size(), 3u);
    // The tables hold 16-bit entries, so the maximum of the red value node is 65535.
    const ParameterNode* red = fg.node(300009);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->data.integerArray.max, 65535);
}

TEST_F(TrikromframeTest, StartWritesNoBayerPhaseAndEndsWithTheOutputSelects) {
    ASSERT_TRUE(fg.started());
    // The log holds only the start's own writes, since the fixture resets the boards before the
    // instance starts and nothing has cleared it since.
    for (const Write& w : fg.writes()) EXPECT_EQ(w.name.find("Bayer"), std::string::npos) << w.name;
    const int32_t expected[] = {60, 61, 5, 5, 5, 5, 5, 5, 60, 61};
    // The ten consecutive ids from 200384 must hold these values once the start's read-out has
    // run.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fg.getInt(200384 + i), expected[i]) << i;
}

TEST(TrikromframeStart, WithoutDefaultsTheStartValuesStand) {
    korvSimResetAll();
    // Flag 1 starts without defaults: the pixel format and the switch keep their start values and
    // the switch register is never written, while the read-out still fills 200384.
    LoadedApplet fg("trikromframe", 1);
    ASSERT_TRUE(fg.started());
    EXPECT_EQ(fg.getInt(200368), 1025);  // FG_PIXELFORMAT RGB8
    EXPECT_EQ(fg.getInt(12030), 0);      // FG_LUT_ENABLE off
    EXPECT_EQ(fg.getInt(200384), 60);    // the read-out still ran
    EXPECT_TRUE(fg.writes("Device1_Process0_LookupTable_EnableLUT_Value").empty());
}

// Forced, the design comes from "trikromframe.hap" in the working folder, whatever the value says.
TEST(TrikromframeStart, ForcedExternalDesignIsTheHapFileInTheWorkingFolder) {
    namespace fs = std::filesystem;
    korvSimResetAll();
    // The test works in a scratch folder, so the working-folder lookup sees only the file copied
    // there; the original folder must hold trikromframe.hap for the copy below.
    const fs::path home = fs::current_path();
    const fs::path scratch = home / "trikromframe-external";
    fs::create_directories(scratch);
    fs::current_path(scratch);
    {
        korv::applet::testing::ScopedEnvironment force("__KORV_FORCE_EXTERNAL_HAP", "0");
        // A file left over from an earlier run is removed, so the first start meets a folder
        // without the design.
        fs::remove(scratch / "trikromframe.hap");
        {
            // The inner scope destroys the failed instance before the second one starts.
            korv::testing::AppletInstance missing(korv::testing::testedAppletNamed("trikromframe"));
            EXPECT_FALSE(missing.started());
            EXPECT_EQ(missing.startError(), -100);
        }
        fs::copy_file(home / "trikromframe.hap", scratch / "trikromframe.hap");
        LoadedApplet fg("trikromframe");
        EXPECT_TRUE(fg.started());
    }
    // The working folder is restored after the environment variable's scope ends, so later tests
    // find their relative paths in the original folder; only then is the scratch folder removed.
    fs::current_path(home);
    fs::remove_all(scratch);
}

}  // namespace
