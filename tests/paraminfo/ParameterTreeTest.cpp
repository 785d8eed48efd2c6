/*
 * Tests ParameterTree, which keeps a node list and a root chain per port and hangs every parameter
 * under a category node. Because nodes are also read by byte offset, one test reads raw bytes
 * through fieldAt to pin the layout. The others check how roots chain per port, how children keep
 * creation order, depth and parent names, which adder calls are refused and how closePort and
 * resetPort change that, and how enumeration entries are copied and replaced.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/ErrorCodes.h"
#include "paraminfo/ParameterTree.h"

namespace {

using korv::errors::kErrNotExisting;

template <typename T>
T fieldAt(const ParameterNode* node, std::size_t offset) {
    // Copying through memcpy avoids the alignment and aliasing problems of casting the address to
    // T*; T must match the field's real type and size, or the check reads neighbouring bytes.
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(node) + offset, sizeof value);
    return value;
}

std::vector<std::string> rootNames(const ParameterTree& tree, std::int32_t port) {
    // Walks the root chain from the newest root, passing each result back to nextRoot until it
    // returns null.
    std::vector<std::string> names;
    for (ParameterNode* root = tree.nextRoot(nullptr, port); root != nullptr;
         root = tree.nextRoot(root, port)) {
        names.emplace_back(root->displayName);
    }
    return names;
}

}  // namespace

// The host and the runtime library read nodes by offset: check the bytes the adders leave there.
TEST(ParameterTree, AddersWriteTheInterfaceLayout) {
    ParameterTree tree(1);
    ParameterNode* root = tree.addCategory(0, nullptr, "Lookup Table");
    ASSERT_NE(root, nullptr);
    ParameterNode* array = tree.addIntegerArray(root, "Red LUT Values", "FG_LUT_VALUE_RED", 16384, 5, 16383,
                                                2, 7, 1, 1, "", 300009, 0);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(fieldAt<std::int32_t>(array, 0), 7);
    EXPECT_EQ(fieldAt<std::int32_t>(array, 4), 0);
    EXPECT_STREQ(fieldAt<const char*>(array, 8), "Red LUT Values");
    // The two name pointers sit 8 bytes apart at offsets 8 and 16, so this layout holds only where
    // pointers are 8 bytes wide.
    EXPECT_STREQ(fieldAt<const char*>(array, 16), "FG_LUT_VALUE_RED");
    EXPECT_EQ(fieldAt<std::int32_t>(array, 24), 7);
    EXPECT_EQ(fieldAt<std::int32_t>(array, 36), 300009);
    EXPECT_EQ(fieldAt<std::int32_t>(array, 40), 5);
    EXPECT_EQ(fieldAt<std::int32_t>(array, 44), 16383);
    EXPECT_EQ(fieldAt<std::int32_t>(array, 48), 16384);
    EXPECT_EQ(fieldAt<std::int32_t>(array, 52), 0);
    // Offset 56 is seeded with the minimum, 5, as offset 64 of the float array below is seeded
    // with -100000.0.
    EXPECT_EQ(fieldAt<std::int32_t>(array, 56), 5);
    EXPECT_EQ(fieldAt<void*>(array, 80), nullptr);
    // The unit is stored as given, so an empty unit stays an empty string, while a null unit stays
    // null as the refusal test shows.
    EXPECT_STREQ(fieldAt<const char*>(array, 112), "");

    ParameterNode* rate = tree.addFloatArray(root, "Current", "FG_CURRENT", 1, -100000.0, 100000.0, 0.0, 1, 1,
                                             1, "A", 200350, 0);
    ASSERT_NE(rate, nullptr);
    // Float arrays store min and max as doubles at 40 and 48, which pushes the count to 56 and the
    // seeded minimum to 64.
    EXPECT_EQ(fieldAt<double>(rate, 40), -100000.0);
    EXPECT_EQ(fieldAt<double>(rate, 48), 100000.0);
    EXPECT_EQ(fieldAt<std::int32_t>(rate, 56), 1);
    EXPECT_EQ(fieldAt<double>(rate, 64), -100000.0);
    EXPECT_EQ(fieldAt<std::int32_t>(rate, 4), 1);

    EXPECT_EQ(fieldAt<std::int32_t>(root, 40), 2);  // childCount
    // Offset 48 holds the children array, whose second slot is the float array added second.
    EXPECT_EQ(fieldAt<ParameterNode**>(root, 48)[1], rate);
    EXPECT_EQ(fieldAt<std::int32_t>(root, 56), 2);  // nextChildIndex
}

TEST(ParameterTree, RootsArePrependedAndChained) {
    ParameterTree tree(2);
    EXPECT_EQ(tree.rootOfPort(0), nullptr);
    ParameterNode* a = tree.addCategory(0, nullptr, "A");
    ParameterNode* b = tree.addCategory(0, nullptr, "B");
    ParameterNode* c = tree.addCategory(0, nullptr, "C");
    // New roots are prepended, so the walk returns them newest first.
    EXPECT_EQ(rootNames(tree, 0), (std::vector<std::string>{"C", "B", "A"}));
    // Each root's previousRoot points at the root added after it, which is the one ahead of it in
    // the walk.
    EXPECT_EQ(a->previousRoot, b);
    EXPECT_EQ(b->previousRoot, c);
    EXPECT_EQ(c->previousRoot, nullptr);
    EXPECT_EQ(a->depth, 0);
    EXPECT_EQ(a->parentName, nullptr);
    EXPECT_EQ(tree.rootOfPort(1), nullptr);
    // Ports -1 and 2 fall outside a two-port tree, so lookups give null and adds are refused.
    for (std::int32_t port : {-1, 2}) {
        EXPECT_EQ(tree.rootOfPort(port), nullptr);
        EXPECT_EQ(tree.nextRoot(nullptr, port), nullptr);
        EXPECT_EQ(tree.addCategory(port, nullptr, "X"), nullptr);
    }
}

TEST(ParameterTree, ChildrenKeepCreationOrderAndDepth) {
    ParameterTree tree(1);
    ParameterNode* trigger = tree.addCategory(0, nullptr, "Trigger");
    ParameterNode* input = tree.addCategory(0, trigger, "Trigger Input");
    ParameterNode* external = tree.addCategory(0, input, "External");
    ParameterNode* mode =
        tree.addEnumeration(trigger, "Area Trigger Mode", "FG_AREATRIGGERMODE", 3, 7, 1, 1, "", 300200, 0);
    ParameterNode* rate = tree.addFloat(trigger, "Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", 0.03, 12500000.0,
                                        2.220446049250313e-16, 7, 2, 1, "Hz", 90, 0);
    ASSERT_TRUE(external && mode && rate);

    // Child categories count toward childCount like parameters, so Trigger with one subcategory
    // and two parameters has 3.
    EXPECT_EQ(trigger->data.category.childCount, 3);
    EXPECT_EQ(trigger->data.category.nextChildIndex, 3);
    EXPECT_EQ(trigger->data.category.children[2], rate);
    // index is the position in the parent's children array.
    EXPECT_EQ(rate->index, 2);
    EXPECT_EQ(input->depth, 1);
    EXPECT_EQ(external->depth, 2);
    // parentName holds the parent's display name, and depth is the parent's depth plus one.
    EXPECT_STREQ(input->parentName, "Trigger");
    EXPECT_STREQ(external->parentName, "Trigger Input");
    // Categories get no sdkName until setNodeSdkName gives them one, as the last test shows.
    EXPECT_EQ(input->sdkName, nullptr);
    // Only roots are chained; a child's nextRoot stays null.
    EXPECT_EQ(rate->nextRoot, nullptr);
    EXPECT_EQ(rootNames(tree, 0), (std::vector<std::string>{"Trigger"}));
    // The port's node list holds every node, categories included: three categories plus two
    // parameters.
    EXPECT_EQ(tree.nodesOfPort(0)->size(), 5u);

    // Only a category can be a parent.
    EXPECT_EQ(tree.addCategory(0, rate, "Below a parameter"), nullptr);
    EXPECT_EQ(tree.addInteger(rate, "X", "FG_X", 0, 1, 1, 3, 1, 1, "", 1, 0), nullptr);
    // Refused adds leave no node behind in the port's list.
    EXPECT_EQ(tree.nodesOfPort(0)->size(), 5u);
}

TEST(ParameterTree, AddersRefuseMissingParentClosedAndForeignPorts) {
    using Adder = std::function<ParameterNode*(ParameterTree&, ParameterNode*, std::int32_t)>;
    // Each row wraps one of the ten adders behind a common signature so every refusal case runs
    // against all of them.
    struct Row {
        const char* name;
        Adder add;
    };
    const Row rows[] = {
        {.name = "integer",
         .add =
             [](ParameterTree& t, ParameterNode* p, std::int32_t port) {
                 return t.addInteger(p, "I", "FG_I", 0, 9, 1, 3, 1, 1, nullptr, 1, port);
             }},
        {.name = "signed",
         .add =
             [](ParameterTree& t, ParameterNode* p, std::int32_t port) {
                 return t.addSignedInteger(p, "S", "FG_S", -9, 9, 1, 3, 1, 1, nullptr, 2, port);
             }},
        {.name = "integer64",
         .add =
             [](ParameterTree& t, ParameterNode* p, std::int32_t port) {
                 return t.addInteger64(p, "L", "FG_L", -9, 9, 1, 3, 1, 1, nullptr, 3, port);
             }},
        {.name = "unsigned64",
         .add =
             [](ParameterTree& t, ParameterNode* p, std::int32_t port) {
                 return t.addUnsigned64(p, "U", "FG_U", 0, ~0ull, 1, 3, 1, 1, nullptr, 4, port);
             }},
        {.name = "float",
         .add =
             [](ParameterTree& t, ParameterNode* p, std::int32_t port) {
                 return t.addFloat(p, "F", "FG_F", 0.0, 1.0, 0.5, 3, 1, 1, nullptr, 5, port);
             }},
        {.name = "enumeration",
         .add =
             [](ParameterTree& t, ParameterNode* p, std::int32_t port) {
                 return t.addEnumeration(p, "E", "FG_E", 2, 3, 1, 1, nullptr, 6, port);
             }},
        {.name = "string",
         .add =
             [](ParameterTree& t, ParameterNode* p, std::int32_t port) {
                 return t.addString(p, "T", "FG_T", "*.lut", 3, 1, 1, nullptr, 7, port);
             }},
        {.name = "integerArray",
         .add =
             [](ParameterTree& t, ParameterNode* p, std::int32_t port) {
                 return t.addIntegerArray(p, "A", "FG_A", 4, 0, 9, 1, 3, 1, 1, nullptr, 8, port);
             }},
        {.name = "integerArrayVariant",
         .add =
             [](ParameterTree& t, ParameterNode* p, std::int32_t port) {
                 return t.addIntegerArrayVariant(p, "V", "FG_V", 4, 0, 9, 1, 3, 1, 1, nullptr, 9, port);
             }},
        {.name = "floatArray",
         .add =
             [](ParameterTree& t, ParameterNode* p, std::int32_t port) {
                 return t.addFloatArray(p, "D", "FG_D", 4, 0.0, 9.0, 0.0, 3, 1, 1, nullptr, 10, port);
             }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ParameterTree tree(2);
        ParameterNode* category = tree.addCategory(0, nullptr, "Category");
        // Without a parent an adder returns null; the next two calls use a port outside the tree
        // and a port other than the parent's.
        EXPECT_EQ(row.add(tree, nullptr, 0), nullptr);
        EXPECT_EQ(row.add(tree, category, 2), nullptr);
        EXPECT_EQ(row.add(tree, category, 1), nullptr);  // parent lies on another port
        // Once port 0 is closed, neither parameters nor new root categories can be added, and the
        // refused calls leave the category childless.
        tree.closePort(0);
        EXPECT_EQ(row.add(tree, category, 0), nullptr);
        EXPECT_EQ(tree.addCategory(0, nullptr, "Late"), nullptr);
        EXPECT_EQ(category->data.category.childCount, 0);

        // resetPort empties the port's roots and nodes and accepts adds again, as the calls below
        // show.
        tree.resetPort(0);
        EXPECT_EQ(tree.rootOfPort(0), nullptr);
        EXPECT_TRUE(tree.nodesOfPort(0)->empty());
        category = tree.addCategory(0, nullptr, "Again");
        ParameterNode* node = row.add(tree, category, 0);
        ASSERT_NE(node, nullptr);
        // The first child of the new category gets index 0, and the node records the port it was
        // added on.
        EXPECT_EQ(node->index, 0);
        EXPECT_EQ(node->unit, nullptr);
        EXPECT_EQ(node->port, 0);
    }
}

TEST(ParameterTree, EnumerationEntriesAreCopiedAndReplaced) {
    ParameterTree tree(1);
    ParameterNode* category = tree.addCategory(0, nullptr, "CoaXPress");
    ParameterNode* format =
        tree.addEnumeration(category, "Pixel Format", "FG_PIXELFORMAT", 2, 7, 1, 1, "", 200368, 0);
    ASSERT_NE(format, nullptr);
    const EnumerationData& entries = format->data.enumeration;
    EXPECT_EQ(entries.entryNames[1], nullptr);
    EXPECT_EQ(entries.entryValues[1], 0);

    std::string text = "Mono8";
    // setEnumEntry copies the name, so the caller's string may change or go away afterwards.
    EXPECT_EQ(ParameterTree::setEnumEntry(format, 0, text.c_str(), 257, "Mono8"), 0);
    text[0] = 'X';  // the tree keeps its own copy
    EXPECT_STREQ(entries.entryNames[0], "Mono8");
    EXPECT_EQ(ParameterTree::setEnumEntry(format, 1, "Bayer", 785, nullptr), 0);
    EXPECT_EQ(entries.entrySymbols[1], nullptr);
    // Setting an occupied slot replaces its name, symbol and value together.
    EXPECT_EQ(ParameterTree::setEnumEntry(format, 0, "BayerGR8", 786, "BayerGR8"), 0);
    EXPECT_STREQ(entries.entryNames[0], "BayerGR8");
    EXPECT_STREQ(entries.entrySymbols[0], "BayerGR8");
    EXPECT_EQ(entries.entryValues[0], 786);

    // Indexes outside 0 to count-1 and nodes that are not enumerations are refused with
    // kErrNotExisting.
    EXPECT_EQ(ParameterTree::setEnumEntry(format, 2, "Out", 1, nullptr), kErrNotExisting);
    EXPECT_EQ(ParameterTree::setEnumEntry(format, -1, "Out", 1, nullptr), kErrNotExisting);
    EXPECT_EQ(ParameterTree::setEnumEntry(category, 0, "Out", 1, nullptr), kErrNotExisting);

    EXPECT_EQ(ParameterTree::setNodeSdkName(category, "CXP"), 0);
    EXPECT_STREQ(category->sdkName, "CXP");
}
