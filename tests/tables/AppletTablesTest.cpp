// The constant tables of every applet, its own rows and the shared blocks' joined: the counts each
// applet is built to, that ids, names, keys and paths are unique, and that every key, table and node
// a row or a handler names exists in the applet.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "generated/common/SdkParameterIds.h"
#include "generated/common/info/SymbolTable.h"
#include "generated/common/persist/PersistProfile.h"
#include "generated/common/tree/TreeNodeRow.h"
#include "tests/support/TestedProfiles.h"

namespace {

using namespace korv::engine;

struct AppletTables {
    const char* applet;
    // Catalogue and dispatch: rows in the catalogue (all rows less FG_PARAM_DESCR), read-only rows,
    // and the settable rows of each value kind.
    size_t catalogued;
    size_t readOnly;
    size_t settableInt32;
    size_t settableDouble;
    size_t settableUInt64;
    size_t settableText;
    size_t settableRecord;
    size_t registers;
    size_t events;
    // Enumerations: the tables, their rows, and the distinct symbolic names of the symbol table.
    size_t tables;
    size_t insertions;
    size_t symbols;
    // Tree: categories, parameter nodes and root categories.
    size_t categories;
    size_t nodes;
    size_t roots;
    // Configuration keys: saved, read in each load phase, applied as defaults, and the settable
    // parameters without a default, which keep their start values.
    size_t saved;
    size_t phase1;
    size_t phase2;
    size_t defaults;
    size_t settableWithoutDefault;
    // The first part the camera simulator's active and passive nodes publish (up to 2000).
    uint32_t simulatorFirstPart;
};

const AppletTables kAppletTables[] = {
    {.applet = "mosaikframe",
     .catalogued = 161,
     .readOnly = 56,
     .settableInt32 = 79,
     .settableDouble = 19,
     .settableUInt64 = 1,
     .settableText = 4,
     .settableRecord = 3,
     .registers = 153,
     .events = 32,
     .tables = 22,
     .insertions = 120,
     .symbols = 116,
     .categories = 30,
     .nodes = 154,
     .roots = 12,
     .saved = 94,
     .phase1 = 87,
     .phase2 = 77,
     .defaults = 78,
     .settableWithoutDefault = 28,
     .simulatorFirstPart = 4},
    {.applet = "monokromframe",
     .catalogued = 156,
     .readOnly = 56,
     .settableInt32 = 79,
     .settableDouble = 16,
     .settableUInt64 = 1,
     .settableText = 4,
     .settableRecord = 1,
     .registers = 146,
     .events = 32,
     .tables = 22,
     .insertions = 109,
     .symbols = 105,
     .categories = 29,
     .nodes = 149,
     .roots = 11,
     .saved = 91,
     .phase1 = 84,
     .phase2 = 74,
     .defaults = 75,
     .settableWithoutDefault = 26,
     .simulatorFirstPart = 1},
    {.applet = "trikromframe",
     .catalogued = 162,
     .readOnly = 56,
     .settableInt32 = 80,
     .settableDouble = 19,
     .settableUInt64 = 1,
     .settableText = 4,
     .settableRecord = 3,
     .registers = 152,
     .events = 32,
     .tables = 22,
     .insertions = 109,
     .symbols = 105,
     .categories = 30,
     .nodes = 155,
     .roots = 12,
     .saved = 95,
     .phase1 = 88,
     .phase2 = 78,
     .defaults = 79,
     .settableWithoutDefault = 28,
     .simulatorFirstPart = 1},
    {.applet = "trikromscan",
     .catalogued = 165,
     .readOnly = 55,
     .settableInt32 = 89,
     .settableDouble = 14,
     .settableUInt64 = 1,
     .settableText = 4,
     .settableRecord = 3,
     .registers = 134,
     .events = 31,
     .tables = 26,
     .insertions = 128,
     .symbols = 95,
     .categories = 30,
     .nodes = 158,
     .roots = 15,
     .saved = 114,
     .phase1 = 99,
     .phase2 = 87,
     .defaults = 87,
     .settableWithoutDefault = 24,
     .simulatorFirstPart = 1},
    {.applet = "monokromscan",
     .catalogued = 159,
     .readOnly = 55,
     .settableInt32 = 88,
     .settableDouble = 11,
     .settableUInt64 = 1,
     .settableText = 4,
     .settableRecord = 1,
     .registers = 128,
     .events = 31,
     .tables = 26,
     .insertions = 128,
     .symbols = 95,
     .categories = 29,
     .nodes = 152,
     .roots = 14,
     .saved = 110,
     .phase1 = 95,
     .phase2 = 83,
     .defaults = 83,
     .settableWithoutDefault = 22,
     .simulatorFirstPart = 1},
};

// The row of counts of the applet; null when it has none.
const AppletTables* countsOf(const std::string& applet) {
    for (const AppletTables& tables : kAppletTables) {
        if (applet == tables.applet) return &tables;
    }
    return nullptr;
}

class AppletTablesTest : public ::testing::TestWithParam<korv::testing::TestedProfile> {
protected:
    const AppletProfile& profile() const { return GetParam().profile(); }

