// The constant tables of every applet, its own rows and the shared blocks' joined: the counts each
// applet is built to (its golden file tests/golden/<applet>-counts.txt, the one place they stand),
// that ids, names, keys and paths are unique, and that every key, table and node a row or a handler
// names exists in the applet.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "generated/common/SdkParameterIds.h"
#include "generated/common/info/SymbolTable.h"
#include "generated/common/tree/TreeNodeRow.h"
#include "tests/support/GoldenFiles.h"
#include "tests/support/TestedProfiles.h"

namespace {

using namespace korv::engine;

// The counts one applet's tables are built to, as its golden file tests/golden/<applet>-counts.txt
// states them: one "<field> = <count>" line per field below; lines starting with '#' are comments.
struct AppletCounts {
    // Catalogue and dispatch: rows in the catalogue (all rows less FG_PARAM_DESCR), read-only rows,
    // and the settable rows of each value kind.
    size_t catalogued = 0;
    size_t readOnly = 0;
    size_t settableInt32 = 0;
    size_t settableDouble = 0;
    size_t settableUInt64 = 0;
    size_t settableText = 0;
    size_t settableRecord = 0;
    size_t registers = 0;
    size_t events = 0;
    // Enumerations: the tables, their rows, and the distinct symbolic names of the symbol table.
    size_t tables = 0;
    size_t insertions = 0;
    size_t symbols = 0;
    // Tree: categories, parameter nodes and root categories.
    size_t categories = 0;
    size_t nodes = 0;
    size_t roots = 0;
    // Configuration keys: saved, and of those the integer, floating-point and other (text) values,
    // read in each load phase, applied as defaults, and the settable parameters without a default,
    // which keep their start values.
    size_t saved = 0;
    size_t savedInt32 = 0;
    size_t savedDouble = 0;
    size_t savedText = 0;
    size_t phase1 = 0;
    size_t phase2 = 0;
    size_t defaults = 0;
    size_t settableWithoutDefault = 0;
    // The first part the camera simulator's active and passive nodes publish (up to 2000).
    size_t simulatorFirstPart = 0;
};

struct CountField {
    std::string_view name;
    size_t AppletCounts::*member;
};

constexpr CountField kCountFields[] = {
    {"catalogued", &AppletCounts::catalogued},
    {"readOnly", &AppletCounts::readOnly},
    {"settableInt32", &AppletCounts::settableInt32},
    {"settableDouble", &AppletCounts::settableDouble},
    {"settableUInt64", &AppletCounts::settableUInt64},
    {"settableText", &AppletCounts::settableText},
    {"settableRecord", &AppletCounts::settableRecord},
    {"registers", &AppletCounts::registers},
    {"events", &AppletCounts::events},
    {"tables", &AppletCounts::tables},
    {"insertions", &AppletCounts::insertions},
    {"symbols", &AppletCounts::symbols},
    {"categories", &AppletCounts::categories},
    {"nodes", &AppletCounts::nodes},
    {"roots", &AppletCounts::roots},
    {"saved", &AppletCounts::saved},
    {"savedInt32", &AppletCounts::savedInt32},
    {"savedDouble", &AppletCounts::savedDouble},
    {"savedText", &AppletCounts::savedText},
    {"phase1", &AppletCounts::phase1},
    {"phase2", &AppletCounts::phase2},
    {"defaults", &AppletCounts::defaults},
    {"settableWithoutDefault", &AppletCounts::settableWithoutDefault},
    {"simulatorFirstPart", &AppletCounts::simulatorFirstPart},
};

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Reads the counts file of `applet` into `counts`. Every field stands exactly once with a decimal
// count; the answer is empty, or what is wrong, naming the applet and the field.
std::string parseCounts(const std::string& applet, std::string_view text, AppletCounts& counts) {
    std::set<std::string_view> seen;
    size_t lineNumber = 0;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return applet + ": line " + std::to_string(lineNumber) + " is not \"<field> = <count>\"";
        }
        const std::string_view name = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        const auto field = std::find_if(std::begin(kCountFields), std::end(kCountFields),
                                        [name](const CountField& f) { return f.name == name; });
        const std::string where = applet + ": field " + std::string(name);
        if (field == std::end(kCountFields)) return where + " is unknown";
        if (!seen.insert(field->name).second) return where + " stands twice";
        const auto [rest, error] =
            std::from_chars(value.data(), value.data() + value.size(), counts.*field->member);
        if (value.empty() || error != std::errc() || rest != value.data() + value.size()) {
            return where + " has no count: \"" + std::string(value) + "\"";
        }
    }
    for (const CountField& field : kCountFields) {
        if (!seen.count(field.name)) return applet + ": field " + std::string(field.name) + " is missing";
    }
    return {};
}

TEST(AppletCountsFile, RefusesWhatIsNotOneCountPerField) {
    std::string complete;
    for (const CountField& field : kCountFields) complete += std::string(field.name) + " = 1\n";
    AppletCounts counts;
    ASSERT_EQ(parseCounts("anyapplet", "# a comment\n\n" + complete, counts), "");
    EXPECT_EQ(counts.simulatorFirstPart, 1u);

    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {complete.substr(complete.find('\n') + 1), "anyapplet: field catalogued is missing"},
        {complete + "catalogued = 2\n", "anyapplet: field catalogued stands twice"},
        {complete + "catalogue = 2\n", "anyapplet: field catalogue is unknown"},
        {"catalogued = -1\n" + complete, "anyapplet: field catalogued has no count: \"-1\""},
        {"catalogued = 16x\n" + complete, "anyapplet: field catalogued has no count: \"16x\""},
        {"catalogued =\n" + complete, "anyapplet: field catalogued has no count: \"\""},
        {"catalogued 161\n" + complete, "anyapplet: line 1 is not \"<field> = <count>\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, c.text.find('\n')));
        AppletCounts ignored;
        EXPECT_EQ(parseCounts("anyapplet", c.text, ignored), c.problem);
    }
}

