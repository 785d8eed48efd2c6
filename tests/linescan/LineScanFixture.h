#pragma once

// The line-scan trigger and I/O block as a host drives it, through every line-scan applet: the
// library loaded by path, an instance started without defaults on a fresh simulated board, values
// set and read through the exports, node access and maxima read from the instance's parameter tree,
// and register writes read back from the board's log as "Name=value" in order, the name after
// "Device1_ProcessN_" and "Trigger_Trigger_" or "Trigger_". The applets place the block's registers
// at different slots of their designs; the same names must reach the same values in both.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/ParameterNode.h"
#include "generated/common/SdkParameterIds.h"
#include "sim/control/SimControl.h"
#include "tests/support/AppletOnBoard.h"
#include "tests/support/GoldenFiles.h"
#include "tests/support/TestedProfiles.h"
#include "tests/support/TextFiles.h"
#include "tests/support/TreeNodes.h"

namespace korv::linescan_testing {

namespace sdk = korv::sdk;
using korv::testing::TestedApplet;
using korv::testing::Write;
using korv::testing::Writes;
using FileEdits = std::vector<std::pair<const char*, const char*>>;

// The applets of the line-scan family, which carry the block.
inline std::vector<TestedApplet> lineScanApplets() {
    std::vector<TestedApplet> found;
    for (const TestedApplet& applet : korv::testing::testedApplets()) {
        if (korv::testing::isLineScan(applet)) found.push_back(applet);
    }
    return found;
}

// A value set alone through the exports, the writes it makes in order, and the value read back.
struct SetterWrites {
    const char* name;
    int32_t id;
    int32_t value;
    Writes writes;
};

class LineScanFixture : public korv::testing::AppletOnBoardTest,
                        public ::testing::WithParamInterface<TestedApplet> {
protected:
    LineScanFixture() : AppletOnBoardTest(GetParam().name) {}

    void SetUp() override {
        AppletOnBoardTest::SetUp();
        clearWrites();
    }

    // Registers are named by their full path in the design.
    void failWrites(const std::string& path, int code) {
        const int32_t id = korvSimRegisterId(board, path.c_str());
        ASSERT_GT(id, 0) << path;
        ASSERT_EQ(korvSimFailAccess(board, id, KORVSIM_WRITE, 0, code), 0);
    }
    void clearFailures() { korvSimClearFailures(board); }
    void preset(const std::string& path, uint64_t value) {
        ASSERT_EQ(korvSimPresetInteger(board, path.c_str(), value), 0) << path;
    }
    void presetReal(const std::string& path, double value) {
        ASSERT_EQ(korvSimPresetDouble(board, path.c_str(), value), 0) << path;
    }

    // The parameter's node in the instance's tree of port 0, as the host receives it.
    ParameterNode& node(int32_t id) {
        ParameterNode* found =
            korv::testing::findTreeNode(static_cast<ParameterNode*>(api().getParameterInfo(&handle, 0)), id);
        if (found != nullptr) return *found;
        ADD_FAILURE() << "no node for " << id;
        static ParameterNode none{};
        return none;
    }
    int32_t access(int32_t id) { return node(id).access; }
    double floatMax(int32_t id) { return node(id).data.floating.max; }

    Writes writes() const { return logged(false); }
    // The writes to the block's own registers, without those of the geometry's buffer group.
    Writes blockWrites() const { return logged(true); }
    void clearWrites() { korvSimClearWriteLog(board); }

    void expectSetterWrites(std::span<const SetterWrites> cases) {
        for (const SetterWrites& c : cases) {
            SCOPED_TRACE(c.name);
            clearWrites();
            ASSERT_EQ(set(c.id, c.value), 0);
            EXPECT_EQ(writes(), c.writes);
            EXPECT_EQ(getInt(c.id), c.value);
        }
    }

    // Loads the file a fresh instance of the applet writes, with some keys changed, as a host loads a
    // file it edited: every value of the file reaches its shadow before the setters run. The log is
    // cleared.
    void loadEdited(const FileEdits& edits) {
        const std::string name = GetParam().name;
        std::string text = korv::testing::readText(korv::testing::goldenFilePath(name + "-fresh.tcf"));
        for (const auto& [key, value] : edits) {
            const std::string start = std::string("\n") + key + "=";
            const size_t at = text.find(start);
            ASSERT_NE(at, std::string::npos) << key;
            const size_t end = text.find(';', at);
            text.replace(at + start.size(), end - at - start.size(), value);
        }
        const std::string path = "linescan-edited-" + name + ".tcf";
        korv::testing::writeText(path, text);
        const int loaded = api().loadConfig(&handle, path.c_str());
        std::remove(path.c_str());
        ASSERT_EQ(loaded, 0);
        clearWrites();
    }

private:
    static bool ofTheBlock(const std::string& path) {
        return path.find("_Trigger_") != std::string::npos || path.find("_ImageHeight_") != std::string::npos;
    }

    static std::string shortName(std::string path) {
        for (const std::string prefix : {"Device1_Process0_", "Device1_Process1_"}) {
            if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
        }
        for (const std::string prefix : {"Trigger_Trigger_", "Trigger_"}) {
            if (path.rfind(prefix, 0) == 0) return path.substr(prefix.size());
        }
        return path;
    }

    Writes logged(bool blockOnly) const {
        Writes result;
        for (Write& write : korv::testing::loggedWrites(board)) {
            if (blockOnly && !ofTheBlock(write.name)) continue;
            write.name = shortName(write.name);
            result.push_back(std::move(write));
        }
        return result;
    }
};

}  // namespace korv::linescan_testing

// Runs a suite of the block once per line-scan applet.
#define KORV_INSTANTIATE_FOR_LINESCAN_APPLETS(suite)                                           \
    INSTANTIATE_TEST_SUITE_P(LineScanApplets, suite,                                           \
                             ::testing::ValuesIn(::korv::linescan_testing::lineScanApplets()), \
                             ::korv::testing::AppletParamName());                              \
    GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(suite)
