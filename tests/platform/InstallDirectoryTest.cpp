/*
 * Tests how the installation root is found and used. One helper derives the root from a module's
 * path. Another derives it from environment variables through an injected lookup, and a third
 * builds a bin path. The live functions are checked against the test's own layout:
 * findInstallDirectory must return the parent of the test binary's directory on every call, and
 * loadFromInstallBin must load the dispatcher library from there while rejecting bad names and
 * roots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "interfaces/tracehub/LoggingDispatcher.h"
#include "platform/InstallDirectory.h"
#include "tests/platform/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using korv::platform::DynamicLibrary;

// The separators field lists every character that counts as a path separator for that case. A root
// of nullopt means no installation root may be derived.
struct ModulePathCase {
    const char* name;
    std::string path;
    const char* separators;
    std::optional<std::string> root;
};

// As the cases expect, the root is the part before the directory component nearest the file whose
// name matches a marker, ignoring case; bin, lib64, dll and "Hardware Applets" all act as markers.
// For example, C:\a\lib\b\dll\applet.dll gives C:\a\lib\b. A name that only starts with a marker
// does not count, doubled separators collapse, and a path of over 1100 characters yields nothing.
TEST(InstallDirectoryTest, RootFromModulePath) {
    const ModulePathCase cases[] = {
        {.name = "library in bin", .path = "C:\\x\\bin\\applet.dll", .separators = "\\", .root = "C:\\x"},
        {.name = "marker further up",
         .path = "D:\\opt\\lib64\\sub\\applet.dll",
         .separators = "\\",
         .root = "D:\\opt"},
        {.name = "case ignored", .path = "D:\\opt\\BIN\\applet.dll", .separators = "\\", .root = "D:\\opt"},
        {.name = "name with a space",
         .path = "C:\\korv\\Hardware Applets\\applet.dll",
         .separators = "\\",
         .root = "C:\\korv"},
        {.name = "nearest marker wins",
         .path = "C:\\a\\lib\\b\\dll\\applet.dll",
         .separators = "\\",
         .root = "C:\\a\\lib\\b"},
        {.name = "doubled separators",
         .path = "C:\\x\\\\bin\\\\applet.dll",
         .separators = "\\",
         .root = "C:\\x"},
        {.name = "prefix of a marker is no marker",
         .path = "C:\\binary\\applet.dll",
         .separators = "\\",
         .root = std::nullopt},
        {.name = "no marker", .path = "C:\\apps\\applet.dll", .separators = "\\", .root = std::nullopt},
        {.name = "no separator", .path = "applet.dll", .separators = "\\", .root = std::nullopt},
        {.name = "posix path", .path = "/opt/korv/lib/libapplet.so", .separators = "/", .root = "/opt/korv"},
        {.name = "mixed separators",
         .path = "C:/korv\\bin/applet.dll",
         .separators = "\\/",
         .root = "C:/korv"},
        {.name = "path too long for the buffer",
         .path = "C:\\" + std::string(1100, 'a') + "\\bin\\applet.dll",
         .separators = "\\",
         .root = std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(korv::platform::installRootFromModulePath(c.path, c.separators), c.root) << c.name;
    }
}

struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    std::optional<std::string> root;
};

// KORVDIR5_64 is preferred over KORVDIR5. Trailing separators are trimmed, but the first character
// is never removed, so "\\\\" gives "\\". An empty value yields an empty root rather than nullopt.
// A 1023-character value fits, while 1024 characters yields nothing.
TEST(InstallDirectoryTest, RootFromEnvironment) {
    const EnvironmentCase cases[] = {
        {.name = "64-bit variable first",
         .variables = {{"KORVDIR5_64", "C:\\a"}, {"KORVDIR5", "C:\\b"}},
         .root = "C:\\a"},
        {.name = "fallback variable", .variables = {{"KORVDIR5", "C:\\b"}}, .root = "C:\\b"},
        {.name = "trailing separators removed",
         .variables = {{"KORVDIR5_64", "E:\\root\\\\"}},
         .root = "E:\\root"},
        {.name = "first character kept", .variables = {{"KORVDIR5_64", "\\\\"}}, .root = "\\"},
        {.name = "empty value is an empty root", .variables = {{"KORVDIR5_64", ""}}, .root = ""},
        {.name = "neither set", .variables = {}, .root = std::nullopt},
        {.name = "too long", .variables = {{"KORVDIR5_64", std::string(1024, 'r')}}, .root = std::nullopt},
        {.name = "longest that fits",
         .variables = {{"KORVDIR5", std::string(1023, 'r')}},
         .root = std::string(1023, 'r')},
    };
    for (const auto& c : cases) {
        // Stands in for the process environment: only the names in the case's map are set.
        auto lookup = [&c](const char* name) -> std::optional<std::string> {
            auto found = c.variables.find(name);
            return found == c.variables.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
        EXPECT_EQ(korv::platform::installRootFromEnvironment(lookup, "\\"), c.root) << c.name;
    }
}

TEST(InstallDirectoryTest, BinPathOfALibrary) {
    EXPECT_EQ(korv::platform::installBinPath("E:\\root", "tracehub.dll", '\\'),
              "E:\\root\\bin\\tracehub.dll");
}

// The test executable lives in <stage>/bin, so the stage is the installation root.
TEST(InstallDirectoryTest, FindsTheStageAndCachesIt) {
    const fs::path binDir = testBinDir();
    const char* root = korv::platform::findInstallDirectory();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(fs::equivalent(fs::path(root), binDir.parent_path())) << root;
    // Comparing the two const char* values compares pointers, so a second call must return the
    // same cached string.
    EXPECT_EQ(korv::platform::findInstallDirectory(), root);
}

TEST(InstallDirectoryTest, LoadsFromTheInstallationBin) {
    // With a null root, the library must still be found, here in the test executable's own bin
    // directory.
    std::unique_ptr<DynamicLibrary> dispatcher = korv::platform::loadFromInstallBin("tracehub", nullptr);
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_NE(korv::platform::lookupSymbol(*dispatcher, korv::tools::logging::kDispatcherDescriptorSymbol),
              nullptr);

    // The string is named so that the pointer from c_str() stays valid for the whole loop.
    const std::string longRoot(2000, 'r');
    const struct {
        const char* name;
        const char* library;
        const char* root;
    } failures[] = {
        {.name = "missing library", .library = "no_such_library", .root = nullptr},
        {.name = "missing root", .library = "tracehub", .root = "/no/such/root"},
        {.name = "root longer than any path", .library = "tracehub", .root = longRoot.c_str()},
        {.name = "no name", .library = nullptr, .root = nullptr},
    };
    for (const auto& f : failures) {
        EXPECT_EQ(korv::platform::loadFromInstallBin(f.library, f.root), nullptr) << f.name;
    }
}

}  // namespace
