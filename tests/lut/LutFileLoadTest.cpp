// Lookup-table files through FG_LUT_CUSTOM_FILE, FG_LUT_TYPE and FG_LUT_SAVE_FILE: round trip,
// missing, malformed and hostile files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LutFixture.h"

namespace {

using namespace korv::engine;
using namespace korv::sdk;
using korv::lut::testing::LutEngine;
namespace fs = std::filesystem;

// Each test gets its own empty temporary folder and starts with the processing type (3), so every
// table holds a computed curve before any file is loaded.
class LutFiles : public LutEngine {
protected:
    void SetUp() override {
        LutEngine::SetUp();
        // The random seed and the test name keep separate runs and separate tests out of each
        // other's folder. remove_all clears anything a previous run left behind.
        folder = fs::temp_directory_path() /
                 ("korv-lut-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        ASSERT_EQ(set(FG_LUT_TYPE, 3), 0);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string write(const std::string& name, const std::string& text) {
        const fs::path path = folder / name;
        // Binary mode writes the bytes as given, so line endings and control bytes in the text
        // reach the parser unchanged.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string shadowText(int32_t id) {
        // The zeroed buffer makes the answer end at the first NUL, and the returned string is what
        // GET wrote up to that point.
        std::vector<char> buffer(4096, 0);
        EXPECT_EQ(get(id, buffer.data()), 0);
        return buffer.data();
    }
    // Loads a file the way a host does: the path first, then the custom type.
    int load(const std::string& path) {
        // If the path is refused, the type is left alone and the path's code is returned.
        const int code = setText(FG_LUT_CUSTOM_FILE, path);
        if (code != 0) return code;
        return set(FG_LUT_TYPE, 0);
    }

    fs::path folder;
};

// A file in the written layout; each section holds `values` as entries 0.. and claims `count`.
std::string lutText(const std::vector<std::pair<std::string, std::vector<long long>>>& sections,
                    long long count) {
    std::ostringstream text;
    text << "# Lut data file v1.1\n\n";
    int id = 0;
    for (const auto& [section, values] : sections) {
        // nrOfElements is written from count, not from values.size(), so a file can claim more or
        // fewer entries than it lists.
        text << section << "\n\nid=" << id++ << ";\nnrOfElements=" << count << ";\nformat=0;\nnumber=0;\n";
        for (size_t i = 0; i < values.size(); ++i) text << i << "," << values[i] << ";\n";
        text << "\n\n";
    }
    return text.str();
}

// A gamma-2 curve is saved and the tables go back to identity. Loading the file must then
// reproduce the saved curve in all three design tables and in the applet's copies.
TEST_F(LutFiles, SavedTablesLoadBack) {
    ASSERT_EQ(set(FG_PROCESSING_GAMMA, 2.0), 0);
    const std::vector<uint32_t> curve = copyOf(FG_LUT_VALUE_RED);
    const std::string path = (folder / "saved.txt").string();
    ASSERT_EQ(setText(FG_LUT_SAVE_FILE, path), 0);
    std::ifstream saved(path);
    std::string head;
    std::getline(saved, head);
    EXPECT_EQ(head, "# Lut data file v1.1");

    ASSERT_EQ(set(FG_PROCESSING_GAMMA, 1.0), 0);
    ASSERT_EQ(design(kBlue)[1000], 1000u);
    // While the type is processing, the custom file is only remembered.
    const int writes = host.tableWrites;
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, path), 0);
    EXPECT_EQ(host.tableWrites, writes);
    ASSERT_EQ(set(FG_LUT_TYPE, 0), 0);
    // One write per colour table once the custom type takes effect.
    EXPECT_EQ(host.tableWrites, writes + 3);
    for (const char* table : {kRed, kGreen, kBlue}) EXPECT_EQ(design(table), curve) << table;
    EXPECT_EQ(copyOf(FG_LUT_VALUE_GREEN), curve);
}