// Reads the counts of the applet from its golden file; the answer is empty, or what is wrong.
std::string readCounts(const std::string& applet, AppletCounts& counts) {
    const std::string path = korv::testing::goldenFilePath(applet + "-counts.txt");
    std::ifstream in(path, std::ios::binary);
    if (!in) return applet + ": no counts file " + path;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string problem = parseCounts(applet, text.str(), counts);
    return problem.empty() ? problem : problem + " in " + path;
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

// The counts, against the applet's golden file of counts.
class AppletCountsTest : public AppletTablesTest {
protected:
    void SetUp() override {
        const std::string problem = readCounts(GetParam().name, expected);
        ASSERT_TRUE(problem.empty()) << problem;
    }

    AppletCounts expected;
};

KORV_INSTANTIATE_FOR_PROFILES(AppletCountsTest);

TEST_P(AppletCountsTest, CatalogueAndDispatchCounts) {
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

TEST_P(AppletCountsTest, EnumerationTablesGiveTheSymbolCounts) {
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

TEST_P(AppletCountsTest, TreeAndPersistenceCounts) {
    size_t categories = 0, nodes = 0, roots = 0;
    for (const TreeNodeRow& row : profile().tree->fixedPart) {
        const bool category = row.kind == ParameterKind::Category;
        (category ? categories : nodes) += 1;
        roots += category && row.parent.empty() ? 1 : 0;
    }
    EXPECT_EQ(categories, expected.categories);
    EXPECT_EQ(nodes, expected.nodes);
    EXPECT_EQ(roots, expected.roots);

    size_t saved = 0, savedInt32 = 0, savedDouble = 0, phase1 = 0, phase2 = 0, defaults = 0;
    std::set<int32_t> withDefault;
    for (const ParamRow& row : profile().params) {
        const bool isSaved = row.persist & kPersistSaved;
        saved += isSaved ? 1 : 0;
        savedInt32 += isSaved && row.kind == ValueKind::Int32 ? 1 : 0;
        savedDouble += isSaved && row.kind == ValueKind::Double ? 1 : 0;
        phase1 += (row.persist & kPersistLoadPhase1) ? 1 : 0;
        phase2 += (row.persist & kPersistLoadPhase2) ? 1 : 0;
        defaults += (row.persist & kPersistDefault) ? 1 : 0;
        if (row.persist & kPersistDefault) withDefault.insert(row.id);
    }
    EXPECT_EQ(saved, expected.saved);
    EXPECT_EQ(savedInt32, expected.savedInt32);
    EXPECT_EQ(savedDouble, expected.savedDouble);
    EXPECT_EQ(saved - savedInt32 - savedDouble, expected.savedText);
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
TEST_P(AppletCountsTest, SimulatorPartsNodesStartAtTheDesignsFirstPart) {
    int found = 0;
    for (const TreeNodeRow& node : profile().tree->fixedPart) {
        if (node.id != korv::sdk::FG_CAMERASIMULATOR_ACTIVE &&
            node.id != korv::sdk::FG_CAMERASIMULATOR_PASSIVE)
            continue;
        ++found;
        EXPECT_EQ(node.intMin, expected.simulatorFirstPart) << node.sdkName;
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

// A host reads and writes a parameter in the type its node describes (the example host does), while
// the applet copies the value in its row's layout whatever type code comes with it: the two agree.
TEST_P(AppletTablesTest, EveryNodeDescribesItsRowsValueLayout) {
    struct Layout {
        ParameterKind node;
        ValueKind row;
    };
    constexpr Layout kLayouts[] = {
        {ParameterKind::Integer, ValueKind::Int32},
        {ParameterKind::SignedInteger, ValueKind::Int32},
        {ParameterKind::Enumeration, ValueKind::Int32},
        {ParameterKind::Float, ValueKind::Double},
        {ParameterKind::String, ValueKind::Text},
        {ParameterKind::Unsigned64, ValueKind::UInt64},
        {ParameterKind::Integer64, ValueKind::UInt64},
        {ParameterKind::IntegerArray, ValueKind::Record},
        {ParameterKind::IntegerArrayVariant, ValueKind::Record},
        {ParameterKind::FloatArray, ValueKind::Record},
    };
    for (const TreeNodeRow& node : profile().tree->fixedPart) {
        if (node.kind == ParameterKind::Category) continue;
        const auto row = std::ranges::find(profile().params, node.id, &ParamRow::id);
        ASSERT_NE(row, profile().params.end()) << node.sdkName;
        const auto layout = std::ranges::find(kLayouts, node.kind, &Layout::node);
        ASSERT_NE(layout, std::end(kLayouts)) << node.sdkName << ": a node kind no host reads";
        EXPECT_EQ(row->kind, layout->row) << node.sdkName;
    }
}

}  // namespace
