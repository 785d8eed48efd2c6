// The description tree of an instance is built when a host first asks for it. The changes that setters
// make to its nodes before then (access, limits) must show in it all the same, in their order: two
// instances get the same changes, those of loading a saved configuration, and one of them is asked for
// its description before the changes, the other only after them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EndToEnd.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace korv::endtoend;
using korv::testing::TestedApplet;

std::string description(Instance& fg) {
    std::uint64_t size = 0;
    EXPECT_EQ(fg.api.getParameterInfoXML(fg.cell(), 0, nullptr, &size), 0);
    std::vector<char> text(size);
    EXPECT_EQ(fg.api.getParameterInfoXML(fg.cell(), 0, text.data(), &size), 0);
    return std::string(text.data(), text.empty() ? 0 : text.size() - 1);
}

class Description : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }
    korv::testing::ScratchFolder scratch{"description"};
};

TEST_P(Description, ShowsTheSettersChangesWhenFirstAskedAfterThem) {
    {
        Instance source(0, GetParam());
        ASSERT_EQ(source.save("description.tcf"), 0);
    }
    Instance early(kSkipDefaults, GetParam());
    EXPECT_FALSE(description(early).empty());
    ASSERT_EQ(early.load("description.tcf"), 0) << early.lastError();

    Instance late(kSkipDefaults, GetParam());
    ASSERT_EQ(late.load("description.tcf"), 0) << late.lastError();
    EXPECT_EQ(description(late), description(early));
    EXPECT_NE(late.api.getParameterInfo(late.cell(), 0), nullptr);
}

KORV_INSTANTIATE_FOR_APPLETS(Description);

}  // namespace
