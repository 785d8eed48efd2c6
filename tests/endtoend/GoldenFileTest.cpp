// The configuration file each fresh applet writes right after start on the simulated board, byte for
// byte (as text), against tests/endtoend/data/<applet>-fresh.tcf. It is what every saved
// configuration holds until a parameter changes: a change to it must be deliberate. On a difference
// the written file is kept in the stage folder; copy it over the fixture only when the change is
// meant. Then a save, load and save again between two instances gives the same file, the second
// instance started without defaults so that every value it saves comes from the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "EndToEnd.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace korv::endtoend;
using korv::testing::TestedApplet;

class FreshFile : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }
    korv::testing::ScratchFolder scratch{"endtoend"};
};

TEST_P(FreshFile, FreshInstanceWritesTheFixture) {
    const char* source = std::getenv("KORV_TEST_SOURCE_DIR");
    const char* bin = std::getenv("KORV_TEST_BIN_DIR");
    ASSERT_NE(source, nullptr);
    ASSERT_NE(bin, nullptr);
    const std::string name = std::string(GetParam().name) + "-fresh.tcf";
    const std::string fixture = std::string(source) + "/tests/endtoend/data/" + name;
    if (!std::filesystem::exists(fixture)) GTEST_SKIP() << "no fixture " << fixture;
    const std::string golden = readText(fixture);
    {
        Instance fg(0, GetParam());
        ASSERT_EQ(fg.save(name), 0);
    }
    const std::string text = readText(name);
    EXPECT_EQ(text, golden) << "written file kept as " << bin << "/" << name;
    if (text != golden) std::filesystem::copy_file(name, std::string(bin) + "/" + name);
}

TEST_P(FreshFile, SaveLoadSaveGivesTheSameFile) {
    {
        Instance first(0, GetParam());
        ASSERT_EQ(first.save("first.tcf"), 0);
    }
    Instance second(kSkipDefaults, GetParam());
    ASSERT_EQ(second.load("first.tcf"), 0) << second.lastError();
    ASSERT_EQ(second.save("second.tcf"), 0);
    EXPECT_EQ(readText("second.tcf"), readText("first.tcf"));
}

KORV_INSTANTIATE_FOR_APPLETS(FreshFile);

}  // namespace
