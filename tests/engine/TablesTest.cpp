// mosaikframe's constant tables beyond what tests/tables checks for every applet: catalogue order
// and help texts, start values, and the order of enumeration rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "generated/mosaikframe/Tables.h"

namespace {

using namespace korv::engine;
namespace mf = korv::mosaikframe;

// The first row is FG_TIMEOUT. The answered-only FG_PARAM_DESCR sits last, right after the last
// catalogued row.
TEST(MosaikframeTables, CatalogueOrderAndHelpTexts) {
    const auto& params = mf::form().profile.params;
    EXPECT_STREQ(params[0].name, "FG_TIMEOUT");
    EXPECT_EQ(params[0].id, 600);
    // The last catalogued row, then the one answered but not catalogued.
    const size_t last = params.size() - 1;
    EXPECT_STREQ(params[last - 1].name, "FG_TRIGGER_OUTPUT_EVENT_SELECT");
    EXPECT_EQ(params[last - 1].id, 300242);
    EXPECT_STREQ(params[last].name, "FG_PARAM_DESCR");
    EXPECT_FALSE(params[last].catalogued);
    // Only catalogued rows, i < last, are checked. Help is empty exactly for indices 24 through 30
    // and present everywhere else, so a shifted or lost text fails at its row's name.
    for (size_t i = 0; i < last; ++i) {
        const bool emptyExpected = i >= 24 && i <= 30;
        EXPECT_EQ(std::string(params[i].help).empty(), emptyExpected) << params[i].name;
    }
    struct Case {
        size_t index;
        const char* help;
    };
    const Case cases[] = {
        {.index = 0,
         .help = "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
        {.index = 51,
         .help =
             "X-offset of the acquisition ROI. If VantagePoint is set to TopRight or BottomRight the With + "
             "XOffset must be smaller than the SensorWidth."},
        {.index = 141, .help = "Select the output source."},               // FG_TRIGGERCAMERA_GPO4
        {.index = 149, .help = "Select the output source for this GPO."},  // FG_TRIGGEROUT_SELECT_GPO_4
        {.index = 154,
         .help = "Select the output source for this Front GPO."},      // FG_TRIGGEROUT_SELECT_FRONT_GPO_1
        {.index = 43, .help = "Debug-Interface, Internal Use ONLY."},  // FG_DEBUGSAVECONFIG
    };
    // The texts are matched exactly, spelling included.
    for (const Case& c : cases) EXPECT_STREQ(params[c.index].help, c.help) << params[c.index].name;
}

// Each row's start holds both an integer and a real. Both halves are checked, so the half a row
// does not use must be zero; FG_CAMERASIMULATOR_LINERATE, for example, expects i 0 and d 10240.0.
TEST(MosaikframeTables, StartValues) {
    struct Case {
        int32_t id;
        int32_t i;
        double d;
    };
    using namespace korv::sdk;
    const Case cases[] = {
        {FG_TIMEOUT, 1000000, 0.0},
        {FG_PIXELFORMAT, 785, 0.0},
        {FG_CAMERASIMULATOR_SELECT_MODE, 2, 0.0},
        {FG_CAMERASIMULATOR_LINERATE, 0, 10240.0},
        {FG_TRIGGER_FRAMESPERSECOND, 0, 8.0},
        {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2047, 0.0},
        {FG_TRIGGER_PULSEFORMGEN3_WIDTH, 0, 4.0},
        {FG_TRIGGER_PULSEFORMGEN3_DELAY, 0, 0.0},
        {FG_TRIGGERCAMERA_GPO7, 4, 0.0},
        {FG_TRIGGEROUT_SELECT_GPO_1, 61, 0.0},
        {FG_TRIGGEROUT_SELECT_GPO_2, 5, 0.0},
        {FG_TRIGGEROUT_SELECT_FRONT_GPO_0, 60, 0.0},
        {FG_TRIGGERCAMERA_OUT_SELECT, 0, 0.0},
        {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, 1, 0.0},
    };
    for (const Case& c : cases) {
        const auto& params = mf::form().profile.params;
        // The row is found by id, not by position, so it does not depend on catalogue order.
        const auto row =
            std::find_if(params.begin(), params.end(), [&](const ParamRow& r) { return r.id == c.id; });
        // ASSERT stops the test before an unfound id would dereference end().
        ASSERT_NE(row, params.end()) << c.id;
        EXPECT_EQ(row->start.i, c.i) << row->name;
        EXPECT_EQ(row->start.d, c.d) << row->name;
    }
}

TEST(MosaikframeTables, EnumerationRowsKeepTheirOrder) {
    const AppletProfile& p = mf::form().profile;
    // The table is picked by its fixed position 20. The name is asserted first, so a reordering
    // fails on the name instead of checking another table's rows.
    const EnumTable& output = p.enumTables[20];
    ASSERT_STREQ(output.name, "outputSourceEntries");
    // 42 rows: the first with value 5 and the last with NOT_PULSEGEN3, which pins both ends of the
    // order.
    ASSERT_EQ(output.rows.size(), 42u);
    EXPECT_EQ(output.rows[0].value, 5);
    EXPECT_STREQ(output.rows[41].symbolicName, "NOT_PULSEGEN3");
    EXPECT_STREQ(p.enumTables[2].name, "applyEntries");
    EXPECT_EQ(p.enumTables[2].rows.size(), 1u);
}

}  // namespace
