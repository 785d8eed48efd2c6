// What identifies monokromframe to a host: Info answers, its catalogue and dispatch of the gray
// parameters, and the description tree's limits at 160 MHz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Monokromframe.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/monokromframe/Tables.h"
#include "tests/support/TestedProfiles.h"

namespace {

using namespace korv::monokromframe_test;
namespace sdk = korv::sdk;

// Checks monokromframe from the host's side in four ways: the answers of its exported info call,
// the parameters its catalogue lists and refuses, the shape of its parameter tree, and the limits
// that tree reports. Expected catalogue size, positions and tree labels come from the applet's own
// profile through the test-support helpers. Only the gray-specific facts are written out here: the
// gray table names are present, and the red, white-balance and enable names are absent. Every
// instance test resets the simulated board before constructing its Instance, because the instance
// starts on that board. Unknown names, ids and indices are expected to answer -2070 throughout.
TEST(MonokromframeIdentity, InfoAnswersAndSymbols) {
    EXPECT_EQ(exports().info(0x350, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(exports().info(0x1260, 0, 0, nullptr, nullptr), 9);
    // This is the same query as the line above with its second argument 1 instead of 0, and it is
    // not answered, giving -2070.
    EXPECT_EQ(exports().info(0x1260, 1, 0, nullptr, nullptr), -2070);
    EXPECT_EQ(exports().info(0xb00, 0, 0, nullptr, nullptr), 1);
    const char* name = nullptr;
    // The last argument is an out-pointer that receives the applet's name, while the call itself
    // returns 0.
    EXPECT_EQ(exports().info(0x1050, 0, 0, nullptr, &name), 0);
    EXPECT_STREQ(name, "monokromframe");
    struct Symbol {
        const char* text;
        int value;
    };
    // Gray names resolve to values, while colour and Bayer names are unknown to this applet and
    // each answers -2070.
    const Symbol symbols[] = {{"Mono16", 261}, {"Mono8", 257},   {"FG_GRAY16", 1},    {"FG_GRAY10", 21},
                              {"FG_GRAY", 3},  {"RGB16", -2070}, {"FG_COL24", -2070}, {"BayerGR8", -2070}};
    for (const Symbol& symbol : symbols) {
        EXPECT_EQ(exports().info(0x1100, 0, 0, const_cast<char*>(symbol.text), nullptr), symbol.value)
            << symbol.text;
    }
}

TEST(MonokromframeIdentity, CatalogueHasOneGrayTableAndNoWhiteBalance) {
    korvSimResetAll();
    Instance fg;
    ASSERT_TRUE(fg.started());
    const korv::engine::AppletProfile& profile = korv::monokromframe::form().profile;
    const int32_t size = korv::testing::catalogueSize(profile);
    // The expected count is derived from the profile rather than written out, so adding a
    // catalogued row changes both sides together.
    EXPECT_EQ(fg.api.getNrOfParameter(fg.cell()), size);
    // Each where the applet's rows place it: a row added before it moves it and changes no test.
    for (const korv::sdk::Parameter parameter :
         {korv::sdk::FG_LUT_TYPE, korv::sdk::FG_LUT_VALUE, korv::sdk::FG_AREATRIGGERMODE,
          korv::sdk::FG_TRIGGER_OUTPUT_EVENT_SELECT}) {
        const int32_t index = korv::testing::catalogueIndexOf(profile, parameter.name);
        ASSERT_GE(index, 0) << parameter.name;
        EXPECT_STREQ(fg.api.getParameterName(fg.cell(), index), parameter.name);
        EXPECT_EQ(fg.api.getParameterId(fg.cell(), index), parameter.id) << parameter.name;
    }
    // Index size is one past the last entry. The name comes back null and the error is kept for
    // lastError, so the read of -2070 must follow this call directly.
    EXPECT_EQ(fg.api.getParameterName(fg.cell(), size), nullptr);
    EXPECT_EQ(fg.lastError(), -2070);
    for (const char* absent : {"FG_LUT_ENABLE", "FG_LUT_VALUE_RED", "FG_SCALINGFACTOR_RED"}) {
        EXPECT_EQ(fg.api.getParameterIdByName(fg.cell(), absent), -2070) << absent;
    }
    // Ids with no row in this applet are refused by setInt with the same code as unknown names.
    for (int absent : {12030, 13000, 300009}) {
        EXPECT_EQ(fg.setInt(absent, 1), -2070) << absent;
    }

    // The buffer carries the parameter name in and the description out, so it must be large enough
    // for both.
    char text[64] = "FG_LUT_VALUE";
    ASSERT_EQ(fg.get(sdk::FG_PARAM_DESCR, text, korv::endtoend::kTypeText), 0);
    EXPECT_STREQ(text, "Field with LUT Values.");
    std::strcpy(text, "FG_LUT_ENABLE");
    ASSERT_EQ(fg.get(sdk::FG_PARAM_DESCR, text, korv::endtoend::kTypeText), 0);
    // A name with no row still succeeds with 0 and yields the placeholder "-", so the return code
    // alone does not reveal absence.
    EXPECT_STREQ(text, "-");
    char hap[64] = {};
    ASSERT_EQ(fg.get(sdk::FG_HAP_FILE, hap, korv::endtoend::kTypeText), 0);
    EXPECT_STREQ(hap, "monokromframe.hap");

    for (int id : {sdk::FG_PIXELDEPTH, sdk::FG_LUT_IN_BITS, sdk::FG_LUT_OUT_BITS}) {
        EXPECT_EQ(fg.getInt(id), 16) << id;
    }
    // -12 is the same code the read-only simulator parts give on set, so the LUT input width
    // cannot be changed from 16.
    EXPECT_EQ(fg.setInt(sdk::FG_LUT_IN_BITS, 16), -12);
    // The trigger output event of camera 0 must have a nonzero mask.
    EXPECT_NE(fg.api.getEventMask(fg.cell(), "FG_TRIGGER_OUTPUT_CAM0"), 0u);
}

// Collects display names in one of two ways. When roots is true it follows the nextRoot chain from
// first. Otherwise it reads the direct children of first, which must then be a category node with
// its category data filled.
std::vector<std::string> labels(const ParameterNode* first, bool roots) {
    std::vector<std::string> names;
    if (roots) {
        for (const ParameterNode* node = first; node != nullptr; node = node->nextRoot)
            names.emplace_back(node->displayName);
    } else {
        for (int32_t i = 0; i < first->data.category.childCount; ++i) {
            names.emplace_back(first->data.category.children[i]->displayName);
        }
    }
    return names;
}

TEST(MonokromframeIdentity, TreeHasNoWhiteBalanceAndOneTableOfValues) {
    korvSimResetAll();
    Instance fg;
    ASSERT_TRUE(fg.started());
    // The tree of port 0 is handed out as a pointer to its first root node.
    const auto* root = static_cast<const ParameterNode*>(fg.api.getParameterInfo(fg.cell(), 0));
    ASSERT_NE(root, nullptr);
    // The roots and the table's nodes as the applet's tables order them; a gray applet has no white
    // balance and one table of values.
    const korv::engine::AppletProfile& profile = korv::monokromframe::form().profile;
    const std::vector<std::string> roots = labels(root, true);
    // Comparing against the profile's fixed labels checks both the presence and the order of the
    // roots.
    EXPECT_EQ(roots, korv::testing::fixedTreeLabelsUnder(profile, ""));
    EXPECT_EQ(std::count(roots.begin(), roots.end(), "White Balance"), 0);
    // Follows the roots until the one labelled Lookup Table; a null result means the gray applet
    // has no table category.
    const ParameterNode* lut = root;
    while (lut != nullptr && std::string(lut->displayName) != "Lookup Table") lut = lut->nextRoot;
    ASSERT_NE(lut, nullptr);
    const std::vector<std::string> tableNodes = labels(lut, false);
    EXPECT_EQ(tableNodes, korv::testing::fixedTreeLabelsUnder(profile, "Lookup Table"));
    EXPECT_EQ(std::count(tableNodes.begin(), tableNodes.end(), "LUT Values"), 1);
    // No table node's label contains Red, which rules out any per-colour table.
    EXPECT_EQ(std::count_if(tableNodes.begin(), tableNodes.end(),
                            [](const std::string& label) { return label.find("Red") != std::string::npos; }),
              0);
}

TEST(MonokromframeIdentity, TreeLimitsFollowTheDesignClock) {
    korvSimResetAll();
    Instance fg(1);  // defaults skipped: the limits are those of construction and read-out
    ASSERT_TRUE(fg.started());
    const ParameterNode* frequency = treeNode(fg, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY");
    ASSERT_NE(frequency, nullptr);
    EXPECT_EQ(frequency->data.floating.max, 1280.0);
    const ParameterNode* rate = treeNode(fg, "FG_TRIGGER_FRAMESPERSECOND");
    ASSERT_NE(rate, nullptr);
    // The slowest rate is the 160 MHz clock over a 32-bit count: 160000000 / 4294967296, about
    // 0.03725.
    EXPECT_EQ(rate->data.floating.min, 160000000.0 / 4294967296.0);
    EXPECT_EQ(rate->data.floating.max, 15999999.999999998);
    EXPECT_EQ(treeNode(fg, "FG_TRIGGERIN_DEBOUNCE")->data.floating.inc, 0.024);
    // 0.00625 equals 1/160, which ties this step to the 160 MHz clock.
    EXPECT_EQ(treeNode(fg, "FG_TRIGGER_PULSEFORMGEN3_WIDTH")->data.floating.inc, 0.00625);
    EXPECT_EQ(treeNode(fg, "FG_TRIGGERIN_STATS_MAXFREQUENCY")->data.floating.max, 160000000.0);
    const ParameterNode* width = treeNode(fg, "FG_WIDTH");
    EXPECT_EQ(width->data.integer.min, 4);
    EXPECT_EQ(width->data.integer.max, 65536);
    const ParameterNode* values = treeNode(fg, "FG_LUT_VALUE");
    ASSERT_NE(values, nullptr);
    // Table entries top out at 65535, the 16-bit range of the gray table.
    EXPECT_EQ(values->data.integerArray.max, 65535);
    for (const char* absent : {"FG_LUT_ENABLE", "FG_LUT_VALUE_RED", "FG_SCALINGFACTOR_GREEN"}) {
        EXPECT_EQ(treeNode(fg, absent), nullptr) << absent;
    }
}

// The simulator's parts nodes are trikromframe's, from 1 to 2000, in the tree and in the GenApi
// description; being read-only, they take no value.
TEST(MonokromframeIdentity, SimulatorPartsCountFromOne) {
    korvSimResetAll();
    Instance fg;
    ASSERT_TRUE(fg.started());
    std::uint64_t size = 0;
    // The first call passes a null buffer only to learn the size; the second call fills a buffer
    // of that size.
    ASSERT_EQ(fg.api.getParameterInfoXML(fg.cell(), 0, nullptr, &size), 0);
    std::vector<char> xml(size);
    ASSERT_EQ(fg.api.getParameterInfoXML(fg.cell(), 0, xml.data(), &size), 0);
    const std::string description(xml.data());
    for (const char* name : {"FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE"}) {
        SCOPED_TRACE(name);
        const ParameterNode* node = treeNode(fg, name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->data.integer.min, 1);
        EXPECT_EQ(node->data.integer.max, 2000);
        const size_t element = description.find(std::string("<Integer Name='") + name + "'>");
        ASSERT_NE(element, std::string::npos);
        const size_t end = description.find("</Integer>", element);
        // Only the text of this one Integer element is searched, so the limits of another element
        // cannot satisfy the check.
        const std::string limits = description.substr(element, end - element);
        EXPECT_NE(limits.find("<Min>1</Min>\n<Max>2000</Max>"), std::string::npos) << limits;
        // Both parts are read-only, so a set is refused with -12 even for 1, a value within their
        // limits.
        EXPECT_EQ(fg.setInt(fg.api.getParameterIdByName(fg.cell(), name), 1), -12);
    }
}

}  // namespace
