// Searching and walking the runtime's tree of design parameters.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "FakeEngineHost.h"
#include "base/ParameterNode.h"
#include "generated/common/DesignTree.h"
#include "generated/common/ParameterEngine.h"

namespace {

using namespace korv::engine;
using korv::engine::testing::FakeEngineHost;

// An applet without parameters or registers: only the design-parameter walk fills its catalogue.
const AppletProfile kEmptyProfile{.appletName = "empty",
                                  .params = {},
                                  .registers = {},
                                  .enumTables = {},
                                  .events = {},
                                  .handlerRegisters = {}};

// Nodes and child arrays of a small tree, owned by the fixture.
class TreeFixture {
public:
    // Appends a zeroed node and returns its address. A deque never moves existing elements on
    // emplace_back, so pointers from earlier calls stay valid while the tree is built. The
    // const_cast only fits the literal into the field's non-const type.
    ParameterNode* node(ParameterKind kind, int32_t id, const char* sdkName = nullptr) {
        ParameterNode& n = nodes.emplace_back();
        n = ParameterNode{};
        n.kind = kind;
        n.id = id;
        n.sdkName = const_cast<char*>(sdkName);
        return &n;
    }
    // Keeps the child list alive in the fixture and points the category at its buffer, so the
    // fixture must outlive every walk over the tree. childCount comes from the list size; an empty
    // list gives 0.
    void children(ParameterNode* category, std::vector<ParameterNode*> kids) {
        auto& list = childLists.emplace_back(std::move(kids));
        category->data.category.childCount = static_cast<int32_t>(list.size());
        category->data.category.children = list.data();
    }

private:
    // Deques, so that growing either container leaves the addresses already handed out intact.
    std::deque<ParameterNode> nodes;
    std::deque<std::vector<ParameterNode*>> childLists;
};

// Expectations: the search goes depth-first through root1's children, including the nested
// category, and then moves on along nextRoot. Only non-category nodes match, so id 7 (root1
// itself) gives null. Id 9 skips the inner category and returns leaf9 under root2.
TEST(FindDesignObject, SearchesChildrenThenFollowingRoots) {
    TreeFixture t;
    ParameterNode* root1 = t.node(ParameterKind::Category, 7);
    ParameterNode* inner = t.node(ParameterKind::Category, 9);
    ParameterNode* leaf5 = t.node(ParameterKind::Integer, 5);
    ParameterNode* leaf6 = t.node(ParameterKind::Float, 6);
    ParameterNode* root2 = t.node(ParameterKind::Category, 8);
    ParameterNode* leaf9 = t.node(ParameterKind::Integer, 9);
    t.children(inner, {leaf5});
    t.children(root1, {inner, leaf6});
    t.children(root2, {leaf9});
    // Chains the second root after the first; without this link, id 9 would find nothing.
    root1->nextRoot = root2;

    struct Case {
        const char* name;
        const ParameterNode* root;
        int32_t id;
        const ParameterNode* expected;
    };
    const Case cases[] = {
        {"null root", nullptr, 5, nullptr},
        {"nested leaf", root1, 5, leaf5},
        {"direct child", root1, 6, leaf6},
        {"only a category carries it", root1, 7, nullptr},
        {"category id skipped, leaf under the second root found", root1, 9, leaf9},
        {"absent", root1, 42, nullptr},
    };
    // Each case names itself in the failure message, so a miss points to its row.
    for (const Case& c : cases) EXPECT_EQ(findDesignObject(c.root, c.id), c.expected) << c.name;
}

// The root lists itself twice as a child and is its own nextRoot. The search must still reach the
// leaf, and must return null for an absent id rather than loop.
TEST(FindDesignObject, CyclicTreeEndsTheSearch) {
    TreeFixture t;
    ParameterNode* root = t.node(ParameterKind::Category, 1);
    ParameterNode* leaf = t.node(ParameterKind::Integer, 5);
    t.children(root, {root, root, leaf});
    root->nextRoot = root;

    EXPECT_EQ(findDesignObject(root, 5), leaf);
    EXPECT_EQ(findDesignObject(root, 42), nullptr);
}

// With dtwa on, buildCatalogues walks the design tree and switches on each scalar parameter it
// finds under categories. Table is an array kind and stays off. rootLeaf is a non-category in the
// root chain, so the walk stops there and never sees root3's After.
TEST(DesignParameterSwitch, WalksCategoriesOnly) {
    TreeFixture t;
    ParameterNode* root1 = t.node(ParameterKind::Category, 1);
    ParameterNode* sub = t.node(ParameterKind::Category, 2);
    ParameterNode* rootLeaf = t.node(ParameterKind::Integer, 3, "InChain");
    ParameterNode* root3 = t.node(ParameterKind::Category, 4);
    t.children(root1, {t.node(ParameterKind::Integer, 10, "Gain"), sub,
                       t.node(ParameterKind::IntegerArray, 11, "Table")});
    t.children(sub, {t.node(ParameterKind::String, 12, "Name"), t.node(ParameterKind::Integer64, 13, "Big")});
    t.children(root3, {t.node(ParameterKind::Integer, 14, "After")});
    root1->nextRoot = rootLeaf;
    rootLeaf->nextRoot = root3;

    FakeEngineHost host;
    host.dtwa = true;
    host.designTree = root1;
    // Runtime ids: a catalogue id is 2000000 plus the runtime id, so Gain's 10 becomes 2000010.
    host.idsByName = {{"Gain", 10}, {"Name", 12}, {"Big", 13}};
    ParameterEngine engine{kEmptyProfile, host};
    engine.buildCatalogues();

    // Array kinds stay off; a parameter standing in the root chain and the roots after it are not seen.
    EXPECT_EQ(host.settings,
              (std::map<std::string, std::string>{{"Big", "On"}, {"Gain", "On"}, {"Name", "On"}}));
    const Catalogue& c = engine.catalogue();
    EXPECT_EQ(c.designParameterIdsByName.at("DTWA_Gain"), 2000010);
    // The tree order is Gain, Name, Big, yet index 0 is DTWA_Big, so the list follows name order.
    // The empty profile contributes no entries before these three.
    EXPECT_EQ(c.parameterNamesByIndex.at(0), "DTWA_Big");
    EXPECT_EQ(c.parameterNamesByIndex.size(), 3u);
}

// The root is its own child and its own nextRoot. The walk must end, and it must record Gain
// exactly once.
TEST(DesignParameterSwitch, CyclicRuntimeTreeEndsTheWalk) {
    TreeFixture t;
    ParameterNode* root = t.node(ParameterKind::Category, 1);
    t.children(root, {t.node(ParameterKind::Integer, 10, "Gain"), root});
    root->nextRoot = root;

    FakeEngineHost host;
    host.dtwa = true;
    host.designTree = root;
    ParameterEngine engine{kEmptyProfile, host};
    engine.buildCatalogues();

    EXPECT_EQ(host.settings, (std::map<std::string, std::string>{{"Gain", "On"}}));
}

}  // namespace
