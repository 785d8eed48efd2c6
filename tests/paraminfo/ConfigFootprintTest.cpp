// What a load of a configuration file keeps: the file's text and the keys it was asked for. Lines the
// load takes nothing from, of any shape and however many, add their bytes and no allocation. The
// operators new and delete of this program count the bytes in use, so this test has a program of its
// own (CountingAllocator.cpp).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "paraminfo/ConfigFileParser.h"
#include "paraminfo/ConfigFlows.h"
#include "tests/paraminfo/CountingAllocator.h"

namespace {

using korv::testing::AllocationCount;
using korv::testing::countedAllocations;

constexpr int kKeys = 200;
constexpr int kExtraLines = 100000;

std::string keyName(int key) {
    return "FG_KEY" + std::to_string(key);
}

// The flow of a load: the header keys, then the port keys announced and read, and one announced key
// the file lacks, which makes the parser look through the whole file.
class AnsweringApplet : public AppletConfigAccess {
public:
    const char* getVendorName() override { return "Korvane GmbH"; }
    const char* getAppletName() override { return "mosaikframe"; }
    const char* getAppletVersion() override { return "2.5"; }
    std::int32_t getLoadAppletId() override { return 0; }
    void saveParameters(Fg_ConfigFileParser&) override {}
    bool loadParameters(Fg_ConfigFileParser& parser) override {
        answers.assign(kKeys + 1, 0);
        for (int key = 0; key <= kKeys; ++key) parser.expectPortKey(0, keyName(key).c_str());
        for (int key = 0; key <= kKeys; ++key) {
            if (parser.parsePortIntKey(0, keyName(key).c_str(), answers[key]) != 0) answers[key] = -1;
        }
        return true;
    }
    void storeLastError(std::int32_t) override {}

    std::vector<std::int32_t> answers;
};

struct Load {
    std::int32_t result = 0;
    std::vector<std::int32_t> answers;
    std::size_t peakBytes = 0;  // above what was in use before
    std::size_t calls = 0;
};

class ConfigFootprint : public ScratchFolder {
protected:
    Load load(const std::string& content) {
        writeBytes("load.tcf", content);
        const std::string file = path("load.tcf");
        AnsweringApplet applet;
        applet.answers.reserve(kKeys + 1);
        AllocationCount& counted = countedAllocations();
        const AllocationCount before = counted;
        counted.peak = counted.inUse;
        const std::int32_t result = korv::paraminfo::loadConfig(applet, file.c_str());
        Load measured{.result = result,
                      .answers = {},
                      .peakBytes = counted.peak - before.inUse,
                      .calls = counted.calls - before.calls};
        measured.answers = applet.answers;
        return measured;
    }
};

}  // namespace

TEST_F(ConfigFootprint, LinesOfAnyShapeCostTheirBytesAndNoAllocation) {
    struct Shape {
        const char* name;
        std::string line;
    };
    const Shape shapes[] = {
        {"empty", "\n"},
        {"empty with CRLF", "\r\n"},
        {"comment", "# a note that no reader takes\n"},
        {"unknown key", "FG_UNKNOWN=12;\n"},
        {"repeated key", keyName(7) + "=99;\n"},
        {"key without value", keyName(8) + "\n"},
        {"another section", "[Port B]\n"},
    };
    std::string keys;
    for (int key = 0; key < kKeys; ++key) keys += keyName(key) + "=" + std::to_string(1000 + key) + ";\n";
    const std::string plain = kHeader + "\n[Port A]\n" + keys;
    const Load reference = load(plain);
    ASSERT_EQ(reference.result, 0);
    ASSERT_EQ(reference.answers.size(), static_cast<std::size_t>(kKeys + 1));
    EXPECT_EQ(reference.answers[kKeys - 1], 1000 + kKeys - 1);
    EXPECT_EQ(reference.answers[kKeys], -1);

    for (const Shape& shape : shapes) {
        std::string extra;
        for (int i = 0; i < kExtraLines; ++i) extra += shape.line;
        // Before the header, between the header and the port section, and after the keys.
        const std::string grown = extra + kHeader + extra + "\n[Port A]\n" + keys + extra;
        SCOPED_TRACE(shape.name);
        const Load measured = load(grown);
        EXPECT_EQ(measured.result, 0);
        EXPECT_EQ(measured.answers, reference.answers);
        EXPECT_EQ(measured.calls, reference.calls);
        EXPECT_LE(measured.peakBytes, reference.peakBytes + (grown.size() - plain.size()));
    }
}
