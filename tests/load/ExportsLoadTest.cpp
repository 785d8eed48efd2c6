// mosaikframe's configuration files through the exports on the simulated board: a save-load-save
// round trip between two instances, the refusals of a load, a save whose getter fails, and the
// defaults applied at start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "generated/common/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "sim/tracehub/TracehubControl.h"
#include "tests/endtoend/EndToEnd.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace korv::endtoend;
using namespace korv::engine;
using namespace korv::sdk;

constexpr const char* kWidthRegister = "Device1_Process0_Buffer_0_XLength";
constexpr const char* kDelayRegister =
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width";

class ConfigFile : public ::testing::Test {
protected:
    void SetUp() override { korvSimResetAll(); }
    void TearDown() override {
        for (const std::string& path : created) std::remove(path.c_str());
        EXPECT_EQ(korvSimOpenHandleCount(), 0);
    }
    std::string file(const std::string& name) {
        created.push_back(name);
        return name;
    }
    // The number of the first line of `text` that starts with `start`, counted from 1 as the log does.
    static std::string lineOf(const std::string& text, const std::string& start) {
        const size_t at = text.find("\n" + start);
        return std::to_string(1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(at) + 1, '\n'));
    }
    // The lines the applets logged since the last tracehubClearLog.
    static std::vector<std::string> loggedLines() {
        std::vector<std::string> logged;
        for (std::size_t i = 0; i < tracehubLogCount(); ++i) {
            TracehubLogRecord record{};
            if (tracehubLogRecord(i, &record) == 0) logged.emplace_back(record.text);
        }
        return logged;
    }

    // Values away from the defaults, across the handler families.
    // The camera simulator runs in line-rate mode (1) or frame-rate mode (2), each with its own rate.
    void configure(Instance& fg, int32_t simulatorMode = 1) {
        EXPECT_EQ(fg.setInt(FG_TIMEOUT, 5000), 0);
        EXPECT_EQ(fg.setInt(FG_PIXELFORMAT, 803), 0);  // BayerRG12
        EXPECT_EQ(fg.setInt(FG_WIDTH, 512), 0);
        EXPECT_EQ(fg.setInt(FG_HEIGHT, 256), 0);
        EXPECT_EQ(fg.setInt(FG_XOFFSET, 64), 0);
        EXPECT_EQ(fg.setInt(FG_CAMERASIMULATOR_ENABLE, 1), 0);
        EXPECT_EQ(fg.setInt(FG_CAMERASIMULATOR_WIDTH, 512), 0);
        EXPECT_EQ(fg.setInt(FG_CAMERASIMULATOR_HEIGHT, 300), 0);
        EXPECT_EQ(fg.setInt(FG_CAMERASIMULATOR_SELECT_MODE, simulatorMode), 0);
        const int32_t rateId =
            simulatorMode == 1 ? FG_CAMERASIMULATOR_LINERATE : FG_CAMERASIMULATOR_FRAMERATE;
        EXPECT_EQ(fg.setDouble(rateId, simulatorMode == 1 ? 50000.0 : 20.0), 0);
        EXPECT_EQ(fg.setDouble(FG_PROCESSING_GAIN, 1.5), 0);
        EXPECT_EQ(fg.setDouble(FG_SCALINGFACTOR_RED, 1.25), 0);
        EXPECT_EQ(fg.setInt(FG_AREATRIGGERMODE, 2), 0);  // ATM_EXTERNAL
        EXPECT_EQ(fg.setDouble(FG_TRIGGER_FRAMESPERSECOND, 25.5), 0);
        EXPECT_EQ(fg.setDouble(FG_TRIGGER_PULSEFORMGEN0_DELAY, 12.5), 0);
        EXPECT_EQ(fg.setInt(FG_TRIGGEROUT_SELECT_GPO_2, 60), 0);
        EXPECT_EQ(fg.setText(FG_DEBUGFILE, "inject.raw"), 0);
    }

    // The text of a file saved by an instance that `configure` set up.
    std::string configuredFile() {
        const std::string source = file("endtoend-source.tcf");
        Instance a;
        configure(a);
        EXPECT_EQ(a.save(source), 0);
        return readText(source);
    }

    std::vector<std::string> created;
    korv::testing::ScratchFolder scratch{"endtoend"};
};

