// Configuration files of every applet of the list. The file each fresh applet writes right after
// start on the simulated board is compared byte for byte (as text) with
// tests/golden/<applet>-fresh.tcf: it is what every saved configuration holds until a
// parameter changes, so a change to it must be deliberate, and an applet without a fixture fails. On
// a difference the written file is kept in the stage folder; copy it over the fixture only when the
// change is meant. A save, load and save again between two instances gives the same file, and a
// file of another applet is refused whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "EndToEnd.h"
#include "base/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "tests/support/GoldenFiles.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFolders.h"

namespace {

using namespace korv::endtoend;
using korv::errors::kErrConfigRejected;
using korv::testing::TestedApplet;

constexpr const char* kWidthRegister = "Device1_Process0_Buffer_0_XLength";

// The written configuration file of an applet, as the repository keeps it.
std::string fixturePath(const std::string& applet) {
    return korv::testing::goldenFilePath(applet + "-fresh.tcf");
}

// Keeps a written file in the stage folder for a look or a deliberate copy over the fixture.
void keep(const std::string& name, const std::string& bin) {
    std::filesystem::copy_file(name, bin + "/" + name, std::filesystem::copy_options::overwrite_existing);
}

class FreshFile : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }
    korv::testing::ScratchFolder scratch{"endtoend"};
};

TEST_P(FreshFile, FreshInstanceWritesTheFixture) {
    const std::string bin = korv::testing::testStageBinFolder();
    const std::string name = std::string(GetParam().name) + "-fresh.tcf";
    const std::string fixture = fixturePath(GetParam().name);
    {
        Instance fg(0, GetParam());
        ASSERT_EQ(fg.save(name), 0);
    }
    const std::string text = readText(name);
    if (!std::filesystem::exists(fixture)) {
        keep(name, bin);
        FAIL() << "no fixture " << fixture << "; the written file is kept as " << bin << "/" << name;
    }
    const std::string golden = readText(fixture);
    EXPECT_EQ(text, golden) << "written file kept as " << bin << "/" << name;
    if (text != golden) keep(name, bin);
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

// A file is refused by its "Typ" before any of its values is taken: every other applet's own file,
// this applet's file under every other applet's name (with a width changed, which would be
// accepted), and under a longer name. The instance saves its own file unchanged afterwards.
TEST_P(FreshFile, FilesOfOtherAppletsAreRefusedWhole) {
    Instance fg(0, GetParam());
    ASSERT_EQ(fg.save("own.tcf"), 0);
    const std::string own = readText("own.tcf");
    const std::string name = GetParam().name;
    const std::string typ = "Typ='" + name + "'";
    const int32_t width = fg.getInt(korv::sdk::FG_WIDTH);
    const std::string widthKey = "\nFG_WIDTH=" + std::to_string(width) + ";";
    ASSERT_NE(own.find(widthKey), std::string::npos);
    const uint64_t designWidth = fg.designValue(kWidthRegister);
    const std::string ownWithOtherWidth = replaced(own, widthKey, "\nFG_WIDTH=512;");
    ASSERT_EQ(width != 512, ownWithOtherWidth != own) << "the start width differs from the edited one";

    std::vector<std::pair<std::string, std::string>> refused = {
        {"own file under a longer name", replaced(ownWithOtherWidth, typ, "Typ='" + name + "X'")}};
    for (const TestedApplet& other : korv::testing::testedApplets()) {
        if (other.name == name) continue;
        refused.emplace_back(std::string(other.name) + "'s own file", readText(fixturePath(other.name)));
        refused.emplace_back("own file as " + std::string(other.name) + "'s",
                             replaced(ownWithOtherWidth, typ, std::string("Typ='") + other.name + "'"));
    }
    for (const auto& [what, text] : refused) {
        SCOPED_TRACE(what);
        writeText("other.tcf", text);
        EXPECT_EQ(fg.load("other.tcf"), kErrConfigRejected);
        EXPECT_EQ(fg.lastError(), kErrConfigRejected);
        EXPECT_EQ(fg.getInt(korv::sdk::FG_WIDTH), width);
        EXPECT_EQ(fg.designValue(kWidthRegister), designWidth);
        ASSERT_EQ(fg.save("after.tcf"), 0);
        EXPECT_EQ(readText("after.tcf"), own) << "nothing of the file was taken";
    }
    EXPECT_EQ(fg.load("own.tcf"), 0);
}

KORV_INSTANTIATE_FOR_APPLETS(FreshFile);

}  // namespace
