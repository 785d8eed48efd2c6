// Walks monokromframe's constant tables: counts, uniqueness, and that every key and table a row or a
// handler names exists in the applet.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "generated/common/persist/PersistProfile.h"
#include "generated/common/tree/TreeNodeRow.h"
#include "generated/monokromframe/Tables.h"

namespace {

using namespace korv::engine;
namespace mk = korv::monokromframe;

// Checks monokromframe's generated profile against itself. It pins the exact sizes of the
// parameter, register, enum, event and tree tables and of the persistence groups. It requires ids,
// names, register keys and paths to be unique, and every register key, enum table and parameter id
// that a row refers to to be listed in the profile. registerListed searches the registers by key,
// tableListed matches enum tables by the address of their rows, and persistCount counts parameter
// rows that carry a flag. A row added or removed changes these counts and must be matched in the
// expected numbers.
bool registerListed(Reg key) {
    const auto& regs = mk::profile().registers;
    return std::any_of(regs.begin(), regs.end(), [key](const RegisterRow& r) { return r.key == key; });
}

bool tableListed(const EnumTable* table) {
    const auto& tables = mk::profile().enumTables;
    // Tables match by the address of their row data, not by content, so two equal tables are still
    // told apart; a null table counts as absent.
    return table && std::any_of(tables.begin(), tables.end(),
                                [table](const EnumTable& t) { return t.rows.data() == table->rows.data(); });
}

size_t persistCount(uint8_t flag) {
    const auto rows = mk::profile().params;
    return std::count_if(rows.begin(), rows.end(),
                         [flag](const ParamRow& r) { return (r.persist & flag) != 0; });
}

TEST(MonokromframeTables, CountsMatchTheApplet) {
    const AppletProfile& p = mk::profile();
    size_t catalogued = 0, readOnly = 0, settable = 0, enumRows = 0;
    for (const ParamRow& row : p.params) {
        catalogued += row.catalogued ? 1 : 0;
        (row.access == Access::ReadOnly ? readOnly : settable) += 1;
    }
    for (const EnumTable& t : p.enumTables) enumRows += t.rows.size();
    // One parameter row is left out of the catalogue: there are 157 rows but 156 catalogued.
    EXPECT_EQ(catalogued, 156u);
    EXPECT_EQ(p.params.size(), 157u);
    EXPECT_EQ(readOnly, 56u);
    // Read-only and settable split every row between them: 56 + 101 = 157.
    EXPECT_EQ(settable, 101u);
    EXPECT_EQ(p.registers.size(), 146u);
    EXPECT_EQ(p.enumTables.size(), 22u);
    EXPECT_EQ(enumRows, 109u);
    EXPECT_EQ(p.events.size(), 32u);

    size_t categories = 0, nodes = 0;
    for (const TreeNodeRow& row : p.tree->fixedPart) {
        (row.kind == ParameterKind::Category ? categories : nodes) += 1;
    }
    EXPECT_EQ(categories, 29u);
    // 29 categories and 149 other nodes make 178 fixed tree rows.
    EXPECT_EQ(nodes, 149u);

    EXPECT_EQ(persistCount(kPersistSaved), 91u);
    EXPECT_EQ(persistCount(kPersistLoadPhase1), 84u);
    EXPECT_EQ(persistCount(kPersistLoadPhase2), 74u);
    EXPECT_EQ(persistCount(kPersistDefault), 75u);
}

TEST(MonokromframeTables, SettableParametersWithoutDefaultKeepTheirStartValues) {
    std::set<int32_t> withDefault;
    for (const ParamRow& row : mk::profile().params) {
        if (row.persist & kPersistDefault) withDefault.insert(row.id);
    }
    size_t without = 0;
    for (const ParamRow& row : mk::profile().params) {
        // Counts settable rows whose id carries no default flag; these keep whatever value they
        // start with.
        if (row.access == Access::ReadWrite && !withDefault.count(row.id)) ++without;
    }
    EXPECT_EQ(without, 26u);
}

TEST(MonokromframeTables, IdsNamesKeysAndPathsAreUnique) {
    const AppletProfile& p = mk::profile();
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

TEST(MonokromframeTables, EveryNamedRegisterTableAndNodeExists) {
    const AppletProfile& p = mk::profile();
    std::set<int32_t> ids;
    for (const ParamRow& row : p.params) {
        ids.insert(row.id);
        // Reg::None marks a parameter without a register, so it is not looked up.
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
    // Registers named by handlers must also be listed in the profile.
    for (const auto& keys : p.handlerRegisters) {
        for (Reg key : keys) {
            EXPECT_TRUE(registerListed(key)) << static_cast<int>(key);
        }
    }
    for (const TreeNodeRow& row : p.tree->fixedPart) {
        // Categories carry no parameter, so only value nodes must map to a parameter id.
        if (row.kind != ParameterKind::Category) {
            EXPECT_TRUE(ids.count(row.id)) << row.sdkName;
        }
    }
}

}  // namespace
