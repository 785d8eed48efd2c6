/*
 * Tests the parts of buildParameterTree one at a time with small hand-made inputs:
 * registerMaximum, the direct register part driven by a RegisterCatalog, the design-parameter part
 * that mirrors a runtime ParameterTree, and the fixed part built from TreeNodeRow arrays.
 * FakeRegisters answers the catalogue from a vector, and Fixture builds TreeBuildInputs whose
 * callbacks record entered nodes and log lines into the fixture. Each test builds into a fresh
 * tree and checks roots, children and node fields with the TreeWalk helpers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "generated/common/tree/TreeBuilder.h"
#include "tests/treeinfo/TreeWalk.h"

using namespace korv::engine;
using namespace treeinfo_test;

namespace {

// One register served by FakeRegisters; id is the catalogue's register id and width is its bit
// count.
struct FakeRegister {
    std::string name;
    std::int32_t id;
    std::int32_t width;
    bool writable;
};

// name takes a 1-based index. Lookups by name or id search the list and throw std::out_of_range on
// a miss, so the builder asking about an unlisted register ends the test with an exception.
class FakeRegisters : public RegisterCatalog {
public:
    explicit FakeRegisters(std::vector<FakeRegister> registers) : registers(std::move(registers)) {}
    std::int32_t count() const override { return static_cast<std::int32_t>(registers.size()); }
    // Index 1 is the first register, so the builder is expected to ask for indexes 1 to count().
    std::string name(std::int32_t index) const override { return registers.at(index - 1).name; }
    std::int32_t idByName(const std::string& name) const override { return find(name).id; }
    std::int32_t bitWidth(std::int32_t id) const override { return byId(id).width; }
    bool writable(std::int32_t id) const override { return byId(id).writable; }

private:
    const FakeRegister& find(const std::string& name) const {
        for (const auto& r : registers)
            if (r.name == name) return r;
        throw std::out_of_range(name);
    }
    const FakeRegister& byId(std::int32_t id) const {
        for (const auto& r : registers)
            if (r.id == id) return r;
        throw std::out_of_range(std::to_string(id));
    }
    std::vector<FakeRegister> registers;
};

// inputs() returns callbacks that capture this and a pointer to designParameters, so the Fixture
// must outlive the build that uses them.
struct Fixture {
    ParameterTree tree{1};
    std::map<int, ParameterNode*> nodes;
    std::map<std::string, std::int32_t> designParameters;
    std::vector<std::string> logLines;

    TreeBuildInputs inputs(const RegisterCatalog* registers, const ParameterNode* runtimeRoot = nullptr) {
        TreeBuildInputs in;
        in.tree = &tree;
        in.enterNode = [this](std::int32_t id, ParameterNode* node) { nodes[id] = node; };
        // Register access is switched on exactly when a catalogue is passed; a test can still turn
        // it off afterwards on the returned inputs.
        in.directRegisterAccess = registers != nullptr;
        in.registers = registers;
        // The root is captured by value; null stands for "no runtime tree".
        in.runtimeDesignParameters = [runtimeRoot] { return runtimeRoot; };
        in.designParameterIdsByName = &designParameters;
        // The log level is dropped and only the text is kept, in the order the builder logs.
        in.log = [this](int, std::string_view text) { logLines.emplace_back(text); };
        return in;
    }
};

}  // namespace

// The maximum is 2^width - 1 for widths 1 to 64, for example 33 gives 0x1FFFFFFFF. Width 64 must
// give all ones, which 1ull << 64 cannot produce. Widths outside 1 to 64 give no value.
TEST(RegisterMaximum, CoversEveryWidthWithoutOverflow) {
    struct Case {
        const char* name;
        std::int32_t width;
        bool valid;
        std::uint64_t maximum;
    };
    const Case cases[] = {
        {.name = "one bit", .width = 1, .valid = true, .maximum = 1},
        {.name = "31 bits", .width = 31, .valid = true, .maximum = 0x7FFFFFFFu},
        {.name = "32 bits", .width = 32, .valid = true, .maximum = 0xFFFFFFFFu},
        {.name = "33 bits", .width = 33, .valid = true, .maximum = 0x1FFFFFFFFull},
        {.name = "63 bits", .width = 63, .valid = true, .maximum = 0x7FFFFFFFFFFFFFFFull},
        {.name = "64 bits", .width = 64, .valid = true, .maximum = 0xFFFFFFFFFFFFFFFFull},
        {.name = "zero", .width = 0, .valid = false, .maximum = 0},
        {.name = "65 bits", .width = 65, .valid = false, .maximum = 0},
        {.name = "negative", .width = -1, .valid = false, .maximum = 0},
    };
    for (const Case& c : cases) {
        const auto maximum = registerMaximum(c.width);
        EXPECT_EQ(maximum.has_value(), c.valid) << c.name;
        if (maximum) {
            EXPECT_EQ(*maximum, c.maximum) << c.name;
        }
    }
}

TEST(RegisterPart, ListsRegistersByWidthAndWritability) {
    FakeRegisters registers({{.name = "Flag", .id = 7, .width = 1, .writable = true},
                             {.name = "Word", .id = 8, .width = 32, .writable = false},
                             {.name = "Wide", .id = 9, .width = 33, .writable = true},
                             {.name = "Full", .id = 10, .width = 64, .writable = false}});
    Fixture f;
    buildParameterTree(TreeProfile{}, f.inputs(&registers));

    const ParameterNode* root = findRoot(f.tree, "Direct Register Access");
    ASSERT_NE(root, nullptr);
    // Child labels are the register name with its width in parentheses, in catalogue order.
    EXPECT_EQ(childNames(root),
              (std::vector<std::string>{"Flag (1)", "Word (32)", "Wide (33)", "Full (64)"}));

    struct Expected {
        std::int32_t id;
        const char* sdkName;
        ParameterKind kind;
        std::uint64_t maximum;
        std::int32_t access;
    };
    // Ids are 1000000 plus the register id (7 gives 1000007) and SDK names add the "DRA_" prefix.
    // Widths up to 32 become Integer nodes and wider ones Unsigned64. Writable registers get
    // access 7, the others 1.
    const Expected expected[] = {
        {.id = 1000007, .sdkName = "DRA_Flag", .kind = ParameterKind::Integer, .maximum = 1, .access = 7},
        {.id = 1000008,
         .sdkName = "DRA_Word",
         .kind = ParameterKind::Integer,
         .maximum = 0xFFFFFFFFu,
         .access = 1},
        {.id = 1000009,
         .sdkName = "DRA_Wide",
         .kind = ParameterKind::Unsigned64,
         .maximum = 0x1FFFFFFFFull,
         .access = 7},
        {.id = 1000010,
         .sdkName = "DRA_Full",
         .kind = ParameterKind::Unsigned64,
         .maximum = ~0ull,
         .access = 1},
    };
    // Exactly four nodes, one per register, and no category is entered into the map.
    ASSERT_EQ(f.nodes.size(), 4u);
    for (const Expected& e : expected) {
        const ParameterNode* node = f.nodes.at(e.id);
        EXPECT_STREQ(node->sdkName, e.sdkName);
        EXPECT_EQ(node->kind, e.kind) << e.sdkName;
        EXPECT_EQ(node->access, e.access) << e.sdkName;
        EXPECT_EQ(node->mode, 1);
        EXPECT_EQ(node->exported, 1);
        EXPECT_EQ(node->unit, nullptr) << "register nodes carry no unit";
        if (e.kind == ParameterKind::Integer) {
            EXPECT_EQ(node->data.integer.min, 0);
            EXPECT_EQ(static_cast<std::uint32_t>(node->data.integer.max), e.maximum) << e.sdkName;
            EXPECT_EQ(node->data.integer.inc, 1);
        } else {
            EXPECT_EQ(node->data.unsigned64.min, 0u);
            EXPECT_EQ(node->data.unsigned64.max, e.maximum) << e.sdkName;
            EXPECT_EQ(node->data.unsigned64.inc, 1u);
        }
    }
}

// Widths 0 and 65 have no maximum, so those registers are dropped with one log line each, quoting
// the name, in catalogue order; width 8 is kept.
TEST(RegisterPart, RefusesWidthsWithoutAMaximumAndLogsThem) {
    FakeRegisters registers({{.name = "Empty", .id = 1, .width = 0, .writable = true},
                             {.name = "Kept", .id = 2, .width = 8, .writable = true},
                             {.name = "Huge", .id = 3, .width = 65, .writable = true}});
    Fixture f;
    buildParameterTree(TreeProfile{}, f.inputs(&registers));
    EXPECT_EQ(childNames(findRoot(f.tree, "Direct Register Access")), std::vector<std::string>{"Kept (8)"});
    EXPECT_EQ(f.nodes.size(), 1u);
    ASSERT_EQ(f.logLines.size(), 2u);
    EXPECT_NE(f.logLines[0].find("'Empty'"), std::string::npos);
    EXPECT_NE(f.logLines[1].find("'Huge'"), std::string::npos);
}

// Ids 0 and -1 are not usable, and INT32_MAX - 999999 would overflow when 1000000 is added to it
// (1000000 + INT32_MAX - 999999 = INT32_MAX + 1). Each skipped register logs one line, three in
// all.
TEST(RegisterPart, LeavesOutRegistersWithoutAUsableIdAsTheCatalogueDoes) {
    FakeRegisters registers(
        {{.name = "Zero", .id = 0, .width = 8, .writable = true},
         {.name = "Negative", .id = -1, .width = 8, .writable = true},
         {.name = "Kept", .id = 2, .width = 8, .writable = true},
         {.name = "Overflowing", .id = INT32_MAX - 999999, .width = 8, .writable = true}});
    Fixture f;
    buildParameterTree(TreeProfile{}, f.inputs(&registers));
    EXPECT_EQ(childNames(findRoot(f.tree, "Direct Register Access")), std::vector<std::string>{"Kept (8)"});
    EXPECT_EQ(f.nodes.size(), 1u);
    EXPECT_EQ(f.logLines.size(), 3u);
}

TEST(RegisterPart, EmptyDesignStillHasItsCategoryAndOffBuildsNone) {
    // With a catalogue and register access on, an empty catalogue still gives the root with no
    // children. With register access off, the same catalogue gives no roots at all.
    FakeRegisters none({});
    Fixture on;
    buildParameterTree(TreeProfile{}, on.inputs(&none));
    ASSERT_EQ(rootNames(on.tree), std::vector<std::string>{"Direct Register Access"});
    EXPECT_TRUE(childNames(rootsOf(on.tree)[0]).empty());

    Fixture off;
    TreeBuildInputs inputs = off.inputs(&none);
    inputs.directRegisterAccess = false;
    buildParameterTree(TreeProfile{}, inputs);
    EXPECT_TRUE(rootNames(off.tree).empty());
}

namespace {

// A runtime tree of design parameters, built as the runtime library builds it.
struct RuntimeTree {
    ParameterTree tree{1};
    const ParameterNode* root() const { return tree.rootOfPort(0); }

    RuntimeTree() {
        ParameterNode* camera = tree.addCategory(0, nullptr, "Camera");
        ParameterNode* timing = tree.addCategory(0, camera, "Timing");
        setSdkName(camera, "CameraCategory");
        setSdkName(timing, "TimingCategory");
        tree.addInteger(timing, "Exposure", "Exposure", 1, 1000, 1, 7, 1, 1, "us", 11, 0);
        tree.addIntegerArray(camera, "Table", "Table", 4, 0, 9, 1, 7, 1, 1, nullptr, 12, 0);
        ParameterNode* lonely = tree.addCategory(0, nullptr, "ArraysOnly");
        tree.addFloatArray(lonely, "Curve", "Curve", 2, 0.0, 1.0, 0.0, 7, 1, 1, nullptr, 13, 0);
        ParameterNode* mode = tree.addEnumeration(timing, "Mode", "Mode", 2, 3, 1, 0, nullptr, 14, 0);
        ParameterTree::setEnumEntry(mode, 0, "Fast", 5, "MODE_FAST");
        ParameterTree::setEnumEntry(mode, 1, "Slow", 6, nullptr);
        tree.addInteger64(camera, "Offset", "Offset", -5, 5, 1, 7, 2, 1, nullptr, 15, 0);
    }

    // Wraps the static ParameterTree setter so the categories can get SDK names to be copied into
    // their mirrors.
    static void setSdkName(ParameterNode* node, const char* text) {
        ParameterTree::setNodeSdkName(node, text);
    }
};

}  // namespace

TEST(DesignParameterPart, MirrorsCategoriesOnceAndCopiesTheCopiedKinds) {
    RuntimeTree runtime;
    Fixture f;
    // Each key is "DTWA_" plus a runtime label, mapped to the id the mirror must carry.
    // DTWA_Missing has no runtime node and produces nothing.
    f.designParameters = {{"DTWA_Exposure", 2000011}, {"DTWA_Table", 2000012},  {"DTWA_Curve", 2000013},
                          {"DTWA_Mode", 2000014},     {"DTWA_Offset", 2000015}, {"DTWA_Missing", 2000099}};
    buildParameterTree(TreeProfile{}, f.inputs(nullptr, runtime.root()));

    ASSERT_EQ(rootNames(f.tree), std::vector<std::string>{"Direct TW Access"});
    const ParameterNode* root = rootsOf(f.tree)[0];
    // "ArraysOnly" holds only an array, which is not copied, so its mirror is never made.
    ASSERT_EQ(childNames(root), std::vector<std::string>{"Camera"});
    const ParameterNode* camera = findChild(root, "Camera");
    EXPECT_STREQ(camera->sdkName, "CameraCategory");
    // Keys are visited in order: Curve (skipped), Exposure (makes Timing), Missing, Mode, Offset, Table.
    EXPECT_EQ(childNames(camera), (std::vector<std::string>{"Timing", "Offset"}));
    const ParameterNode* timing = findChild(camera, "Timing");
    EXPECT_STREQ(timing->sdkName, "TimingCategory");
    EXPECT_EQ(childNames(timing), (std::vector<std::string>{"Exposure", "Mode"}));

    const ParameterNode* exposure = findChild(timing, "Exposure");
    EXPECT_STREQ(exposure->sdkName, "DTWA_Exposure");
    EXPECT_EQ(exposure->id, 2000011);
    EXPECT_EQ(exposure->data.integer.max, 1000);
    EXPECT_STREQ(exposure->unit, "us");

    const ParameterNode* mode = findChild(timing, "Mode");
    ASSERT_EQ(mode->data.enumeration.entryCount, 2);
    EXPECT_STREQ(mode->data.enumeration.entryNames[1], "Slow");
    EXPECT_EQ(mode->data.enumeration.entryValues[0], 5);
    EXPECT_STREQ(mode->data.enumeration.entrySymbols[0], "MODE_FAST");
    EXPECT_EQ(mode->data.enumeration.entrySymbols[1], nullptr);
    EXPECT_EQ(mode->exported, 0) << "exported is copied from the runtime node";
    // The mirrored enumeration keeps the runtime node's entries, access and exported value,
    // including a null symbol for Slow.
    EXPECT_EQ(mode->access, 3);

    const ParameterNode* offset = findChild(camera, "Offset");
    EXPECT_EQ(offset->kind, ParameterKind::Integer64);
    // Integer64 nodes are copied with their signed limits, while both array kinds are skipped.
    EXPECT_EQ(offset->data.integer64.min, -5);

    EXPECT_TRUE(f.nodes.empty()) << "design-parameter nodes are not entered into the node map";
}

// Entries without a runtime tree still give the TW root, with no children. A runtime tree without
// entries gives no root.
TEST(DesignParameterPart, WithoutRuntimeTreeLeavesAnEmptyRootAndWithoutEntriesNothing) {
    Fixture withEntries;
    withEntries.designParameters = {{"DTWA_X", 2000001}};
    buildParameterTree(TreeProfile{}, withEntries.inputs(nullptr, nullptr));
    ASSERT_EQ(rootNames(withEntries.tree), std::vector<std::string>{"Direct TW Access"});
    EXPECT_TRUE(childNames(rootsOf(withEntries.tree)[0]).empty());

    RuntimeTree runtime;
    Fixture withoutEntries;
    buildParameterTree(TreeProfile{}, withoutEntries.inputs(nullptr, runtime.root()));
    EXPECT_TRUE(rootNames(withoutEntries.tree).empty());
}

TEST(FixedPart, FollowsParentPathsAndClipsEntryTextsAt255) {
    const std::string longText(300, 'L');
    const EnumEntry entries[] = {{.displayText = "Short", .value = 1, .symbolicName = "SHORT"},
                                 {.displayText = longText.c_str(), .value = 2, .symbolicName = nullptr}};
    // Parent paths join category labels with " / ". The "A / Nowhere" path does not resolve, so
    // row 6 is dropped and never entered. A and C are top-level and appear as C then A, last
    // created first.
    const TreeNodeRow rows[] = {
        {.kind = ParameterKind::Category, .label = "A"},
        {.kind = ParameterKind::Category, .parent = "A", .label = "B"},
        {.kind = ParameterKind::Enumeration,
         .parent = "A / B",
         .label = "Choice",
         .sdkName = "FG_CHOICE",
         .entries = entries,
         .access = 7,
         .mode = 1,
         .id = 5},
        {.kind = ParameterKind::Integer,
         .parent = "A / Nowhere",
         .label = "Lost",
         .sdkName = "FG_LOST",
         .id = 6},
        {.kind = ParameterKind::Category, .label = "C"},
    };
    Fixture f;
    buildParameterTree(TreeProfile{.fixedPart = rows}, f.inputs(nullptr));
    EXPECT_EQ(rootNames(f.tree), (std::vector<std::string>{"C", "A"}));
    const ParameterNode* choice = findChild(findChild(findRoot(f.tree, "A"), "B"), "Choice");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(f.nodes.at(5), choice);
    EXPECT_EQ(f.nodes.count(6), 0u);
    // A fixed row with no unit gets an empty text, not null.
    EXPECT_STREQ(choice->unit, "");
    // The 300-character entry text is cut to 255 characters, while the short entry's symbol is
    // kept as given.
    EXPECT_EQ(std::strlen(choice->data.enumeration.entryNames[1]), 255u);
    EXPECT_STREQ(choice->data.enumeration.entrySymbols[0], "SHORT");
}

// A signed 32-bit and a signed 64-bit row keep their kinds and negative limits; before these kinds
// were carried such rows were silently left out of the tree.
TEST(FixedPart, BuildsSignedAndWideIntegerNodes) {
    // Signed kinds take their limits from signedMin, signedMax and signedStep. The 64-bit limits
    // of -2^32 and 2^32 - 1 lie outside the 32-bit range, so they can only be held in the
    // integer64 data.
    const TreeNodeRow rows[] = {
        {.kind = ParameterKind::Category, .label = "IO"},
        {.kind = ParameterKind::SignedInteger,
         .parent = "IO",
         .label = "Legacy",
         .sdkName = "FG_LEGACY",
         .signedMin = -1,
         .signedMax = 3,
         .signedStep = 1,
         .access = 7,
         .mode = 1,
         .id = 21},
        {.kind = ParameterKind::Integer64,
         .parent = "IO",
         .label = "Difference",
         .sdkName = "FG_DIFFERENCE",
         .signedMin = -4294967296LL,
         .signedMax = 4294967295LL,
         .signedStep = 1,
         .access = 1,
         .mode = 1,
         .id = 22},
    };
    Fixture f;
    buildParameterTree(TreeProfile{.fixedPart = rows}, f.inputs(nullptr));
    ASSERT_EQ(f.nodes.count(21), 1u);
    ASSERT_EQ(f.nodes.count(22), 1u);
    const ParameterNode* legacy = f.nodes.at(21);
    EXPECT_EQ(legacy->kind, ParameterKind::SignedInteger);
    EXPECT_EQ(legacy->data.integer.min, -1);
    EXPECT_EQ(legacy->data.integer.max, 3);
    const ParameterNode* difference = f.nodes.at(22);
    EXPECT_EQ(difference->kind, ParameterKind::Integer64);
    EXPECT_EQ(difference->data.integer64.min, -4294967296LL);
    EXPECT_EQ(difference->data.integer64.max, 4294967295LL);
    EXPECT_EQ(difference->data.integer64.inc, 1);
    // The 64-bit node is placed under its IO parent like any other row, and it is the same object
    // as the one entered under id 22.
    EXPECT_EQ(findChild(findRoot(f.tree, "IO"), "Difference"), difference);
}