    bool registerListed(Reg key) const {
        const auto& regs = profile().registers;
        return std::any_of(regs.begin(), regs.end(), [key](const RegisterRow& r) { return r.key == key; });
    }

    bool tableListed(const EnumTable* table) const {
        const auto& tables = profile().enumTables;
        return table && std::any_of(tables.begin(), tables.end(), [table](const EnumTable& t) {
                   return t.rows.data() == table->rows.data();
               });
    }
};

KORV_INSTANTIATE_FOR_PROFILES(AppletTablesTest);

TEST_P(AppletTablesTest, CatalogueAndDispatchCounts) {
    const AppletTables* counts = countsOf(GetParam().name);
    ASSERT_NE(counts, nullptr) << "no row of counts for " << GetParam().name;
    const AppletTables& expected = *counts;
    size_t catalogued = 0, readOnly = 0;
    size_t settableByKind[5] = {};
    for (const ParamRow& row : profile().params) {
        catalogued += row.catalogued ? 1 : 0;
        if (row.access == Access::ReadOnly) {
            ++readOnly;
        } else {
            ++settableByKind[static_cast<int>(row.kind)];
        }
    }
    EXPECT_EQ(catalogued, expected.catalogued);
    EXPECT_EQ(profile().params.size(), expected.catalogued + 1) << "with FG_PARAM_DESCR";
    EXPECT_EQ(readOnly, expected.readOnly);
    EXPECT_EQ(settableByKind[static_cast<int>(ValueKind::Int32)], expected.settableInt32);
    EXPECT_EQ(settableByKind[static_cast<int>(ValueKind::Double)], expected.settableDouble);
    EXPECT_EQ(settableByKind[static_cast<int>(ValueKind::UInt64)], expected.settableUInt64);
    EXPECT_EQ(settableByKind[static_cast<int>(ValueKind::Text)], expected.settableText);
    EXPECT_EQ(settableByKind[static_cast<int>(ValueKind::Record)], expected.settableRecord);
    EXPECT_EQ(profile().registers.size(), expected.registers);
    EXPECT_EQ(profile().events.size(), expected.events);
}

TEST_P(AppletTablesTest, EnumerationTablesGiveTheSymbolCounts) {
    const AppletTables* counts = countsOf(GetParam().name);
    ASSERT_NE(counts, nullptr) << "no row of counts for " << GetParam().name;
    const AppletTables& expected = *counts;
    size_t insertions = 0;
    std::set<std::string> symbols;
    for (const EnumTable& table : profile().enumTables) {
        for (const EnumEntry& entry : table.rows) {
            ++insertions;
            symbols.insert(entry.symbolicName);
        }
    }
    EXPECT_EQ(profile().enumTables.size(), expected.tables);
    EXPECT_EQ(insertions, expected.insertions);
    EXPECT_EQ(symbols.size(), expected.symbols);
    EXPECT_EQ(SymbolTable::fromEnumTables(profile().enumTables).size(), expected.symbols);
}

TEST_P(AppletTablesTest, TreeAndPersistenceCounts) {
    const AppletTables* counts = countsOf(GetParam().name);
    ASSERT_NE(counts, nullptr) << "no row of counts for " << GetParam().name;
    const AppletTables& expected = *counts;
    size_t categories = 0, nodes = 0, roots = 0;
    for (const TreeNodeRow& row : profile().tree->fixedPart) {
        const bool category = row.kind == ParameterKind::Category;
        (category ? categories : nodes) += 1;
        roots += category && row.parent.empty() ? 1 : 0;
    }
    EXPECT_EQ(categories, expected.categories);
    EXPECT_EQ(nodes, expected.nodes);
    EXPECT_EQ(roots, expected.roots);

    size_t saved = 0, phase1 = 0, phase2 = 0, defaults = 0;
    std::set<int32_t> withDefault;
    for (const ParamRow& row : profile().params) {
        saved += (row.persist & kPersistSaved) ? 1 : 0;
        phase1 += (row.persist & kPersistLoadPhase1) ? 1 : 0;
        phase2 += (row.persist & kPersistLoadPhase2) ? 1 : 0;
        defaults += (row.persist & kPersistDefault) ? 1 : 0;
        if (row.persist & kPersistDefault) withDefault.insert(row.id);
    }
    EXPECT_EQ(saved, expected.saved);
    EXPECT_EQ(phase1, expected.phase1);
    EXPECT_EQ(phase2, expected.phase2);
    EXPECT_EQ(defaults, expected.defaults);
    size_t settableWithoutDefault = 0;
    for (const ParamRow& row : profile().params) {
        if (row.access == Access::ReadWrite && !withDefault.count(row.id)) ++settableWithoutDefault;
    }
    EXPECT_EQ(settableWithoutDefault, expected.settableWithoutDefault);
}

// The simulator's active and passive parts: mosaikframe's design publishes them from 4, every later
// tree, inherited from trikromframe's, from 1.
TEST_P(AppletTablesTest, SimulatorPartsNodesStartAtTheDesignsFirstPart) {
    const AppletTables* counts = countsOf(GetParam().name);
    ASSERT_NE(counts, nullptr) << "no row of counts for " << GetParam().name;
    int found = 0;
    for (const TreeNodeRow& node : profile().tree->fixedPart) {
        if (node.id != korv::sdk::FG_CAMERASIMULATOR_ACTIVE &&
            node.id != korv::sdk::FG_CAMERASIMULATOR_PASSIVE)
            continue;
        ++found;
        EXPECT_EQ(node.intMin, counts->simulatorFirstPart) << node.sdkName;
        EXPECT_EQ(node.intMax, 2000u) << node.sdkName;
    }
    EXPECT_EQ(found, 2);
}

TEST_P(AppletTablesTest, NamesKeysAndPathsAreUnique) {
    std::set<std::string> names;
    for (const ParamRow& row : profile().params) EXPECT_TRUE(names.insert(row.name).second) << row.name;
    std::set<Reg> keys;
    std::set<std::string> paths;
    for (const RegisterRow& r : profile().registers) {
        EXPECT_TRUE(keys.insert(r.key).second) << r.path;
        EXPECT_TRUE(paths.insert(r.path).second) << r.path;
    }
}

TEST_P(AppletTablesTest, EveryNamedRegisterTableAndNodeExists) {
    const AppletProfile& p = profile();
    std::set<int32_t> ids;
    for (const ParamRow& row : p.params) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.name;
        if (row.reg != Reg::None) {
            EXPECT_TRUE(registerListed(row.reg)) << row.name;
        }
        if (row.check.kind == CheckKind::Table) {
            EXPECT_TRUE(tableListed(row.check.table)) << row.name;
        }
        if (row.tree.table) {
            EXPECT_TRUE(tableListed(row.tree.table)) << row.name;
        }
        if (row.access == Access::ReadWrite) {
            EXPECT_TRUE(row.set || row.apply || row.reg != Reg::None) << row.name << " changes nothing";
        }
    }
    for (Reg key : p.handlerRegisters) EXPECT_TRUE(registerListed(key)) << static_cast<int>(key);
    std::set<int32_t> nodeIds;
    for (const TreeNodeRow& node : p.tree->fixedPart) {
        if (node.kind == ParameterKind::Category) continue;
        EXPECT_TRUE(ids.count(node.id)) << node.sdkName;
        EXPECT_TRUE(nodeIds.insert(node.id).second) << node.sdkName << " has one node";
    }
}

}  // namespace