TEST_F(LutFiles, LoadedFiles) {
    // Descending values, so entry i becomes 16383 − i and entry 99 reads 16284.
    const std::vector<long long> hundred = [] {
        std::vector<long long> v;
        for (int i = 0; i < 100; ++i) v.push_back(16383 - i);
        return v;
    }();
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
        int expected;
        std::vector<std::pair<uint32_t, uint32_t>> red;   // index, entry after the load
        std::vector<std::pair<uint32_t, uint32_t>> blue;  // index, entry after the load
    };
    // A refused file changes no table, not even sections before the bad one: the negative value
    // sits in blue, yet red stays identity. With count 70000 and one value each, entry 0 becomes 7
    // and every other entry 0. With count 100, entries from 100 on keep their identity values.
    const Case cases[] = {
        {"missing file", "", kErrFileMissing, {{0, 0}, {99, 99}}, {{0, 0}}},
        {"100 values per section change entries 0 to 99",
         lutText({{"[red]", hundred}, {"[green]", hundred}, {"[blue]", hundred}}, 100),
         0,
         {{0, 16383}, {99, 16284}, {100, 100}, {16383, 16383}},
         {{99, 16284}, {100, 100}}},
        {"sections of their own",
         lutText({{"[red]", {1, 2}}, {"[green]", {3, 4}}, {"[blue]", {5, 6}}}, 2),
         0,
         {{0, 1}, {1, 2}, {2, 2}},
         {{0, 5}, {1, 6}}},
        {"value above the maximum",
         lutText({{"[red]", {1, 16384}}, {"[green]", {1, 1}}, {"[blue]", {1, 1}}}, 2),
         kErrFileNotWritable,
         {{0, 0}, {1, 1}},
         {{0, 0}}},
        {"negative value",
         lutText({{"[red]", {1, 1}}, {"[green]", {1, 1}}, {"[blue]", {-1, 1}}}, 2),
         kErrFileNotWritable,
         {{0, 0}},
         {{0, 0}, {1, 1}}},
        {"absurd element count",
         lutText({{"[red]", {1}}, {"[green]", {1}}, {"[blue]", {1}}}, 99999999999LL),
         kErrFileNotWritable,
         {{0, 0}},
         {{0, 0}}},
        {"more entries than the table",
         lutText({{"[red]", {7}}, {"[green]", {7}}, {"[blue]", {7}}}, 70000),
         0,
         {{0, 7}, {1, 0}, {16383, 0}},
         {{0, 7}, {1, 0}}},
        {"no keys and no entries", "garbage\n\x01\x02 = ;;;\n[blue]\n", 0, {{0, 0}, {5, 5}}, {{5, 5}}},
        {"overlong line",
         lutText({{"[red]", {2}}, {"[green]", {2}}, {"[blue]", {2}}}, 1) + std::string(5000, 'x'),
         0,
         {{0, 2}},
         {{0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to identity and the processing type, so each case starts from the same tables
        // whatever the previous case loaded.
        ASSERT_EQ(set(FG_LUT_TYPE, 3), 0);  // identity again
        const int writes = host.tableWrites;
        // An empty text sends the case to absent.txt, which is never written. The other cases
        // overwrite lut.txt.
        const std::string path = c.text.empty() ? (folder / "absent.txt").string() : write("lut.txt", c.text);
        EXPECT_EQ(load(path), c.expected);
        // Three table writes on success, none on failure.
        EXPECT_EQ(host.tableWrites, writes + (c.expected == 0 ? 3 : 0));
        int32_t type = -1;
        EXPECT_EQ(get(FG_LUT_TYPE, &type), 0);
        EXPECT_EQ(type, c.expected == 0 ? 0 : 3);  // a failed load keeps the processing type
        const std::vector<uint32_t> red = copyOf(FG_LUT_VALUE_RED);
        const std::vector<uint32_t> blue = copyOf(FG_LUT_VALUE_BLUE);
        for (const auto& [index, entry] : c.red) EXPECT_EQ(red[index], entry) << "red " << index;
        for (const auto& [index, entry] : c.blue) EXPECT_EQ(blue[index], entry) << "blue " << index;
        // The applet's copies read through GET must equal what the design received.
        EXPECT_EQ(design(kRed), red);
        EXPECT_EQ(design(kBlue), blue);
    }
}

// A refused path leaves the previously accepted one in force, for the custom file and for the save
// file alike.
TEST_F(LutFiles, FailedFilesKeepThePreviousPath) {
    const std::string table =
        write("one.txt", lutText({{"[red]", {4}}, {"[green]", {4}}, {"[blue]", {4}}}, 1));
    ASSERT_EQ(load(table), 0);
    EXPECT_EQ(setText(FG_LUT_CUSTOM_FILE, (folder / "absent.txt").string()), kErrFileMissing);
    EXPECT_EQ(shadowText(FG_LUT_CUSTOM_FILE), table);

    const std::string good = (folder / "good.txt").string();
    ASSERT_EQ(setText(FG_LUT_SAVE_FILE, good), 0);
    EXPECT_EQ(setText(FG_LUT_SAVE_FILE, (folder / "no-such-folder" / "lut.txt").string()),
              kErrFileNotWritable);
    EXPECT_EQ(shadowText(FG_LUT_SAVE_FILE), good);
    // An empty path writes nothing and succeeds.
    EXPECT_EQ(setText(FG_LUT_SAVE_FILE, ""), 0);
}

}  // namespace
