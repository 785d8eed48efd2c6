// The settings file "inspect.conf" beside the applets, as a host installs it: a design parameter it
// names reaches the design through the runtime under its "DTWA_" name. The line-scan applets read the
// file without regard to case, so a section and key written in another case still name them, and the
// "DTWA_" name is upper-cased; the area applets read it as written. The file is shared by every
// applet of the folder, so this test runs alone.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "EndToEnd.h"
#include "base/ParameterNode.h"
#include "tests/support/AppletLibrary.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TestedProfiles.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using korv::endtoend::Instance;
using korv::endtoend::kTypeText;
using korv::testing::TestedApplet;

constexpr const char* kDesignParameter = "Device1_Process0_Statistics_Comment";
constexpr int32_t kDesignParameterIdBase = 2000000;

bool isDesignParameterNode(const ParameterNode& node) {
    return node.sdkName != nullptr && std::string(node.sdkName).rfind("DTWA_", 0) == 0;
}

const ParameterNode* designParameterNodeBelow(const ParameterNode* node) {
    if (node->kind != ParameterKind::Category) return isDesignParameterNode(*node) ? node : nullptr;
    for (int32_t i = 0; i < node->data.category.childCount; ++i) {
        if (const ParameterNode* found = designParameterNodeBelow(node->data.category.children[i]))
            return found;
    }
    return nullptr;
}

// The first "DTWA_" node in the tree of the roots from `root` on, or null.
const ParameterNode* designParameterNode(const ParameterNode* root) {
    for (const ParameterNode* node = root; node != nullptr; node = node->nextRoot) {
        if (const ParameterNode* found = designParameterNodeBelow(node)) return found;
    }
    return nullptr;
}

std::string upperCased(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The name the applet publishes for the key "device1_Process0_statistics_Comment" in a section
// written "[<Name>]": none where the file's case matters.
std::string expectedName(const korv::testing::TestedApplet& applet) {
    if (korv::testing::hasCaseSensitiveSettings(applet)) return "";
    return upperCased(std::string("DTWA_") + kDesignParameter);
}

// The settings file in the applets' folder for the life of the object.
class SettingsFile {
public:
    explicit SettingsFile(const std::string& text) : path(korv::testing::stageFolder() + "inspect.conf") {
        std::ofstream(path) << text;
    }
    ~SettingsFile() { std::remove(path.c_str()); }
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

private:
    std::string path;
};

class SettingsFileNames : public ::testing::TestWithParam<TestedApplet> {};
KORV_INSTANTIATE_FOR_APPLETS(SettingsFileNames);

TEST_P(SettingsFileNames, DesignParameterInAnotherCaseReachesTheDesign) {
    std::string section = GetParam().name;
    section[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(section[0])));
    const SettingsFile settings("[" + section + "]\ndevice1_Process0_statistics_Comment = on\n");
    korvSimResetAll();
    Instance fg(0, GetParam());
    ASSERT_TRUE(fg.started());

    std::string published;
    const int count = fg.api.getNrOfParameter(fg.cell());
    for (int i = 0; i < count; ++i) {
        const char* name = fg.api.getParameterName(fg.cell(), i);
        if (name != nullptr && std::string(name).rfind("DTWA_", 0) == 0) published += name;
    }
    const std::string expected = expectedName(GetParam());
    EXPECT_EQ(published, expected);
    if (expected.empty()) return;

    // A host takes the id from the parameter's node in the description tree, which carries the
    // runtime's own name for it.
    const ParameterNode* node =
        designParameterNode(static_cast<ParameterNode*>(fg.api.getParameterInfo(fg.cell(), 0)));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(upperCased(node->sdkName), expected);
    const int id = node->id;
    EXPECT_GT(id, kDesignParameterIdBase);
    ASSERT_EQ(fg.set(id, "written by name", kTypeText), 0);
    char text[64] = {};
    ASSERT_EQ(korvSimReadText(fg.boardHandle(), kDesignParameter, text, sizeof text), 0);
    EXPECT_STREQ(text, "written by name");
}

// A settings path that names no regular file is skipped: a FIFO without a writer does not hold up
// the start, and the instance starts without settings.
TEST_P(SettingsFileNames, SettingsPathThatIsNoFileIsSkipped) {
    const std::string path = korv::testing::stageFolder() + "inspect.conf";
    const auto startsWith = [&](const char* object) {
        SCOPED_TRACE(object);
        korvSimResetAll();
        Instance fg(0, GetParam());
        EXPECT_TRUE(fg.started());
        std::filesystem::remove(path);
    };
    std::filesystem::create_directory(path);
    startsWith("a folder");
#ifndef _WIN32
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    startsWith("a FIFO");
#endif
}

}  // namespace
