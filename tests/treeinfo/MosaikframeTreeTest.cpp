/*
 * Builds the mosaikframe parameter tree from the form's tree profile with buildParameterTree and
 * checks it against the generated tables. BuiltTree builds with only a tree and an enterNode
 * callback and keeps a map from id to node; FixedRows counts the category and parameter rows of
 * the profile's fixed part, for comparison. The tests check root and child order, that each fixed
 * row gives one node, exact limits, units and file filters, enumeration entries in table order,
 * where the direct-access roots go when those inputs are set, and that the nodes match the
 * catalogued parameter rows except runtimeBlockIds.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generated/common/tree/TreeBuilder.h"
#include "generated/mosaikframe/Tables.h"
#include "tests/treeinfo/TreeWalk.h"

using namespace korv::engine;
using namespace treeinfo_test;

namespace {

// Builds the tree in its constructor and records each node given to enterNode by id. If an id were
// entered twice, the map would keep only the later node.
struct BuiltTree {
    ParameterTree tree{1};
    std::map<int, ParameterNode*> nodes;

    BuiltTree() {
        TreeBuildInputs inputs;
        inputs.tree = &tree;
        inputs.enterNode = [this](std::int32_t id, ParameterNode* node) { nodes[id] = node; };
        // No direct-register or design-parameter inputs are set, so only the fixed part is built;
        // the direct-access test relies on this for its count of two extra roots.
        buildParameterTree(*korv::mosaikframe::form().profile.tree, inputs);
    }
    // at throws std::out_of_range for an id that was never entered, so a missing node fails the
    // test rather than giving a null reference.
    const ParameterNode& node(int id) const { return *nodes.at(id); }
};

// The categories and parameter nodes of the tree's fixed rows; their figures are a row of tests/tables.
struct FixedRows {
    // Each row that is not a category counts as one parameter node, whatever its kind.
    int categories = 0;
    size_t nodes = 0;
    FixedRows() {
        for (const TreeNodeRow& row : korv::mosaikframe::form().profile.tree->fixedPart) {
            if (row.kind == ParameterKind::Category) {
                ++categories;
            } else {
                ++nodes;
            }
        }
    }
};

// Compares doubles by their bit patterns, so limits that differ only in the last bit or in the
// sign of zero are told apart.
std::uint64_t bitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

}  // namespace

TEST(MosaikframeTree, RootsAndTriggerChildrenComeInCreationOrder) {
    BuiltTree built;
    // Each new root is linked before the others: the roots come last-created first.
    std::vector<std::string> created;
    for (const TreeNodeRow& row : korv::mosaikframe::form().profile.tree->fixedPart) {
        // Collects the top-level categories in row order; reversing this list gives the expected
        // root order.
        if (row.kind == ParameterKind::Category && row.parent.empty()) created.emplace_back(row.label);
    }
    EXPECT_EQ(rootNames(built.tree), std::vector<std::string>(created.rbegin(), created.rend()));
    EXPECT_EQ(childNames(findRoot(built.tree, "Trigger")),
              (std::vector<std::string>{
                  "Trigger Input", "Sequencer", "Queue", "Pulse Form Generator 0", "Pulse Form Generator 1",
                  "Pulse Form Generator 2", "Pulse Form Generator 3", "Camera Out Signal Mapping",
                  "Digital Output", "Output Event", "Area Trigger Mode", "Trigger State", "Frames/Sec"}));
    // External sits two levels below the root (Trigger, then Trigger Input), so its depth is 2 and
    // its parentName is the middle category.
    const ParameterNode* external =
        findChild(findChild(findRoot(built.tree, "Trigger"), "Trigger Input"), "External");
    ASSERT_NE(external, nullptr);
    EXPECT_EQ(external->depth, 2);
    EXPECT_STREQ(external->parentName, "Trigger Input");
    EXPECT_EQ(
        childNames(external),
        (std::vector<std::string>{"Input Debounce", "Digital Input at GPI", "Digital Input at Front GPI",
                                  "Source", "Polarity", "Input Downscale", "Downscale Phase"}));
    EXPECT_EQ(childNames(findChild(findRoot(built.tree, "Miscellaneous"), "Debug")),
              (std::vector<std::string>{"Input", "Output", "Debug Source", "Debug Source Name",
                                        "Debug Save Config"}));
}

TEST(MosaikframeTree, HoldsACategoryAndANodeForEveryFixedRow) {
    BuiltTree built;
    // nodesOfPort(0) lists both categories and parameter nodes, so categories are counted apart
    // and skipped.
    const std::vector<ParameterNode*>& all = *built.tree.nodesOfPort(0);
    int categories = 0;
    std::set<const ParameterNode*> parameters;
    for (const ParameterNode* node : all) {
        if (node->kind == ParameterKind::Category) {
            ++categories;
            continue;
        }
        parameters.insert(node);
        EXPECT_EQ(node->exported, 1) << node->sdkName;
        EXPECT_NE(node->unit, nullptr) << node->sdkName << ": fixed nodes always carry a unit text";
        // Each parameter node in the tree must be the same object that was given to enterNode
        // under its id.
        EXPECT_EQ(built.nodes.at(node->id), node) << node->sdkName;
    }
    const FixedRows rows;
    // With these three checks, each fixed category row gives one category, each parameter row
    // gives one distinct node, and the map has no extra or overwritten id.
    EXPECT_EQ(categories, rows.categories);
    EXPECT_EQ(parameters.size(), rows.nodes);
    EXPECT_EQ(built.nodes.size(), rows.nodes);
    // Answered by the dispatcher or the runtime library, never described.
    for (const int id : korv::engine::runtimeBlockIds) {
        // A runtime-block id must never be passed to enterNode.
        EXPECT_EQ(built.nodes.count(id), 0u) << id;
    }
}

TEST(MosaikframeTree, LimitsUnitsAndFiltersAreExact) {
    BuiltTree built;
    struct IntCase {
        int id;
        const char* sdkName;
        std::uint32_t min;
        std::uint32_t max;
        std::int32_t step;
        std::int32_t access;
        std::int32_t mode;
        const char* unit;
    };
    // min and max are compared as uint32, so a stored limit such as 0xFFFFFFFE matches whether it
    // is held as a signed or an unsigned 32-bit value. The step may be 0, as for FG_LUT_IN_BITS
    // and the link-width node.
    const IntCase ints[] = {
        {100, "FG_WIDTH", 16, 16384, 8, 3, 2, "pixel"},
        {300, "FG_XOFFSET", 0, 16368, 8, 3, 2, "pixel"},
        {300205, "FG_TRIGGERIN_DOWNSCALE", 1, 2147483647, 1, 7, 2, ""},
        {300206, "FG_TRIGGERIN_DOWNSCALE_PHASE", 0, 0xFFFFFFFEu, 1, 7, 2, ""},
        {900009, "FG_DEBUGOUTPIXEL", 0, 0xFFFFFFFFu, 1, 1, 2, "pixel"},
        {8800, "FG_SENDSOFTWARETRIGGER", 1, 1, 1, 7, 2, "pulses"},
        {300007, "FG_LUT_IN_BITS", 0, 0, 0, 1, 1, "bit"},
        {600, "FG_TIMEOUT", 2, 2147483646, 1, 7, 1, "seconds"},
        {200356, "FG_CAMERASIMULATOR_PATTERN_OFFSET", 0, 255, 1, 7, 2, "pixel value"},
        {200373, "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", 0, 15, 0, 1, 1, "lanes"},
    };
    for (const IntCase& c : ints) {
        const ParameterNode& n = built.node(c.id);
        EXPECT_EQ(n.kind, ParameterKind::Integer) << c.sdkName;
        EXPECT_STREQ(n.sdkName, c.sdkName);
        EXPECT_EQ(static_cast<std::uint32_t>(n.data.integer.min), c.min) << c.sdkName;
        EXPECT_EQ(static_cast<std::uint32_t>(n.data.integer.max), c.max) << c.sdkName;
        EXPECT_EQ(n.data.integer.inc, c.step) << c.sdkName;
        EXPECT_EQ(n.access, c.access) << c.sdkName;
        EXPECT_EQ(n.mode, c.mode) << c.sdkName;
        EXPECT_STREQ(n.unit, c.unit) << c.sdkName;
    }

    struct FloatCase {
        int id;
        const char* sdkName;
        std::uint64_t minBits;
        double max;
        std::uint64_t stepBits;
        const char* unit;
    };
    // Minimum and step are given as bit patterns, so a limit that is not a round decimal, such as
    // the frame-rate minimum, is matched exactly. The maximum is compared as a plain double.
    const FloatCase floats[] = {
        {90, "FG_TRIGGER_FRAMESPERSECOND", 0x3F9DCD64FFFFFFFFull, 12500000, bitsOf(DBL_EPSILON), "Hz"},
        {300204, "FG_TRIGGERIN_DEBOUNCE", bitsOf(0.048), 1.512, bitsOf(0.024), "\xB5s"},
        {300219, "FG_TRIGGER_PULSEFORMGEN0_WIDTH", bitsOf(1), 68000000, bitsOf(0.008), "\xB5s"},
        {300230, "FG_TRIGGER_PULSEFORMGEN3_DELAY", bitsOf(0), 34000000, bitsOf(0.008), "\xB5s"},
        {13000, "FG_SCALINGFACTOR_RED", bitsOf(0), 3.9990234375, bitsOf(0.0009765625), ""},
        {300004, "FG_PROCESSING_OFFSET", bitsOf(-1), 1, 0x3CB0000000000000ull, ""},
        {200341, "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", bitsOf(0), 1000, bitsOf(0), "Celsius"},
        {30106, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", bitsOf(0.25), 4000, bitsOf(DBL_EPSILON), "MHz"},
    };
    for (const FloatCase& c : floats) {
        const ParameterNode& n = built.node(c.id);
        EXPECT_EQ(n.kind, ParameterKind::Float) << c.sdkName;
        EXPECT_STREQ(n.sdkName, c.sdkName);
        EXPECT_EQ(bitsOf(n.data.floating.min), c.minBits) << c.sdkName;
        EXPECT_EQ(n.data.floating.max, c.max) << c.sdkName;
        EXPECT_EQ(bitsOf(n.data.floating.inc), c.stepBits) << c.sdkName;
        EXPECT_STREQ(n.unit, c.unit) << c.sdkName;
    }
    // Spelling the bytes out checks that the unit is exactly these two bytes, whatever the
    // encoding of the source file.
    EXPECT_EQ(std::strcmp(built.node(300204).unit, "\xB5\x73"), 0) << "the micro sign is one byte";

    const ParameterNode& pixel = built.node(900010);
    EXPECT_EQ(pixel.kind, ParameterKind::Unsigned64);
    // A 64-bit maximum of 2^57 - 1 is 144115188075855871, a value that does not fit the 32-bit
    // integer data.
    EXPECT_EQ(pixel.data.unsigned64.max, (1ull << 57) - 1);
    EXPECT_EQ(pixel.data.unsigned64.inc, 1u);
    // Node 200349 is also 64-bit and has a step of 0.
    EXPECT_EQ(built.node(200349).data.unsigned64.inc, 0u);

    const ParameterNode& red = built.node(300009);
    EXPECT_EQ(red.kind, ParameterKind::IntegerArray);
    // The array length and the element maximum are separate fields: 16384 elements, each from 0 to
    // 16383.
    EXPECT_EQ(red.data.integerArray.elementCount, 16384);
    EXPECT_EQ(red.data.integerArray.max, 16383);
    const ParameterNode& current = built.node(200350);
    EXPECT_EQ(current.kind, ParameterKind::FloatArray);
    EXPECT_EQ(current.data.floatArray.elementCount, 1);
    EXPECT_EQ(current.data.floatArray.min, -100000.0);
    EXPECT_STREQ(current.unit, "A");

    struct StringCase {
        int id;
        const char* filter;
        std::int32_t access;
    };
    // Some filters are empty; the check before the compare keeps an empty filter distinct from a
    // missing one.
    for (const StringCase& c :
         {StringCase{300000, "*.lut", 7}, StringCase{900013, "*.tcf", 7}, StringCase{24108, "*.hap", 1},
          StringCase{900000, "", 7}, StringCase{24010, "", 1}}) {
        const ParameterNode& n = built.node(c.id);
        EXPECT_EQ(n.kind, ParameterKind::String) << c.id;
        ASSERT_NE(n.data.string.filter, nullptr) << c.id << ": an empty filter is a text, not null";
        EXPECT_STREQ(n.data.string.filter, c.filter) << c.id;
        EXPECT_EQ(n.access, c.access) << c.id;
    }
}

TEST(MosaikframeTree, EnumerationsListTheirTablesInOrder) {
    BuiltTree built;
    struct Case {
        int id;
        std::span<const EnumEntry> table;
    };
    using namespace korv::mosaikframe;
    const Case cases[] = {
        {200368, pixelFormatEntries},
        {200384, outputSourceEntries},
        {300208, applyEntries},
        {8110, triggerInSourceEntries},
        {300236, pulseGenEntries},
        {110075, busyEntries},
        {200381, onOffEntries},
        {4010, bitAlignmentEntries},
        {200355, cameraSimulatorTriggerModeEntries},
    };
    for (const Case& c : cases) {
        const EnumerationData& data = built.node(c.id).data.enumeration;
        // ASSERT stops the case when the counts differ, so the loop below never reads beyond the
        // node's entry arrays.
        ASSERT_EQ(data.entryCount, static_cast<std::int32_t>(c.table.size())) << c.id;
        for (std::size_t i = 0; i < c.table.size(); ++i) {
            EXPECT_STREQ(data.entryNames[i], c.table[i].displayText) << c.id;
            EXPECT_EQ(data.entryValues[i], c.table[i].value) << c.id;
            EXPECT_STREQ(data.entrySymbols[i], c.table[i].symbolicName) << c.id;
        }
    }
    // The fixed counts also guard the generated tables themselves: the output-source table has 42
    // entries and the pixel-format table 16.
    EXPECT_EQ(built.node(200384).data.enumeration.entryCount, 42);
    EXPECT_EQ(built.node(200368).data.enumeration.entryCount, 16);
}

TEST(MosaikframeTree, DirectAccessPartsComeFirstAmongTheRoots) {
    ParameterTree tree{1};
    std::map<int, ParameterNode*> nodes;
    ParameterTree runtime{1};
    // The runtime tree has a single "Design" category and no parameters, so the design entry
    // DTWA_Gain matches nothing and its root stays empty.
    runtime.addCategory(0, nullptr, "Design");
    const std::map<std::string, std::int32_t> designParameters{{"DTWA_Gain", 2000001}};
    struct NoRegisters : RegisterCatalog {
        std::int32_t count() const override { return 0; }
        std::string name(std::int32_t) const override { return {}; }
        std::int32_t idByName(const std::string&) const override { return 0; }
        std::int32_t bitWidth(std::int32_t) const override { return 0; }
        bool writable(std::int32_t) const override { return false; }
    } registers;
    TreeBuildInputs inputs;
    inputs.tree = &tree;
    inputs.enterNode = [&nodes](std::int32_t id, ParameterNode* node) { nodes[id] = node; };
    inputs.directRegisterAccess = true;
    inputs.registers = &registers;
    inputs.runtimeDesignParameters = [&runtime] { return runtime.rootOfPort(0); };
    inputs.designParameterIdsByName = &designParameters;
    buildParameterTree(*korv::mosaikframe::form().profile.tree, inputs);
    const std::vector<std::string> roots = rootNames(tree);
    // The comparison tree is built without direct access, so exactly two roots are added.
    ASSERT_EQ(roots.size(), rootNames(BuiltTree().tree).size() + 2) << "two roots for direct access";
    // Roots come last-created first, so the two direct-access roots are linked after the fixed
    // part, with the TW root last. Miscellaneous is then the last fixed root created.
    EXPECT_EQ(roots[0], "Direct TW Access");
    EXPECT_EQ(roots[1], "Direct Register Access");
    EXPECT_EQ(roots[2], "Miscellaneous");
    // Neither direct-access part entered a node: there are no registers, and design nodes are
    // never entered.
    EXPECT_EQ(nodes.size(), FixedRows().nodes);
}

TEST(MosaikframeTree, DescribesEveryCataloguedParameterUnderItsOwnName) {
    BuiltTree built;
    // Answered by the dispatcher or the runtime library, so they have no node.
    const std::set<int> undescribed(korv::engine::runtimeBlockIds.begin(),
                                    korv::engine::runtimeBlockIds.end());
    std::set<int> catalogued;
    // Only rows marked catalogued are checked; the others may or may not have nodes.
    for (const korv::engine::ParamRow& row : korv::mosaikframe::paramRows) {
        if (!row.catalogued) continue;
        catalogued.insert(row.id);
        if (undescribed.count(row.id)) {
            EXPECT_EQ(built.nodes.count(row.id), 0u) << row.name;
            continue;
        }
        ASSERT_EQ(built.nodes.count(row.id), 1u) << row.name << " has no node";
        // A catalogued row's node must carry the row's name as its SDK name, so a node filed under
        // the wrong id fails here.
        EXPECT_STREQ(built.node(row.id).sdkName, row.name);
    }
    // Checks the other direction as well: every entered node must have a catalogued row, so the
    // two sets are equal.
    for (const auto& [id, node] : built.nodes) {
        EXPECT_TRUE(catalogued.count(id)) << node->sdkName << " is described but not catalogued";
    }
}
