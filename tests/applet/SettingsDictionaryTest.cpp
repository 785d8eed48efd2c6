/*
 * Checks how SettingsDictionary reads settings files, stores and finds "section::key" entries, and
 * tells true values, and how splitModulePath splits a module path. The SettingsFile fixture writes
 * each file to its own path in the temporary folder and removes it after the test. In these tests
 * the first constructor argument turns sections on and a false second argument makes lookups
 * case-insensitive; the third argument of loadSettingsFile decides whether a later duplicate
 * replaces an earlier one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "applet/ModulePath.h"
#include "applet/SettingsDictionary.h"

namespace korv::applet {
namespace {

class SettingsFile : public ::testing::Test {
protected:
    void write(const std::string& content) {
        // Binary mode keeps the "\r\n" of the test content as written, so the reader sees the
        // carriage return.
        std::ofstream file(path, std::ios::binary);
        file << content;
    }
    void TearDown() override { std::filesystem::remove(path); }
    // Unique to this run: test runs of several checkouts may share the temporary folder.
    std::string path =
        (std::filesystem::temp_directory_path() /
         ("applet_settings_test-" +
          std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".conf"))
            .string();
};

// Lines before any section are dropped; spaces around key and value are trimmed, and a # ends the
// value.
TEST_F(SettingsFile, LinesAreReadByTheFileRules) {
    write(
        "ignored=before any section\n"
        "[s]\n"
        "key = value # note\n"
        "a=b=c\n"
        "x=\n"
        "=v\n"
        "noequals\n"
        "hash=12#34\r\n"
        "[]\n"
        "[ ]\n"
        "hidden=under an empty section\n"
        "[t]\n"
        "[unclosed=open\n"
        "last=no line feed");
    // The value is split at the first '=', so "a=b=c" gives "b=c"; an empty key or an empty value
    // is still stored.
    SettingsDictionary settings(true, true);
    // "[]" and "[ ]" open an empty section whose entries cannot be found, not even as "::hidden";
    // "[unclosed" is no header, so it becomes a key of t.
    ASSERT_TRUE(settings.loadSettingsFile(path, false, true));

    const struct {
        const char* key;
        const char* value;
        int found;
    } cases[] = {
        {.key = "s::key", .value = "value", .found = 1},
        {.key = "s::a", .value = "b=c", .found = 1},
        {.key = "s::x", .value = "", .found = 1},
        {.key = "s::", .value = "v", .found = 1},
        {.key = "s::hash", .value = "12", .found = 1},
        {.key = "t::[unclosed", .value = "open", .found = 1},
        {.key = "t::last", .value = "no line feed", .found = 1},
        {.key = "ignored", .value = "", .found = 0},
        {.key = "::hidden", .value = "", .found = 0},
        {.key = "s::noequals", .value = "", .found = 0},
        {.key = "S::key", .value = "", .found = 0},
    };
    // found is reset to -1 so that every lookup must write 1 or 0 into it.
    for (const auto& c : cases) {
        int found = -1;
        EXPECT_EQ(settings.getSetting(c.key, &found), c.value) << c.key;
        EXPECT_EQ(found, c.found) << c.key;
    }
    // keysOfSection returns the keys without the section prefix, including the empty key.
    EXPECT_EQ(settings.keysOfSection("s"), (std::set<std::string>{"", "a", "hash", "key", "x"}));
}

// With overwrite off the first "k" wins; with it on the second one does.
TEST_F(SettingsFile, OverwriteDecidesWhichDuplicateWins) {
    write("[s]\nk=first\nk=second\n");
    SettingsDictionary keepFirst(true, true);
    ASSERT_TRUE(keepFirst.loadSettingsFile(path, false, false));
    EXPECT_EQ(keepFirst.getSetting("s::k"), "first");
    SettingsDictionary keepLast(true, true);
    ASSERT_TRUE(keepLast.loadSettingsFile(path, false, true));
    EXPECT_EQ(keepLast.getSetting("s::k"), "second");
}

// The insensitive dictionary stores names upper-cased, so any case finds them and keysOfSection
// returns "DESIGNPARAM".
TEST_F(SettingsFile, CaseInsensitiveDictionaryMatchesAnyCaseAndSensitiveDoesNot) {
    write("[Mosaikframe]\nDesignParam=yes\n");
    SettingsDictionary sensitive(true, true);
    ASSERT_TRUE(sensitive.loadSettingsFile(path, false, true));
    EXPECT_EQ(sensitive.getSetting("mosaikframe::DesignParam"), "");
    EXPECT_TRUE(sensitive.keysOfSection("mosaikframe").empty());

    SettingsDictionary insensitive(true, false);
    ASSERT_TRUE(insensitive.loadSettingsFile(path, false, true));
    EXPECT_EQ(insensitive.getSetting("mosaikframe::designparam"), "yes");
    EXPECT_EQ(insensitive.keysOfSection("MOSAIKFRAME"), (std::set<std::string>{"DESIGNPARAM"}));
}

// The byte above 127 stays unchanged while the ASCII letters around it become upper case.
TEST_F(SettingsFile, UpperCasingIgnoresTheProcessLocale) {
    // Only ASCII letters change: an 8-bit byte stays as written whatever the locale says.
    write("[sec]\nk\xe9y=1\n");
    SettingsDictionary insensitive(true, false);
    ASSERT_TRUE(insensitive.loadSettingsFile(path, false, true));
    EXPECT_EQ(insensitive.keysOfSection("sec"), (std::set<std::string>{"K\xe9Y"}));
}

// A load that fails returns false and keeps the entries already set.
TEST(SettingsDictionary, MissingFileLeavesEntriesAlone) {
    SettingsDictionary settings(true, true);
    ASSERT_TRUE(settings.setSetting("s::k", "v"));
    EXPECT_FALSE(settings.loadSettingsFile("/nonexistent/dir/inspect.conf", false, true));
    EXPECT_EQ(settings.getSetting("s::k"), "v");
}

// With sections on, a name needs a non-empty section and a non-empty key around "::"; a flat
// dictionary takes "sk" and has no sections.
TEST(SettingsDictionary, SetSettingNeedsSectionAndKeyWithSectionsOn) {
    SettingsDictionary settings(true, true);
    for (const char* refused : {"", "::k", "s::", "sk"}) {
        EXPECT_FALSE(settings.setSetting(refused, "v")) << refused;
    }
    EXPECT_TRUE(settings.setSetting("s::k", "v"));
    SettingsDictionary flat(false, true);
    EXPECT_TRUE(flat.setSetting("sk", "v"));
    EXPECT_TRUE(flat.keysOfSection("s").empty());
}

// "yes", "true", "on" and "1" in any case are true; a leading space is not trimmed, and "y" is not
// true.
TEST(SettingsDictionary, TruthValues) {
    const struct {
        const char* value;
        bool expected;
    } cases[] = {
        {.value = "yes", .expected = true},   {.value = "YES", .expected = true},
        {.value = "True", .expected = true},  {.value = "on", .expected = true},
        {.value = "1", .expected = true},     {.value = "y", .expected = false},
        {.value = " yes", .expected = false}, {.value = "", .expected = false},
        {.value = "0", .expected = false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isTrueSetting(c.value), c.expected) << '"' << c.value << '"';
    }
}

// The path is split at its last separator of either kind and the name loses its last extension
// only, so "two.dots.dll" gives "two.dots" and a dot in the folder counts for nothing.
TEST(ModulePath, FolderAndSectionName) {
    const struct {
        const char* path;
        bool found;
        const char* directory;
        const char* name;
    } cases[] = {
        {.path = "C:\\Applets\\mosaikframe.dll",
         .found = true,
         .directory = "C:\\Applets",
         .name = "mosaikframe"},
        {.path = "/opt/applets/mosaikframe.so",
         .found = true,
         .directory = "/opt/applets",
         .name = "mosaikframe"},
        {.path = "/opt/applets/noextension",
         .found = true,
         .directory = "/opt/applets",
         .name = "noextension"},
        {.path = "C:\\a.b\\two.dots.dll", .found = true, .directory = "C:\\a.b", .name = "two.dots"},
        {.path = "mosaikframe.dll", .found = false, .directory = "", .name = ""},
        {.path = "/mosaikframe.so", .found = false, .directory = "", .name = ""},
        {.path = "C:\\Applets\\.dll", .found = false, .directory = "", .name = ""},
        {.path = "/opt/applets/", .found = false, .directory = "", .name = ""},
    };
    // No folder, a folder that is only the root, a name that is empty once the extension is
    // dropped, or a trailing separator give no result.
    for (const auto& c : cases) {
        const auto location = splitModulePath(c.path);
        ASSERT_EQ(location.has_value(), c.found) << c.path;
        if (c.found) {
            EXPECT_EQ(location->directory, c.directory) << c.path;
            EXPECT_EQ(location->name, c.name) << c.path;
        }
    }
}

}  // namespace
}  // namespace korv::applet
