// mosaikframe as a host sees it: the library loaded by path, Info asked without an instance, the
// tree and its XML description through the exports. The tests run in file order in one process,
// so the first ones see a process in which no instance was opened and no symbol was asked for yet.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "base/ParameterNode.h"
#include "tests/applet/TestEnvironment.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TestedProfiles.h"
#include "tests/treeinfo/TreeXmlCheck.h"

namespace {

using korv::testing::AppletInstance;
using korv::testing::kSkipDefaults;

// The tested applet is looked up by name on each call, and its exports are found through it.
const korv::testing::TestedApplet& mosaikframe() {
    return korv::testing::testedAppletNamed("mosaikframe");
}

const korv::testing::AppletExports& applet() {
    return korv::testing::exportsOf(mosaikframe());
}

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, which the
// callers refuse with ASSERT_FALSE.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives the first root of the tree the applet answers for that port, or null. The test below
// expects null for port 1.
const ParameterNode* treeOf(AppletInstance& instance, int port) {
    return static_cast<const ParameterNode*>(applet().getParameterInfo(instance.cell(), port));
}

// Follows only nextRoot, so this lists the root categories' display names in order and never their
// children.
std::vector<std::string> rootNames(const ParameterNode* first) {
    std::vector<std::string> names;
    for (const ParameterNode* root = first; root != nullptr; root = root->nextRoot)
        names.emplace_back(root->displayName);
    return names;
}

// Asks twice: the first call, with a null buffer, sets size, and the second fills a buffer of that
// size. A size of 0 gives an empty string; otherwise the text ends at its first NUL.
std::string xmlOf(AppletInstance& instance) {
    std::uint64_t size = 0;
    EXPECT_EQ(applet().getParameterInfoXML(instance.cell(), 0, nullptr, &size), 0);
    std::vector<char> buffer(size);
    EXPECT_EQ(applet().getParameterInfoXML(instance.cell(), 0, buffer.data(), &size), 0);
    return buffer.empty() ? std::string() : std::string(buffer.data());
}

}  // namespace

TEST(MosaikframeApplet, LoadsAndExportsWhatTheHostNeeds) {
    ASSERT_NE(applet().stdEntry, nullptr);
    ASSERT_NE(applet().info, nullptr);
    ASSERT_NE(applet().getParameterInfo, nullptr);
    ASSERT_NE(applet().getParameterInfoXML, nullptr);
}

// Every thread spins until go is set, so the eight first queries of that symbolic name reach the
// applet at about the same time. Each of them must answer 43.
TEST(MosaikframeApplet, FirstSymbolQueriesFromManyThreadsAgree) {
    ASSERT_NE(applet().info, nullptr);
    constexpr int kThreads = 8;
    std::atomic<bool> go{false};
    std::vector<int> results(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            // The cast is there because info takes a non-const char pointer for the name.
            results[t] = applet().info(0x1100, 0, 0, const_cast<char*>("NOT_BYPASS_FRONT_GPI_3"), nullptr);
        });
    }
    go = true;
    for (std::thread& thread : threads) thread.join();
    for (const int result : results) EXPECT_EQ(result, 43);
}

// This must run before any instance is opened in the process. The first 0x1030 query depends on
// that to answer a null board.
TEST(MosaikframeApplet, InfoReportsTheEmbeddedDataAndTheLastOpenedHandles) {
    ASSERT_NE(applet().info, nullptr);
    void* board = nullptr;
    void* design = nullptr;
    EXPECT_EQ(applet().info(0x1030, 0, 0, &board, nullptr), 0);
    EXPECT_EQ(board, nullptr) << "no instance was opened yet";

    const std::string icon =
        fileBytes(korv::testing::testSourceFolder() + "/designs/mosaikframe/mosaikframe-icon.png");
    const std::string image = fileBytes(korv::testing::testStageBinFolder() + "/mosaikframe.hap");
    ASSERT_FALSE(icon.empty());
    ASSERT_FALSE(image.empty());
    struct Case {
        const char* name;
        int query;
        const std::string& bytes;
    };
    // Queries 0x411 and 0x412 hand back a size and a pointer into the library. Both are compared
    // byte for byte with the files on disk.
    for (const Case& c : {Case{"icon", 0x411, icon}, Case{"design image", 0x412, image}}) {
        std::uint64_t size = 0;
        const void* data = nullptr;
        EXPECT_EQ(applet().info(c.query, 0, 0, &size, &data), 0) << c.name;
        ASSERT_EQ(size, c.bytes.size()) << c.name;
        EXPECT_EQ(std::string(static_cast<const char*>(data), size), c.bytes) << c.name;
    }

    // The address of boardCell serves as the board handle. After the instance's scope ends, 0x1030
    // must still answer that address, and 0x1040 a non-null design.
    int boardCell = 0;
    {
        AppletInstance instance(mosaikframe(), kSkipDefaults, &boardCell);
        ASSERT_TRUE(instance.started()) << instance.startError();
    }
    EXPECT_EQ(applet().info(0x1030, 0, 0, &board, nullptr), 0);
    EXPECT_EQ(applet().info(0x1040, 0, 0, &design, nullptr), 0);
    EXPECT_EQ(board, &boardCell) << "kept after the instance is freed";
    EXPECT_NE(design, nullptr);
}

TEST(MosaikframeApplet, TreeAndXmlWithAndWithoutDirectAccess) {
    using korv::applet::testing::ScopedEnvironment;
    struct Case {
        const char* name;
        const char* directAccess;  // value of both switches; null: unset
        std::vector<std::string> firstRoots;
        std::size_t rootCount;
    };
    // The roots of the applet's tables, and before them one for each kind of direct access.
    const std::vector<std::string> tableRoots =
        korv::testing::fixedTreeLabelsUnder(korv::testing::testedProfileNamed("mosaikframe"), "");
    ASSERT_GE(tableRoots.size(), 2u);
    // With the switches on, two direct-access roots come before the table roots, so the count
    // grows by 2.
    const Case cases[] = {
        {"switches off", nullptr, {tableRoots[0], tableRoots[1]}, tableRoots.size()},
        {"both switches on",
         "yes",
         {"Direct TW Access", "Direct Register Access", tableRoots[0]},
         tableRoots.size() + 2},
    };
    // One board cell serves both cases, since each instance is freed at the end of its iteration.
    int board = 0;
    for (const Case& c : cases) {
        const auto value = c.directAccess ? std::optional<std::string>(c.directAccess) : std::nullopt;
        // Both variables are declared before the instance, so it starts with them already set or
        // unset. It is also destroyed before them.
        ScopedEnvironment registers("KORV_ENABLE_DRA", value);
        ScopedEnvironment designParameters("KORV_ENABLE_DTWA", value);
        AppletInstance instance(mosaikframe(), kSkipDefaults, &board);
        ASSERT_TRUE(instance.started()) << c.name << ": " << instance.startError();
        const std::vector<std::string> roots = rootNames(treeOf(instance, 0));
        ASSERT_EQ(roots.size(), c.rootCount) << c.name;
        // Only the leading roots are compared: two table roots in the first case, and the two
        // direct-access roots plus the first table root in the second.
        EXPECT_TRUE(std::equal(c.firstRoots.begin(), c.firstRoots.end(), roots.begin())) << c.name;
        EXPECT_EQ(treeOf(instance, 1), nullptr) << c.name;
        // checkXml answers an empty string when the XML description passes its checks, so the
        // expected problem is "".
        const std::string problem = treeinfo_test::checkXml(xmlOf(instance));
        EXPECT_EQ(problem, "") << c.name;
    }
}
