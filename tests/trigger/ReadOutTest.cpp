// The design read-out at start: debug modules, output-format inputs, the start values it sets and
// the generator stop, on a scripted design.
#include <cstdint>
#include <cstring>
#include <string>

#include "TriggerFixture.h"
#include "generated/common/areatrigger/AreaDesignReadOut.h"
#include "generated/common/areatrigger/AreaTriggerRegisters.h"
#include "generated/common/designinfo/DesignReadOut.h"

namespace {

using namespace korv::trigger_testing;
using korv::areatrigger::readDesignInfo;
using korv::designinfo::DesignInfo;

// Builds, in SetUp, a scripted design on which the read-out succeeds; each test then swaps single
// design texts or adds failures to steer the read-out down another path.
class ReadOutTest : public TriggerFixture {
protected:
    // Ids given to design names the host does not know yet; each new name takes the next one, so
    // no two names share a text slot.
    int32_t nextId = 5000;

    // Registers the name under a fresh id only when the host has no id for it, then sets or
    // replaces its text, so a second call for the same name only swaps the text; returns the id
    // either way.
    int32_t design(const std::string& name, const std::string& text) {
        int32_t id = host.idOf(name);
        if (id == 0) host.idsByName[name] = id = nextId++;
        host.texts[id] = text;
        return id;
    }

    void debugModule(int index, const std::string& name, const std::string& type, const std::string& path) {
        // Indexes above 9 give the characters after '9' (10 gives ':'), so up to 42 modules still
        // get distinct names, as CountsStayWithinTheSlots needs.
        char digit = static_cast<char>('0' + index);
        design(std::string("Device1_Process0_Debug_Name") + digit, name);
        design(std::string("Device1_Process0_Debug_Type") + digit, type);
        design(std::string("Device1_Process0_Debug_Path") + digit, path);
    }

    void input(int index, const std::string& format, const std::string& flag) {
        char digit = static_cast<char>('0' + index);
        // Each input takes two design entries under the same digit: its format text and its flag
        // text.
        design(std::string("Device1_Process0_OutputFormat_FG_FORMAT_Input") + digit, format);
        design(std::string("Device1_Process0_OutputFormat_FG_FORMAT_InputFlag") + digit, flag);
    }

    // A design under which the read-out succeeds: two debug modules, one used input.
    void SetUp() override {
        TriggerFixture::SetUp();
        // The count "2" matches the two modules set up below.
        design("Device1_Process0_Debug_Entries", "2");
        debugModule(0, "Inject0", "Inject", "Debug_Inject0");
        debugModule(1, "Monitor1", "InjectMonitor", "Debug_Monitor1");
        design("Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", "1");
        // The leading zero is part of the text; CompleteReadOut expects it read as 8.
        design("Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", "08");
        input(0, "FG_COL36", "1");
        // Only an id is registered here, with no text; the read-out is expected to copy this id
        // into the used input's trashEnableId.
        host.idsByName["Device1_Process0_OutputFormat_Convert0_VirtualTrash_EnableTrash_Value"] = 4242;
        // The node is made a float so the read-out can set its floating maximum, which the tests
        // check as 999.9999999999999.
        pixelFrequencyNode.kind = ParameterKind::Float;
        host.nodes[sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY] = &pixelFrequencyNode;
        // Output 0 now reports 51; tests expect that to stay when the read-out stops early and to
        // become 60 when it completes.
        ASSERT_EQ(set(sdk::FG_TRIGGEROUT_SELECT_GPO_0, 1), 0);
        // Drops the select's writes so each test sees only what the read-out writes.
        clearWrites();
    }

    DesignInfo& info() { return engine.state<DesignInfo>(); }

    // The generator stop in its required order: clear mode raised, queue-pulse clear, clear mode
    // lowered again.
    const Writes kGeneratorStopped = {{"TriggerCam0_PulseFormGenerators_Clear_Mode", 1},
                                      {"TriggerCam0_Generators_ClearQueuePulse_Mode", 1},
                                      {"TriggerCam0_PulseFormGenerators_Clear_Mode", 0}};
    ParameterNode pixelFrequencyNode{};
};

TEST_F(ReadOutTest, CompleteReadOut) {
    readDesignInfo(engine);
    EXPECT_EQ(info().debugModuleCount, 2);
    // Type "Inject" reads as kind 0 and "InjectMonitor" as kind 1.
    EXPECT_EQ(info().debugModules[0].kind, 0);
    EXPECT_STREQ(info().debugModules[0].name, "Inject0");
    EXPECT_EQ(info().debugModules[1].kind, 1);
    EXPECT_STREQ(info().debugModules[1].path, "Debug_Monitor1");
    EXPECT_EQ(info().outputFormatInputCount, 1);
    EXPECT_EQ(info().outputFormatMaxBits, 8);
    // FG_COL36 with flag "1" is expected to give format code 7, 12 bits, used, and the
    // trash-enable id registered in SetUp.
    EXPECT_EQ(info().outputFormatInputs[0].formatCode, 7);
    EXPECT_EQ(info().outputFormatInputs[0].bits, 12);
    EXPECT_TRUE(info().outputFormatInputs[0].used);
    EXPECT_EQ(info().outputFormatInputs[0].trashEnableId, 4242);
    EXPECT_EQ(pixelFrequencyNode.data.floating.max, 999.9999999999999);
    EXPECT_EQ(writes(), kGeneratorStopped);
    // A completed read-out replaces the 51 set in SetUp with 60 on output 0 and sets output 2 to
    // 5.
    EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_SELECT_GPO_0), 60);
    EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_SELECT_GPO_2), 5);
}

