// Walks mosaikframe's constant tables: counts, uniqueness, and that every key and table a row or a
// handler names exists in the applet.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "generated/mosaikframe/Tables.h"

namespace {

using namespace korv::engine;
namespace mf = korv::mosaikframe;

bool registerListed(Reg key) {
    const auto& regs = mf::profile().registers;
    return std::any_of(regs.begin(), regs.end(), [key](const RegisterRow& r) { return r.key == key; });
}

bool tableListed(const EnumTable* table) {
    const auto& tables = mf::profile().enumTables;
    return table && std::any_of(tables.begin(), tables.end(),
                                [table](const EnumTable& t) { return t.rows.data() == table->rows.data(); });
}

TEST(MosaikframeTables, CountsMatchTheApplet) {
    const AppletProfile& p = mf::profile();
    size_t catalogued = 0, readOnly = 0, settable = 0, enumRows = 0;
    for (const ParamRow& row : p.params) {
        catalogued += row.catalogued ? 1 : 0;
        (row.access == Access::ReadOnly ? readOnly : settable) += 1;
    }
    for (const EnumTable& t : p.enumTables) enumRows += t.rows.size();
    EXPECT_EQ(catalogued, 161u);
    EXPECT_EQ(p.params.size(), 162u);
    EXPECT_EQ(readOnly, 56u);
    EXPECT_EQ(settable, 106u);
    EXPECT_EQ(p.registers.size(), 153u);
    EXPECT_EQ(p.enumTables.size(), 22u);
    EXPECT_EQ(enumRows, 120u);
    EXPECT_EQ(p.events.size(), 32u);
}

TEST(MosaikframeTables, IdsNamesKeysAndPathsAreUnique) {
    const AppletProfile& p = mf::profile();
    std::set<int32_t> ids;
    std::set<std::string> names;
    for (const ParamRow& row : p.params) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.name;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
    }
    std::set<Reg> keys;
    std::set<std::string> paths;
    for (const RegisterRow& r : p.registers) {
        EXPECT_TRUE(keys.insert(r.key).second) << r.path;
        EXPECT_TRUE(paths.insert(r.path).second) << r.path;
    }
}

TEST(MosaikframeTables, EveryNamedRegisterAndTableExists) {
    const AppletProfile& p = mf::profile();
    for (const ParamRow& row : p.params) {
        if (row.reg != Reg::None) {
            EXPECT_TRUE(registerListed(row.reg)) << row.name;
        }
        if (row.check.kind == CheckKind::Table) {
            EXPECT_TRUE(tableListed(row.check.table)) << row.name;
        }
        if (row.tree.table) {
            EXPECT_TRUE(tableListed(row.tree.table)) << row.name;
        }
    }
    for (const auto& keys : p.handlerRegisters) {
        for (Reg key : keys) EXPECT_TRUE(registerListed(key)) << static_cast<int>(key);
    }
}

TEST(MosaikframeTables, EverySettableRowHasAWayToApply) {
    // A read-write row without any handler would accept values and change nothing in the design.
    for (const ParamRow& row : mf::profile().params) {
        if (row.access == Access::ReadOnly) continue;
        EXPECT_TRUE(row.set || row.apply || row.reg != Reg::None) << row.name;
    }
}

TEST(MosaikframeTables, CatalogueOrderAndHelpTexts) {
    const auto& params = mf::profile().params;
    EXPECT_STREQ(params[0].name, "FG_TIMEOUT");
    EXPECT_EQ(params[0].id, 600);
    EXPECT_STREQ(params[160].name, "FG_TRIGGER_OUTPUT_EVENT_SELECT");
    EXPECT_EQ(params[160].id, 300242);
    EXPECT_STREQ(params[161].name, "FG_PARAM_DESCR");
    EXPECT_FALSE(params[161].catalogued);
    for (size_t i = 0; i < 161; ++i) {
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
    for (const Case& c : cases) EXPECT_STREQ(params[c.index].help, c.help) << params[c.index].name;
}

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
        const auto& params = mf::profile().params;
        const auto row =
            std::find_if(params.begin(), params.end(), [&](const ParamRow& r) { return r.id == c.id; });
        ASSERT_NE(row, params.end()) << c.id;
        EXPECT_EQ(row->start.i, c.i) << row->name;
        EXPECT_EQ(row->start.d, c.d) << row->name;
    }
}

TEST(MosaikframeTables, EnumerationRowsKeepTheirOrder) {
    const AppletProfile& p = mf::profile();
    const EnumTable& output = p.enumTables[20];
    ASSERT_STREQ(output.name, "outputSourceEntries");
    ASSERT_EQ(output.rows.size(), 42u);
    EXPECT_EQ(output.rows[0].value, 5);
    EXPECT_STREQ(output.rows[41].symbolicName, "NOT_PULSEGEN3");
    EXPECT_STREQ(p.enumTables[2].name, "applyEntries");
    EXPECT_EQ(p.enumTables[2].rows.size(), 1u);
}

}  // namespace