TEST_F(ConfigFile, SaveLoadSaveGivesTheSameFile) {
    const std::string first = file("endtoend-first.tcf");
    const std::string second = file("endtoend-second.tcf");
    for (const int32_t simulatorMode : {1, 2}) {
        SCOPED_TRACE(simulatorMode == 1 ? "line rate" : "frame rate");
        korvSimResetAll();
        Instance a;
        configure(a, simulatorMode);
        ASSERT_EQ(a.save(first), 0);

        Instance b;
        korvSimClearWriteLog(b.boardHandle());
        ASSERT_EQ(b.load(first), 0);
        EXPECT_EQ(b.lastError(), 0);
        ASSERT_EQ(b.save(second), 0);
        EXPECT_EQ(readText(second), readText(first));
        // The values reached the second board's design, not only its shadows.
        EXPECT_EQ(b.getInt(FG_WIDTH), 512);
        EXPECT_EQ(b.getInt(FG_AREATRIGGERMODE), 2);
        EXPECT_EQ(b.designValue(kWidthRegister), a.designValue(kWidthRegister));
        EXPECT_EQ(b.designValue(kDelayRegister), a.designValue(kDelayRegister));
        EXPECT_TRUE(b.wrote(kWidthRegister));
    }
}

TEST_F(ConfigFile, LoadRefusals) {
    const std::string edited = file("endtoend-edited.tcf");
    const std::string text = configuredFile();
    ASSERT_NE(text.find("\nFG_WIDTH=512;"), std::string::npos);
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
        int result;
        int lastError;
        int32_t width;  // FG_WIDTH afterwards (the file holds 512, the start value is 1024)
        bool designWidthChanged;
    };
    const Case cases[] = {
        {"missing file", "", kErrFileMissing, kErrConfigRejected, 1024, false},
        {"no active port", withoutLine(text, "AktivePort"), kErrConfigRejected, kErrConfigRejected, 1024,
         false},
        // Phase 1 has stored the shadows before the last key; nothing reached the design.
        {"last key missing", withoutLine(text, "FG_TRIGGER_OUTPUT_EVENT_SELECT"), kErrConfigRejected,
         kErrConfigRejected, 512, false},
        {"written-only key missing", withoutLine(text, "FG_CAMERASIMULATOR_ACTIVE"), 0, 0, 512, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(edited.c_str());
        if (!c.text.empty()) writeText(edited, c.text);
        korvSimResetAll();
        Instance b;
        const uint64_t designWidth = b.designValue(kWidthRegister);
        EXPECT_EQ(b.load(edited), c.result);
        EXPECT_EQ(b.lastError(), c.lastError);
        EXPECT_EQ(b.getInt(FG_WIDTH), c.width);
        EXPECT_EQ(b.designValue(kWidthRegister) != designWidth, c.designWidthChanged);
    }
}