TEST_F(ReadOutTest, UnusedInputHasNoTrashEnableAndMaxBitsTakesTwoDigits) {
    // Flag "2" marks the input unused, and then no trash-enable id is taken even though the design
    // has one.
    input(0, "FG_RGBX48", "2");
    design("Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", "16");
    readDesignInfo(engine);
    EXPECT_EQ(info().outputFormatInputs[0].formatCode, 412);
    EXPECT_FALSE(info().outputFormatInputs[0].used);
    EXPECT_EQ(info().outputFormatInputs[0].trashEnableId, 0);
    EXPECT_EQ(info().outputFormatMaxBits, 16);
    EXPECT_EQ(writes(), kGeneratorStopped);
}

TEST_F(ReadOutTest, UnknownTextsEndTheReadOutQuietly) {
    struct Case {
        const char* name;
        const char* designName;
        const char* text;
        int32_t debugModuleCount;
        int32_t inputCount;
    };
    const Case cases[] = {
        {.name = "module type",
         .designName = "Device1_Process0_Debug_Type1",
         .text = "Monitor",
         .debugModuleCount = 2,
         .inputCount = 0},
        {.name = "format name",
         .designName = "Device1_Process0_OutputFormat_FG_FORMAT_Input0",
         .text = "FG_GRAY9",
         .debugModuleCount = 2,
         .inputCount = 1},
    };
    for (const Case& c : cases) {
        int32_t id = host.idOf(c.designName);
        std::string saved = host.texts[id];
        host.texts[id] = c.text;
        // State and write log are reset so each case is judged only on its own read-out.
        engine.state<DesignInfo>() = DesignInfo{};
        clearWrites();
        readDesignInfo(engine);
        // The module count is taken before the module types, so an unknown type keeps 2 but stops
        // before the inputs (0); an unknown format comes after the input count, which stays 1.
        EXPECT_EQ(info().debugModuleCount, c.debugModuleCount) << c.name;
        EXPECT_EQ(info().outputFormatInputCount, c.inputCount) << c.name;
        // Stopping early also skips the generator stop and the start values, so output 0 still
        // reports 51.
        EXPECT_TRUE(writes().empty()) << c.name << ": the generator is not touched";
        EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_SELECT_GPO_0), 51) << c.name << ": reported selects stay";
        // Restores the text so the next case starts from the SetUp design.
        host.texts[id] = saved;
    }
}

TEST_F(ReadOutTest, CountsStayWithinTheSlots) {
    // 'Z' - '0' is 42: the count is held to the 16 slots, each with its own design entries.
    design("Device1_Process0_Debug_Entries", "Z");
    // Entries exist for all 42 possible slots, so only the cap, not a missing entry, can limit the
    // count.
    for (int i = 0; i < 42; ++i) debugModule(i, "m", "Inject", "p");
    design("Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", "/");
    readDesignInfo(engine);
    EXPECT_EQ(info().debugModuleCount, 16);
    EXPECT_EQ(info().outputFormatInputCount, 0) << "a character below '0' counts nothing";
    EXPECT_EQ(writes(), kGeneratorStopped);
}

TEST_F(ReadOutTest, UnreadableCountReadsNoEntries) {
    // Reading the entry count fails; no modules are taken, yet the inputs and the generator stop
    // still follow.
    host.failures[host.idOf("Device1_Process0_Debug_Entries")] = -1;
    readDesignInfo(engine);
    EXPECT_EQ(info().debugModuleCount, 0);
    EXPECT_EQ(info().outputFormatInputCount, 1);
    EXPECT_EQ(writes(), kGeneratorStopped);
}

TEST_F(ReadOutTest, LongNamesAreCutToTheSlot) {
    // A 300-character name is cut to 127 characters while a path of exactly 127 is kept whole, so
    // a slot holds at most 127 characters.
    debugModule(0, std::string(300, 'n'), "Inject", std::string(127, 'p'));
    readDesignInfo(engine);
    EXPECT_EQ(std::strlen(info().debugModules[0].name), 127u);
    EXPECT_EQ(std::strlen(info().debugModules[0].path), 127u);
}

// The read-out of the line-scan applets: the same design description and simulator start values,
// without the area trigger's generator stop and output selects.
TEST_F(ReadOutTest, SharedReadOutLeavesTheTriggerAlone) {
    // The designinfo read-out gives the same modules, trash id and simulator maximum, but writes
    // no register and leaves output 0 at 51.
    korv::designinfo::readDesignInfo(engine);
    EXPECT_EQ(info().debugModuleCount, 2);
    EXPECT_EQ(info().outputFormatInputs[0].trashEnableId, 4242);
    EXPECT_EQ(pixelFrequencyNode.data.floating.max, 999.9999999999999);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(getInt(sdk::FG_TRIGGEROUT_SELECT_GPO_0), 51);

    // A format text outside the table ends it before the simulator values.
    engine.state<DesignInfo>() = DesignInfo{};
    // A marker value that shows whether the simulator maximum is set again.
    pixelFrequencyNode.data.floating.max = 1.0;
    input(0, "FG_MONO8", "1");
    korv::designinfo::readDesignInfo(engine);
    EXPECT_EQ(info().debugModuleCount, 2);
    EXPECT_EQ(pixelFrequencyNode.data.floating.max, 1.0);
}

TEST_F(ReadOutTest, EveryRegisterTheBlockUsesIsInTheAppletsList) {
    // Each register key the area-trigger block uses must be known to the engine built from the
    // applet's tables; a failure prints the key as a number.
    for (korv::engine::Reg key : korv::areatrigger::areaTriggerRegisterKeys()) {
        EXPECT_TRUE(engine.hasRegister(key)) << static_cast<int>(key);
    }
}

}  // namespace
