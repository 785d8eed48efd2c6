// Board and camera status of mosaikframe: plain register values, board detection, fill level,
// camera status words and the power-over-CoaXPress port values.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EngineCalls.h"
#include "FakeEngineHost.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/mosaikframe/Tables.h"

namespace {

using namespace korv::engine;
using namespace korv::sdk;
using korv::engine::testing::FakeEngineHost;
using namespace korv::engine::testing;

// When bit 0 of this register is set, the fill level reads 100 whatever the banks hold.
constexpr const char* kOverflow = "Device1_Process0_Overflow_OverflowOccurred";
// These are the four bank fill-level registers; FG_FILLLEVEL reports the largest of them.
constexpr const char* kBanks[] = {
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_1_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel",
};
// SetUp maps the port 0 registers to ids 900, 901 and 902, so the tests set their values by id.
constexpr const char* kCurrent = "Device1_Process0_BoardStatus_PoCXPCurrentPort_0";
constexpr const char* kVoltage = "Device1_Process0_BoardStatus_PoCXPVoltagePort_0";
constexpr const char* kState = "Device1_Process0_BoardStatus_PoCXPStatePort_0";

class BoardStatus : public ::testing::Test {
protected:
    void SetUp() override {
        host.defineRegisters(korv::mosaikframe::form().profile.registers);
        host.idsByName[kCurrent] = 900;
        host.idsByName[kVoltage] = 901;
        host.idsByName[kState] = 902;
        engine.resolveDesignParameterIds();
        engine.buildCatalogues();
    }
    // The type defaults to kTypeInt32. The FPGA DNA read passes kTypeUInt64 for its 64-bit value.
    int get(int32_t id, void* value, int32_t type = kTypeInt32) { return getCode(engine, id, value, type); }
    int32_t reg(const char* path) { return host.idOf(path); }
    // Writes the overflow register, then the banks in order from kBanks[0]. Banks beyond the given
    // levels keep their earlier values.
    void setBanks(int64_t overflow, std::initializer_list<int64_t> levels) {
        host.integers[reg(kOverflow)] = overflow;
        size_t bank = 0;
        for (const int64_t level : levels) host.integers[reg(kBanks[bank++])] = level;
    }