// A load that fails says in the applet's log, at the level it logs by default, which key failed it,
// on which line and why; the host shows that line beside the code.
TEST_F(ConfigFile, FailedLoadNamesItsKey) {
    const std::string edited = file("endtoend-edited.tcf");
    const std::string text = configuredFile();
    const auto lineOf = [&](const std::string& start) { return ConfigFile::lineOf(text, start); };
    struct Case {
        const char* name;
        std::string text;
        std::string logged;
    };
    const Case cases[] = {
        {"port key missing", withoutLine(text, "FG_HEIGHT"),
         "configuration file rejected: FG_HEIGHT missing in [Port A]"},
        // A line that holds the key where the load does not read it is named with the rule it breaks.
        {"blank before \"=\"", replaced(text, "\nFG_HEIGHT=256;", "\nFG_HEIGHT = 256;"),
         "configuration file rejected: FG_HEIGHT missing in [Port A]; line " + lineOf("FG_HEIGHT") +
             " holds \"FG_HEIGHT = 256;\": no blank may stand before \"=\""},
        {"blank before the key", replaced(text, "\nFG_HEIGHT=256;", "\n FG_HEIGHT=256;"),
         "configuration file rejected: FG_HEIGHT missing in [Port A]; line " + lineOf("FG_HEIGHT") +
             " holds \" FG_HEIGHT=256;\": no blank may stand before the key"},
        {"another case", replaced(text, "\nFG_HEIGHT=256;", "\nfg_height=256;"),
         "configuration file rejected: FG_HEIGHT missing in [Port A]; line " + lineOf("FG_HEIGHT") +
             " holds \"fg_height=256;\": a key is read in its case only"},
        {"key before the port section",
         replaced(withoutLine(text, "FG_HEIGHT"), "\n[Port A]", "\nFG_HEIGHT=256;\n[Port A]"),
         "configuration file rejected: FG_HEIGHT missing in [Port A]; line " + lineOf("[Port A]") +
             " holds \"FG_HEIGHT=256;\": a port key is read only after the line [Port A]"},
        {"number that does not read",
         replaced(text, "\nFG_PROCESSING_GAIN=1.5;", "\nFG_PROCESSING_GAIN=1e999;"),
         "configuration file rejected: line " + lineOf("FG_PROCESSING_GAIN") +
             ", FG_PROCESSING_GAIN does not read: FG_PROCESSING_GAIN=1e999;"},
        {"select mode outside its table",
         replaced(text, "\nFG_CAMERASIMULATOR_SELECT_MODE=1;", "\nFG_CAMERASIMULATOR_SELECT_MODE=9;"),
         "configuration file rejected: line " + lineOf("FG_CAMERASIMULATOR_SELECT_MODE") +
             ", FG_CAMERASIMULATOR_SELECT_MODE=9 is not in its table"},
        {"another applet's file", replaced(text, "Typ='mosaikframe'", "Typ='trikromframe'"),
         "configuration file rejected: Typ 'trikromframe' is not 'mosaikframe'"},
        {"no active port", withoutLine(text, "AktivePort"),
         "configuration file rejected: AktivePort missing or does not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.text, text);
        writeText(edited, c.text);
        korvSimResetAll();
        Instance b;
        tracehubClearLog();
        EXPECT_EQ(b.load(edited), kErrConfigRejected);
        const std::vector<std::string> logged = loggedLines();
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(c.logged), std::string::npos) << logged[0];
    }
}

// A value the load refuses is named in the log with its line, why it was refused and what stands in its
// place; the load answers 0.
TEST_F(ConfigFile, RefusedValueNamesItsLineAndWhy) {
    const std::string edited = file("endtoend-refused.tcf");
    const std::string text = configuredFile();
    const auto lineOf = [&](const std::string& key) { return ConfigFile::lineOf(text, key + "="); };
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        std::string logged;
    };
    const Case cases[] = {
        {"above its maximum", "\nFG_WIDTH=512;", "\nFG_WIDTH=100000;",
         "configuration file: line " + lineOf("FG_WIDTH") +
             ", FG_WIDTH=100000 is above its maximum 16384; 1024 stands in its place"},
        {"below its minimum", "\nFG_HEIGHT=256;", "\nFG_HEIGHT=0;",
         "configuration file: line " + lineOf("FG_HEIGHT") +
             ", FG_HEIGHT=0 is below its minimum 4; 1024 stands in its place"},
        {"not a multiple of its step", "\nFG_WIDTH=512;", "\nFG_WIDTH=513;",
         "configuration file: line " + lineOf("FG_WIDTH") +
             ", FG_WIDTH=513 is not a multiple of its step 8; 1024 stands in its place"},
        {"not in its table", "\nFG_PIXELFORMAT=803;", "\nFG_PIXELFORMAT=7;",
         "configuration file: line " + lineOf("FG_PIXELFORMAT") + ", FG_PIXELFORMAT=7 is not in its table;"},
        {"above a double's maximum", "\nFG_PROCESSING_GAIN=1.5;", "\nFG_PROCESSING_GAIN=1e9;",
         "configuration file: line " + lineOf("FG_PROCESSING_GAIN") +
             ", FG_PROCESSING_GAIN=1000000000 is above its maximum "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(edited, replaced(text, c.from, c.to));
        korvSimResetAll();
        Instance b;
        tracehubClearLog();
        EXPECT_EQ(b.load(edited), 0);
        std::string logged;
        for (const std::string& line : loggedLines()) logged += line + "\n";
        EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
    }
}

