// monokromscan's constant tables, its own rows and the line-scan block's joined: the counts the applet
// is built to, and that every key and table a row or a handler names exists in the applet.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "generated/common/tree/TreeNodeRow.h"
#include "generated/monokromscan/Tables.h"

namespace {

using namespace korv::engine;
namespace ms = korv::monokromscan;

// Linear search of the applet's register rows for one whose key matches; used for every register a
// parameter row or a handler list names.
bool registerListed(Reg key) {
    const auto& regs = ms::profile().registers;
    return std::any_of(regs.begin(), regs.end(), [key](const RegisterRow& r) { return r.key == key; });
}

// Tables are matched by the address of their rows, not by content, so a copy with equal entries
// would not count; a null table gives false before any dereference.
bool tableListed(const EnumTable* table) {
    const auto& tables = ms::profile().enumTables;
    return table && std::any_of(tables.begin(), tables.end(),
                                [table](const EnumTable& t) { return t.rows.data() == table->rows.data(); });
}

TEST(MonokromscanTables, CatalogueAndDispatchCounts) {
    size_t catalogued = 0, readOnly = 0;
    // Indexed by the numeric value of ValueKind, so it holds counts for kinds 0 to 4; read-only
    // rows are kept out of it.
    size_t settableByKind[5] = {};
    for (const ParamRow& row : ms::profile().params) {
        catalogued += row.catalogued ? 1 : 0;
        if (row.access == Access::ReadOnly) {
            ++readOnly;
        } else {
            ++settableByKind[static_cast<int>(row.kind)];
        }
    }
    // The expected counts add up: 55 read-only plus 88 + 11 + 1 + 4 + 1 settable gives all 160
    // rows, one of which is not catalogued.
    EXPECT_EQ(catalogued, 159u);
    EXPECT_EQ(ms::profile().params.size(), 160u) << "with FG_PARAM_DESCR";
    EXPECT_EQ(readOnly, 55u);
    EXPECT_EQ(settableByKind[static_cast<int>(ValueKind::Int32)], 88u);
    EXPECT_EQ(settableByKind[static_cast<int>(ValueKind::Double)], 11u);
    EXPECT_EQ(settableByKind[static_cast<int>(ValueKind::UInt64)], 1u);
    EXPECT_EQ(settableByKind[static_cast<int>(ValueKind::Text)], 4u);
    EXPECT_EQ(settableByKind[static_cast<int>(ValueKind::Record)], 1u);
    EXPECT_EQ(ms::profile().registers.size(), 128u);
    EXPECT_EQ(ms::profile().events.size(), 31u);
}

// Every entry of every table is counted while the set keeps each symbolic name once, so 128
// entries carry 95 distinct names and 33 repeat a name already seen.
TEST(MonokromscanTables, EnumerationTablesGiveTheSymbolCounts) {
    size_t insertions = 0;
    std::set<std::string> symbols;
    for (const EnumTable& table : ms::profile().enumTables) {
        for (const EnumEntry& entry : table.rows) {
            ++insertions;
            symbols.insert(entry.symbolicName);
        }
    }
    EXPECT_EQ(insertions, 128u);
    EXPECT_EQ(symbols.size(), 95u);
}

TEST(MonokromscanTables, TreeAndPersistenceCounts) {
    size_t categories = 0, nodes = 0, roots = 0;
    for (const TreeNodeRow& row : ms::profile().tree->fixedPart) {
        // The conditional below picks which counter to increment: 29 categories and 152 other
        // nodes make 181 fixed rows.
        const bool category = row.kind == ParameterKind::Category;
        (category ? categories : nodes) += 1;
        // A root is a category with an empty parent; other rows never count as roots.
        roots += category && row.parent.empty() ? 1 : 0;
    }
    EXPECT_EQ(categories, 29u);
    EXPECT_EQ(nodes, 152u);
    EXPECT_EQ(roots, 14u);

    size_t saved = 0, phase1 = 0, phase2 = 0, defaults = 0;
    std::set<int32_t> withDefault;
    for (const ParamRow& row : ms::profile().params) {
        // persist is a bit set, so one row may count under several flags and the four totals need
        // not add to the number of rows.
        saved += (row.persist & kPersistSaved) ? 1 : 0;
        phase1 += (row.persist & kPersistLoadPhase1) ? 1 : 0;
        phase2 += (row.persist & kPersistLoadPhase2) ? 1 : 0;
        defaults += (row.persist & kPersistDefault) ? 1 : 0;
        if (row.persist & kPersistDefault) withDefault.insert(row.id);
    }
    EXPECT_EQ(saved, 110u);
    EXPECT_EQ(phase1, 95u);
    EXPECT_EQ(phase2, 83u);
    EXPECT_EQ(defaults, 83u);
    size_t settableWithoutDefault = 0;
    for (const ParamRow& row : ms::profile().params) {
        if (row.access == Access::ReadWrite && !withDefault.count(row.id)) ++settableWithoutDefault;
    }
    EXPECT_EQ(settableWithoutDefault, 22u);
}

TEST(MonokromscanTables, EveryNamedRegisterTableAndNodeExists) {
    const AppletProfile& p = ms::profile();
    std::set<int32_t> ids;
    for (const ParamRow& row : p.params) {
        // insert reports false for an id already seen, so a duplicate id fails with the row's
        // name.
        EXPECT_TRUE(ids.insert(row.id).second) << row.name;
        if (row.reg != Reg::None) {
            EXPECT_TRUE(registerListed(row.reg)) << row.name;
        }
        if (row.check.kind == CheckKind::Table) {
            EXPECT_TRUE(tableListed(row.check.table)) << row.name;
        }
        if (row.access == Access::ReadWrite) {
            // A writable row must reach the applet through a setter, an apply step or a register
            // of its own.
            EXPECT_TRUE(row.set || row.apply || row.reg != Reg::None) << row.name << " changes nothing";
        }
    }
    for (const auto& keys : p.handlerRegisters) {
        for (Reg key : keys) EXPECT_TRUE(registerListed(key)) << static_cast<int>(key);
    }
    std::set<int32_t> nodeIds;
    // ids is filled by the loop over params above, so this loop must follow it; categories are
    // skipped and each other node must name a parameter and appear only once.
    for (const TreeNodeRow& node : p.tree->fixedPart) {
        if (node.kind == ParameterKind::Category) continue;
        EXPECT_TRUE(ids.count(node.id)) << node.sdkName;
        EXPECT_TRUE(nodeIds.insert(node.id).second) << node.sdkName << " has one node";
    }
}

}  // namespace