    FakeEngineHost host;
    ParameterEngine engine{korv::mosaikframe::form().profile, host};
};

TEST_F(BoardStatus, PlainRegisterValues) {
    host.reals[reg("Device1_Process0_BoardStatus_FpgaTemperature")] = 48.5;
    host.reals[reg("Device1_Process0_BoardStatus_PcieCurrentLinkSpeed")] = 4.0;
    host.integers[reg("Device1_Process0_BoardStatus_PcieCurrentLinkWidth")] = 8;
    host.integers[reg("Device1_Process0_BoardStatus_FpgaDNA")] = 0x0123456789abcdefll;
    host.integers[reg(kOverflow)] = 1;
    double real = 0.0;
    ASSERT_EQ(get(FG_SYSTEMMONITOR_FPGA_TEMPERATURE, &real), 0);
    EXPECT_EQ(real, 48.5);
    ASSERT_EQ(get(FG_SYSTEMMONITOR_CURRENT_LINK_SPEED, &real), 0);
    EXPECT_EQ(real, 4.0);
    int32_t word = 0;
    ASSERT_EQ(get(FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH, &word), 0);
    EXPECT_EQ(word, 8);
    ASSERT_EQ(get(FG_OVERFLOW, &word), 0);
    EXPECT_EQ(word, 1);
    uint64_t dna = 0;
    ASSERT_EQ(get(FG_SYSTEMMONITOR_FPGA_DNA, &dna, kTypeUInt64), 0);
    EXPECT_EQ(dna, 0x0123456789abcdefull);
    // A failed read passes the runtime's own code.
    host.failures[reg("Device1_Process0_BoardStatus_FpgaVccAux")] = 3;
    EXPECT_EQ(get(FG_SYSTEMMONITOR_FPGA_VCC_AUX, &real), 3);
    // A null output pointer is refused with kErrNotExisting.
    EXPECT_EQ(get(FG_SYSTEMMONITOR_FPGA_VCC_INT, nullptr), kErrNotExisting);
}

// Register 0 reads as detected (1) and register 1 as not detected (0). Any other value is refused
// with kErrNotAvailable, and the output, preset to 55, is still set to 0.
TEST_F(BoardStatus, BoardDetectionIsActiveLow) {
    struct Case {
        const char* name;
        int64_t registerValue;
        int expected;
        int32_t answer;
    };
    const Case cases[] = {
        {"register 0", 0, 0, 1},
        {"register 1", 1, 0, 0},
        {"register 2", 2, kErrNotAvailable, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.integers[reg("Device1_Process0_BoardStatus_AlternativeBoardDetection")] = c.registerValue;
        int32_t answer = 55;
        EXPECT_EQ(get(FG_ALTERNATIVE_BOARD_DETECTION, &answer), c.expected);
        EXPECT_EQ(answer, c.answer);
    }
}

TEST_F(BoardStatus, FillLevelAndCameraStatus) {
    struct Case {
        const char* name;
        int64_t overflow;
        std::initializer_list<int64_t> banks;
        uint32_t fillLevel;
        int32_t extended;
    };
    // The fill level is the largest bank, or 100 on overflow. The extended status keeps bit 0 set
    // and adds 64 per quarter of fill: 1 below 25, 65 from 25, 129 from 50 and 193 from 75.
    // Overflow adds 32 to the top class, giving 225. FG_CAMSTATUS stays 1 throughout.
    const Case cases[] = {
        {"overflow", 1, {90, 90, 90, 90}, 100, 225},
        {"fullest bank counts", 0, {30, 80, 10, 0}, 80, 193},
        {"24 percent", 0, {24, 0, 0, 0}, 24, 1},
        {"25 percent", 0, {0, 25, 0, 0}, 25, 65},
        {"49 percent", 0, {0, 0, 49, 0}, 49, 65},
        {"50 percent", 0, {0, 0, 0, 50}, 50, 129},
        {"74 percent", 0, {74, 0, 0, 0}, 74, 129},
        {"75 percent", 0, {75, 0, 0, 0}, 75, 193},
        // Only bit 0 of the overflow register is the flag; other bits never reach the fill class.
        {"overflow register with a stray bit", 2, {10, 0, 0, 0}, 10, 1},
        {"banks compared unsigned", 0, {5, 0xffffffffll, 0, 0}, 0xffffffffu, 193},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBanks(c.overflow, c.banks);
        uint32_t fill = 0;
        ASSERT_EQ(get(FG_FILLLEVEL, &fill), 0);
        EXPECT_EQ(fill, c.fillLevel);
        int32_t extended = 0;
        ASSERT_EQ(get(FG_CAMSTATUS_EXTENDED, &extended), 0);
        EXPECT_EQ(extended, c.extended);
        int32_t status = 0;
        ASSERT_EQ(get(FG_CAMSTATUS, &status), 0);
        EXPECT_EQ(status, 1);
    }
}

// Banks are read in order, and the failure at bank 2 stops the scan. The fill level written is 60,
// the largest of banks 0 and 1, and the runtime's code -44 is returned. FG_CAMSTATUS fails with
// the same code, and the extended status fails with the overflow register's code.
TEST_F(BoardStatus, FailedBankReadKeepsTheBanksReadBefore) {
    setBanks(0, {30, 60, 90, 0});
    host.failures[reg(kBanks[2])] = -44;
    uint32_t fill = 0;
    EXPECT_EQ(get(FG_FILLLEVEL, &fill), -44);
    EXPECT_EQ(fill, 60u);
    int32_t status = 0;
    EXPECT_EQ(get(FG_CAMSTATUS, &status), -44);
    host.failures[reg(kOverflow)] = -45;
    EXPECT_EQ(get(FG_CAMSTATUS_EXTENDED, &status), -45);
}

// The current register's 1500 is reported as 1.5, divided by 1000. Voltage and state pass through
// unchanged.
TEST_F(BoardStatus, PowerOverCoaXPressSingleForm) {
    host.reals[900] = 1500.0;
    host.reals[901] = 24.0;
    host.integers[902] = 3;
    IndexedDoubleValue current{.value = -1.0, .index = 0};
    ASSERT_EQ(get(FG_SYSTEMMONITOR_CHANNEL_CURRENT, &current), 0);
    EXPECT_EQ(current.value, 1.5);
    IndexedDoubleValue voltage{.value = -1.0, .index = 0};
    ASSERT_EQ(get(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &voltage), 0);
    EXPECT_EQ(voltage.value, 24.0);
    IndexedValue state{.value = 0, .index = 0};
    ASSERT_EQ(get(FG_SYSTEMMONITOR_CHANNEL_STATE, &state), 0);
    EXPECT_EQ(state.value, 3u);

    host.reads.clear();
    // Only index 0 exists. Indexes 1 and 0xffffffff are refused before any register read, as the
    // empty reads list shows.
    current.index = 1;
    EXPECT_EQ(get(FG_SYSTEMMONITOR_CHANNEL_CURRENT, &current), kErrNotExisting);
    state.index = 0xffffffffu;
    EXPECT_EQ(get(FG_SYSTEMMONITOR_CHANNEL_STATE, &state), kErrNotExisting);
    EXPECT_TRUE(host.reads.empty());

    // Unlike a failed plain value, which passes the runtime's code, a failed port voltage read
    // becomes kErrNotAvailable.
    host.failures[901] = -1;
    EXPECT_EQ(get(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &voltage), kErrNotAvailable);
}

TEST_F(BoardStatus, PowerOverCoaXPressArrayForm) {
    // 250 in the current register reads as 0.25.
    host.reals[900] = 250.0;
    host.integers[902] = 1;
    double reals[2] = {-1.0, -1.0};
    int32_t words[2] = {-1, -1};
    // Each case gives a value, an element type code, a first index, a count, the data and the
    // expected result. A slice must stay within port 0, match the value's element type and point
    // at data.
    const SliceRead reads[] = {
        {"current of port 0", FG_SYSTEMMONITOR_CHANNEL_CURRENT, 5, 0, 1, reals, 0},
        {"state of port 0", FG_SYSTEMMONITOR_CHANNEL_STATE, 2, 0, 1, words, 0},
        {"empty slice", FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, 5, 0, 0, reals + 1, 0},
        {"two ports", FG_SYSTEMMONITOR_CHANNEL_CURRENT, 5, 0, 2, reals, kErrNotExisting},
        {"first index 1", FG_SYSTEMMONITOR_CHANNEL_STATE, 2, 1, 0, words, kErrNotExisting},
        {"integers for a real value", FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, 2, 0, 1, reals + 1, kErrNotExisting},
        {"doubles for the state", FG_SYSTEMMONITOR_CHANNEL_STATE, 5, 0, 1, words + 1, kErrNotExisting},
        {"null data", FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, 5, 0, 1, nullptr, kErrNotExisting},
    };
    expectSliceReads(engine, reads);
    // reals[1] and words[1] still hold -1, so the empty slice and every refused case wrote
    // nothing.
    EXPECT_EQ(reals[0], 0.25);
    EXPECT_EQ(reals[1], -1.0);
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], -1);
}

}  // namespace