// Lines the load takes nothing from, of every shape, before the port section and after its keys: the
// load answers as for the saved file.
TEST_F(ConfigFile, LinesOfAnyShapeChangeNoAnswer) {
    const std::string source = file("endtoend-shapes-source.tcf");
    const std::string grown = file("endtoend-shapes-grown.tcf");
    const std::string again = file("endtoend-shapes-again.tcf");
    {
        Instance a;
        configure(a);
        ASSERT_EQ(a.save(source), 0);
    }
    const std::string text = readText(source);
    const std::size_t section = text.find("[Port A]\n");
    ASSERT_NE(section, std::string::npos);
    struct Shape {
        const char* name;
        std::string line;
    };
    const Shape shapes[] = {
        {"empty", "\n"},
        {"empty with CRLF", "\r\n"},
        {"comment", "# written by hand\n"},
        {"unknown key", "FG_NOT_A_PARAMETER=3;\n"},
        {"repeated key", "FG_WIDTH=64;\n"},
    };
    constexpr int kLines = 20000;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        std::string extra;
        for (int i = 0; i < kLines; ++i) extra += shape.line;
        writeText(grown, text.substr(0, section) + extra + text.substr(section) + extra);
        korvSimResetAll();
        Instance b;
        ASSERT_EQ(b.load(grown), 0);
        EXPECT_EQ(b.getInt(FG_WIDTH), 512);
        ASSERT_EQ(b.save(again), 0);
        EXPECT_EQ(readText(again), text);
    }
}

// A save that fails part-way (a getter whose value loading needs fails) reports the failure and
// leaves the file that stood at the path as it was, with nothing left beside it; where no file stood,
// none appears.
TEST_F(ConfigFile, FailedSaveKeepsTheFileThatStood) {
    const std::filesystem::path folder = "endtoend-failed-save";
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string path = (folder / "camera.tcf").string();
    Instance fg;
    ASSERT_EQ(fg.save(path), 0);
    const std::string good = readText(path);
    ASSERT_NE(good.find("FG_TRIGGER_PULSEFORMGEN0_DELAY"), std::string::npos);

    const int32_t delay = fg.writtenRegisterId(kDelayRegister);
    ASSERT_NE(delay, 0);
    ASSERT_EQ(korvSimFailAccess(fg.boardHandle(), delay, KORVSIM_READ, 0, -2111), 0);
    EXPECT_EQ(fg.save(path), kErrFileNotWritable);
    EXPECT_EQ(fg.lastError(), kErrFileNotWritable);
    EXPECT_EQ(fg.save((folder / "fresh.tcf").string()), kErrFileNotWritable);
    EXPECT_EQ(readText(path), good);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{"camera.tcf"});
    std::filesystem::remove_all(folder);
}

TEST_F(ConfigFile, DefaultsAtStartUnlessFlagBitZero) {
    struct Case {
        const char* name;
        int flags;
        bool widthWritten;
    };
    for (const Case& c : {Case{"defaults", 0, true}, Case{"no defaults", kSkipDefaults, false}}) {
        SCOPED_TRACE(c.name);
        korvSimResetAll();
        Instance fg(c.flags);
        EXPECT_EQ(fg.wrote(kWidthRegister), c.widthWritten);
        EXPECT_EQ(fg.getInt(FG_WIDTH), 1024);
        EXPECT_EQ(fg.getInt(FG_PIXELFORMAT), 785);
        EXPECT_EQ(fg.getInt(FG_AREATRIGGERMODE), 1);
        EXPECT_DOUBLE_EQ(fg.getDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH), c.widthWritten ? 4.0 : 0.0);
    }
}

}  // namespace
