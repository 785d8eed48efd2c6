#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "applet/NodesById.h"
#include "base/ParameterNode.h"

namespace korv::applet {
namespace {

// Ids as the tables give them: runs of neighbours, far-apart blocks and negative values, more of them
// than the first slots hold, so that the table grows while entries are made.
std::vector<std::int32_t> sampleIds() {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = 200220; id < 200420; ++id) ids.push_back(id);
    for (std::int32_t id = 0; id < 64; ++id) ids.push_back(id * 4096);
    ids.push_back(-1);
    ids.push_back(INT32_MIN);
    return ids;
}

TEST(NodesById, FindsEveryEnteredNodeAndNothingElse) {
    const std::vector<std::int32_t> ids = sampleIds();
    std::vector<ParameterNode> nodes(ids.size());
    NodesById table;
    for (std::size_t i = 0; i < ids.size(); ++i) table[ids[i]] = &nodes[i];
    EXPECT_EQ(table.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(table.find(ids[i]), &nodes[i]) << ids[i];
    for (const std::int32_t missing : {1, 200219, 200420, 4097, INT32_MAX})
        EXPECT_EQ(table.find(missing), nullptr);
    EXPECT_EQ(NodesById().find(200220), nullptr);
}

TEST(NodesById, SubscriptKeepsOneEntryPerIdAsAMapDoes) {
    ParameterNode first;
    ParameterNode second;
    NodesById table;
    table[7] = &first;
    table[7] = &second;  // a later entry of the id replaces the node
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.find(7), &second);
    EXPECT_EQ(table[8], nullptr);  // made empty, and then found as no node
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.find(8), nullptr);
}

}  // namespace
}  // namespace korv::applet
