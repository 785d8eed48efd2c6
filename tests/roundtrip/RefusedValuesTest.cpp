// A load sets only what its file holds. Twin instances in the same state load the same file, one of
// them with values that no state takes (a width off its step, a polarity outside its table) or with a
// lookup-table file that has gone since: that load writes no register more often than the other, so it
// makes no trigger command, counter clear or table write that the file does not ask for, and every
// register ends as the other's. The refused values are the answers afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/roundtrip/SavedState.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TextFiles.h"
#include "tests/support/WriteLog.h"

namespace {

using korv::testing::AppletInstance;
using korv::testing::TestedApplet;
using korv::testing::Write;
using korv::testing::Writes;

struct IntSet {
    const char* name;
    int32_t value;
};

// The registers that `more` writes more often than `fewer` does, with both counts.
std::string writtenMoreOften(const Writes& more, const Writes& fewer) {
    std::map<std::string, std::pair<int, int>> counts;
    for (const Write& write : more) ++counts[write.name].first;
    for (const Write& write : fewer) ++counts[write.name].second;
    std::string registers;
    for (const auto& [name, count] : counts) {
        if (count.first > count.second) {
            registers += "\n  " + name + ": " + std::to_string(count.first) + " writes against " +
                         std::to_string(count.second);
        }
    }
    return registers;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A scalar register as the board holds it, as text; empty for a table.
std::string scalarValue(void* board, const std::string& name) {
    uint64_t integer = 0;
    if (korvSimReadInteger(board, name.c_str(), &integer) == 0) return std::to_string(integer);
    double real = 0.0;
    if (korvSimReadDouble(board, name.c_str(), &real) == 0) return std::to_string(real);
    char text[1100] = {};
    if (korvSimReadText(board, name.c_str(), text, sizeof text) == 0) return text;
    return "";
}

class RefusedValues : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override { korvSimResetAll(); }

    int32_t idOf(AppletInstance& fg, const std::string& name) {
        return fg.api.getParameterIdByName(fg.cell(), name.c_str());
    }

    // Loads `path` and answers the code and the writes of the load.
    static int loadLogged(AppletInstance& fg, const std::string& path, Writes& writes) {
        korvSimClearWriteLog(fg.boardHandle());
        const int code = fg.load(path);
        writes = korv::testing::loggedWrites(fg.boardHandle());
        return code;
    }

    // The load into `refusing` writes no register more often than the load into `taking`, so it makes
    // no command that load does not make, and every register the latter wrote holds the same on both
    // boards.
    static void expectNothingBeyond(AppletInstance& refusing, const Writes& refused, AppletInstance& taking,
                                    const Writes& taken) {
        EXPECT_LE(refused.size(), taken.size());
        EXPECT_EQ(writtenMoreOften(refused, taken), "");
        for (const Write& write : taken) {
            EXPECT_EQ(scalarValue(refusing.boardHandle(), write.name),
                      scalarValue(taking.boardHandle(), write.name))
                << write.name;
        }
    }

    korv::testing::ScratchFolder scratch{"refused"};
};

TEST_P(RefusedValues, ValuesNoStateTakesChangeNothingElse) {
    AppletInstance taking(GetParam());
    AppletInstance refusing(GetParam());
    ASSERT_TRUE(taking.started() && refusing.started());
    ASSERT_EQ(taking.save("probe.tcf"), 0);
    const std::string probe = korv::testing::readText("probe.tcf");
    // The trigger input's polarity has its own key in the line-scan applets.
    const std::string polarity = probe.find("\nFG_IMGTRIGGERINPOLARITY=") != std::string::npos
                                     ? "FG_IMGTRIGGERINPOLARITY"
                                     : "FG_TRIGGERIN_POLARITY";
    std::vector<IntSet> state = {{polarity.c_str(), 1}};
    // An external trigger, running.
    if (idOf(taking, "FG_AREATRIGGERMODE") > 0) {
        state.push_back({"FG_AREATRIGGERMODE", 2});
        state.push_back({"FG_TRIGGERSTATE", 0});
    }
    for (AppletInstance* fg : {&taking, &refusing}) {
        for (const IntSet& set : state) ASSERT_EQ(fg->setInt(idOf(*fg, set.name), set.value), 0) << set.name;
    }
    ASSERT_EQ(taking.save("kept.tcf"), 0);
    const std::string kept = korv::testing::readText("kept.tcf");
    const int32_t width = taking.getInt(idOf(taking, "FG_WIDTH"));
    std::string edited =
        korv::testing::replaced(kept, "\nFG_WIDTH=" + std::to_string(width) + ";", "\nFG_WIDTH=1001;");
    edited = korv::testing::replaced(edited, "\n" + polarity + "=1;", "\n" + polarity + "=7;");
    ASSERT_NE(edited.find("\nFG_WIDTH=1001;"), std::string::npos);
    ASSERT_NE(edited.find("\n" + polarity + "=7;"), std::string::npos);
    korv::testing::writeText("edited.tcf", edited);

    Writes taken;
    Writes refused;
    ASSERT_EQ(loadLogged(taking, "kept.tcf", taken), 0);
    ASSERT_EQ(loadLogged(refusing, "edited.tcf", refused), 0);
    expectNothingBeyond(refusing, refused, taking, taken);
    // The answers are the file's values, the others those of the twin.
    EXPECT_EQ(refusing.getInt(idOf(refusing, "FG_WIDTH")), 1001);
    EXPECT_EQ(refusing.getInt(idOf(refusing, polarity)), 7);
    for (const IntSet& set : state) {
        if (set.name != polarity) {
            EXPECT_EQ(refusing.getInt(idOf(refusing, set.name)), set.value) << set.name;
        }
    }
}

TEST_P(RefusedValues, ACustomTableWhoseFileHasGoneIsKept) {
    AppletInstance taking(GetParam());
    AppletInstance refusing(GetParam());
    ASSERT_TRUE(taking.started() && refusing.started());
    // A custom table that the file's processing values would not give.
    for (AppletInstance* fg : {&taking, &refusing}) {
        ASSERT_EQ(fg->setDouble(idOf(*fg, "FG_PROCESSING_GAIN"), 2.0), 0);
        ASSERT_EQ(fg->setText(idOf(*fg, "FG_LUT_SAVE_FILE"), "custom.lut"), 0);
        ASSERT_EQ(fg->setDouble(idOf(*fg, "FG_PROCESSING_GAIN"), 1.0), 0);
        ASSERT_EQ(fg->setText(idOf(*fg, "FG_LUT_CUSTOM_FILE"), "custom.lut"), 0);
        ASSERT_EQ(fg->setInt(idOf(*fg, "FG_LUT_TYPE"), 0), 0);
    }
    ASSERT_EQ(taking.save("custom.tcf"), 0);
    Writes taken;
    Writes refused;
    ASSERT_EQ(loadLogged(taking, "custom.tcf", taken), 0);
    ASSERT_EQ(std::remove("custom.lut"), 0);
    ASSERT_EQ(loadLogged(refusing, "custom.tcf", refused), 0);
    expectNothingBeyond(refusing, refused, taking, taken);
    for (const Write& write : refused) EXPECT_FALSE(endsWith(write.name, "_LUTcontent")) << write.name;
    // The table in the design is the custom one the twin loaded again.
    for (const Write& write : taken) {
        if (!endsWith(write.name, "_LUTcontent")) continue;
        for (uint32_t index : {0u, 1000u, 4095u}) {
            uint64_t kept = 0;
            uint64_t loaded = 1;
            ASSERT_EQ(korvSimReadElement(refusing.boardHandle(), write.name.c_str(), index, &kept), 0);
            ASSERT_EQ(korvSimReadElement(taking.boardHandle(), write.name.c_str(), index, &loaded), 0);
            EXPECT_EQ(kept, loaded) << write.name << "[" << index << "]";
        }
    }
    EXPECT_EQ(refusing.getInt(idOf(refusing, "FG_LUT_TYPE")), 0);
}

KORV_INSTANTIATE_FOR_APPLETS(RefusedValues);

}  // namespace
