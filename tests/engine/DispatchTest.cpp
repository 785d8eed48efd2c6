// GET and SET dispatch of mosaikframe on a scripted runtime: routing, codes, log lines, text
// hand-out, and the plain parameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "FakeEngineHost.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "generated/mosaikframe/Tables.h"

namespace {

using namespace korv::engine;
using namespace korv::sdk;
using korv::engine::testing::FakeEngineHost;
namespace mf = korv::mosaikframe;

// Loads mosaikframe's register list into the host, resolves ids and builds catalogues. Log lines
// from setup are then cleared, so each test sees only the lines it causes.
class MosaikDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        host.defineRegisters(mf::form().profile.registers);
        engine.resolveDesignParameterIds();
        engine.buildCatalogues();
        host.logLines.clear();
    }
    // Turns the int thrown by the engine into a return value; 0 means nothing was thrown. Port and
    // type default to 0 and kTypeInt32.
    int set(int32_t id, int32_t value, uint32_t dma = 0, int32_t type = kTypeInt32) {
        try {
            engine.setSdkParameter(id, &value, dma, type);
        } catch (int code) {
            return code;
        }
        return 0;
    }
    int get(int32_t id, void* value, uint32_t dma = 0, int32_t type = kTypeInt32) {
        try {
            engine.getSdkParameter(id, value, dma, type);
        } catch (int code) {
            return code;
        }
        return 0;
    }
    // Starts at -1, so a getter that writes nothing shows up as -1, not as a plausible 0.
    int32_t getInt(int32_t id) {
        int32_t v = -1;
        EXPECT_EQ(get(id, &v), 0);
        return v;
    }
    // The runtime id the host assigned to a register path, for checking the writes made to it.
    int32_t reg(const char* path) { return host.idOf(path); }

    FakeEngineHost host;
    // Declared after host, so host is constructed before the engine that is given it.
    ParameterEngine engine{mf::form().profile, host};
};

// Reading the process count works even on unknown port 5. Setting it checks the port first: port 5
// gives kErrNotExisting with no line, and port 0 gives kErrReadOnly with a line. An unknown id on
// port 0 logs a line naming the direction.
TEST_F(MosaikDispatch, RefusalsGiveTheirCodeAndLine) {
    struct Case {
        const char* name;
        bool isSet;
        int32_t id;
        uint32_t dma;
        int expectedCode;
        const char* expectedLine;  // empty: no line
    };
    const Case cases[] = {
        {"processes read before the port check", false, FG_NR_OF_PROCESSES, 5, 0, ""},
        {"processes are read-only", true, FG_NR_OF_PROCESSES, 0, kErrReadOnly,
         "trying to set read-only SDK parameter 'FG_NR_OF_PROCESSES' on process 0!"},
        {"unknown port on set", true, FG_NR_OF_PROCESSES, 5, kErrNotExisting, ""},
        {"unknown port on get, unknown id", false, 13020, 1, kErrNotExisting, ""},
        {"description is read-only", true, FG_PARAM_DESCR, 0, kErrReadOnly,
         "trying to set read-only SDK parameter 'FG_PARAM_DESCR' on process 0!"},
        {"id 0 on set", true, 0, 0, kErrNotExisting, "trying to set unknown SDK parameter '0' on process 0!"},
        {"id 1000000 on set", true, 1000000, 0, kErrNotExisting,
         "trying to set unknown SDK parameter '1000000' on process 0!"},
        {"unknown id on get", false, 13020, 0, kErrNotExisting,
         "trying to get unknown SDK parameter '13020' on process 0!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.logLines.clear();
        int32_t value = 0;
        EXPECT_EQ(c.isSet ? set(c.id, value, c.dma) : get(c.id, &value, c.dma), c.expectedCode);
        // An empty expected line means the refusal must log nothing at all.
        if (std::strlen(c.expectedLine) == 0) {
            EXPECT_TRUE(host.logLines.empty());
        } else {
            ASSERT_EQ(host.logLines.size(), 1u);
            EXPECT_EQ(host.logLines[0], c.expectedLine);
        }
    }
    // The refusals above leave the process count readable as 1.
    EXPECT_EQ(getInt(FG_NR_OF_PROCESSES), 1);
}

TEST_F(MosaikDispatch, EveryIdIsRouted) {
    // Every id of the table reaches its handler for GET and, when settable, for SET, whatever that
    // handler answers on a scripted runtime: the dispatcher's line for an unknown id is never written.
    std::vector<char> buffer(1 << 20, 0);
    // Record rows get an indexed-value type over a zeroed buffer, which means element 0. Other
    // rows get the name FG_WIDTH in the buffer, so a getter that reads a parameter name from its
    // value finds one. Answers and thrown codes are ignored; only routing is checked.
    for (const ParamRow& row : mf::form().profile.params) {
        const int32_t type = row.kind == ValueKind::Record ? kTypeIndexedValue : kTypeInt32;
        std::fill(buffer.begin(), buffer.end(), 0);
        std::strcpy(buffer.data(), row.kind == ValueKind::Record ? "" : "FG_WIDTH");
        get(row.id, buffer.data(), 0, type);
        // Read-only rows are not set, because their refusal comes from the dispatcher, not from a
        // handler.
        if (row.access == Access::ReadOnly) continue;
        std::fill(buffer.begin(), buffer.end(), 0);
        try {
            engine.setSdkParameter(row.id, buffer.data(), 0, type);
        } catch (int) {
        }
    }
    for (const std::string& line : host.logLines)
        EXPECT_EQ(line.find("unknown SDK parameter"), std::string::npos);
    // Checks that the unknown-id line is really produced, so that its absence above means every id
    // was routed.
    EXPECT_EQ(set(12345, 0), kErrNotExisting);
    EXPECT_EQ(host.logLines.back(), "trying to set unknown SDK parameter '12345' on process 0!");
    EXPECT_EQ(get(12345, buffer.data()), kErrNotExisting);
    ASSERT_FALSE(host.logLines.empty());
    EXPECT_EQ(host.logLines.back(), "trying to get unknown SDK parameter '12345' on process 0!");
}

// The buffer carries a parameter name in and receives its description in place.
TEST_F(MosaikDispatch, ParameterDescription) {
    char buffer[512] = "FG_WIDTH";
    EXPECT_EQ(get(FG_PARAM_DESCR, buffer), 0);
    EXPECT_STREQ(
        buffer,
        "Image width of the acquisition ROI. If VantagePoint is set to TopRight or BottomRight the With + "
        "XOffset must be smaller than the SensorWidth.");
    // Texts shared with the other applets, and the white balance's own.
    const std::pair<const char*, const char*> shared[] = {
        {"FG_APPLET_ID", "Returns the applet id."},
        {"FG_SYSTEMMONITOR_FPGA_DNA", "Returns the FPGA DNA."},
        {"FG_CAMERASIMULATOR_ACTIVE", "Active parts for frequency generation."},
        {"FG_LUT_VALUE_RED", "Field with red LUT Values."},
        {"FG_TRIGGEROUT_STATS_PULSECOUNT", "Pulse count."},
        {"FG_SCALINGFACTOR_GREEN", "Green gain of the Bayer white balancing."},
    };
    for (const auto& [name, text] : shared) {
        std::strcpy(buffer, name);
        EXPECT_EQ(get(FG_PARAM_DESCR, buffer), 0);
        EXPECT_STREQ(buffer, text) << name;
    }
    // Lower case, the description parameter itself and a direct-access name all answer "-".
    for (const char* name : {"fg_width", "FG_PARAM_DESCR", "DRA_X"}) {
        std::strcpy(buffer, name);
        EXPECT_EQ(get(FG_PARAM_DESCR, buffer), 0);
        EXPECT_STREQ(buffer, "-") << name;
    }
    // With kTypeHandOutText, the buffer receives a pointer to the text instead of the text;
    // FG_NR_OF_DMAS has an empty description.
    std::strcpy(buffer, "FG_NR_OF_DMAS");
    EXPECT_EQ(get(FG_PARAM_DESCR, buffer, 0, kTypeHandOutText), 0);
    char* handed = nullptr;
    std::memcpy(&handed, buffer, sizeof handed);
    ASSERT_NE(handed, nullptr);
    EXPECT_STREQ(handed, "");
}

// Two hand-outs of the same text give different pointers, so each call returns its own copy.
TEST_F(MosaikDispatch, TextAnswersAreHandedOutAsCopies) {
    host.texts[reg("Device1_Process0_AppletProperties_AppletUid")] = "uid-1234";
    char* first = nullptr;
    char* second = nullptr;
    EXPECT_EQ(get(FG_APPLET_ID, &first, 0, kTypeHandOutText), 0);
    EXPECT_EQ(get(FG_APPLET_ID, &second, 0, kTypeHandOutText), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_STREQ(first, "uid-1234");

    char hap[64] = {};
    EXPECT_EQ(get(FG_HAP_FILE, hap), 0);
    EXPECT_STREQ(hap, "mosaikframe.hap");

    // A numeric parameter asked for with the hand-out type still writes its value. The low 32 bits
    // hold width 1024.
    int64_t width = -1;
    EXPECT_EQ(get(FG_WIDTH, &width, 0, kTypeHandOutText), 0);
    EXPECT_EQ(static_cast<int32_t>(width & 0xffffffff), 1024);  // the value, not a pointer
}

// The host answer is keyed by the SDK id itself, so the id reaches the runtime unchanged. A
// runtime failure code such as -9 comes back as the call's code.
TEST_F(MosaikDispatch, ForwardedIdsReachTheRuntimeUnchanged) {
    host.integers[FG_NR_OF_DMAS] = 1;
    int32_t v = 0;
    EXPECT_EQ(get(FG_NR_OF_DMAS, &v), 0);
    EXPECT_EQ(v, 1);
    char* notAText = nullptr;
    EXPECT_EQ(get(FG_NR_OF_DMAS, &notAText, 0, kTypeHandOutText), 0);
    EXPECT_EQ(host.readTypes.back(), kTypeHandOutText);  // the runtime's type, passed on unchanged
    host.failures[FG_TRANSFER_LEN] = -9;
    EXPECT_EQ(get(FG_TRANSFER_LEN, &v), -9);
    EXPECT_EQ(set(FG_NR_OF_DMAS, 2), kErrReadOnly);
}

// Accepted range is 2 to 2147483646. resetShadows restores the start value 1000000 before each
// case. A refused value neither changes the shadow nor writes anything.
TEST_F(MosaikDispatch, Timeout) {
    struct Case {
        const char* name;
        int32_t value;
        int expectedCode;
    };
    const Case cases[] = {
        {"lowest", 2, 0},
        {"highest", 2147483646, 0},
        {"one", 1, kErrOutOfRange},
        {"int max", 2147483647, kErrOutOfRange},
        {"negative", -5, kErrOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.resetShadows();
        host.writes.clear();
        EXPECT_EQ(set(FG_TIMEOUT, c.value), c.expectedCode);
        EXPECT_EQ(getInt(FG_TIMEOUT), c.expectedCode == 0 ? c.value : 1000000);
        EXPECT_EQ(host.writes.size(), c.expectedCode == 0 ? 1u : 0u);
    }
    // A runtime write failure returns its code (-3) and rolls the shadow back to 1000000.
    host.failures[FG_TIMEOUT] = -3;
    EXPECT_EQ(set(FG_TIMEOUT, 500), -3);
    EXPECT_EQ(getInt(FG_TIMEOUT), 1000000);
}

// The position must stay below the period, and the period must leave room for the current
// position. Trace: period 10 is accepted, then position 5; periods 3 and 5 are then refused
// because 5 is not below them. Position 2 then lets period 3 through.
TEST_F(MosaikDispatch, ImageSelectorKeepsThePositionBelowThePeriod) {
    const int32_t periodReg = reg("Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor");
    const int32_t phaseReg = reg("Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number");
    struct Step {
        int32_t id;
        int32_t value;
        int expectedCode;
    };
    // Periods 0 and 257 are refused whatever the position.
    const Step steps[] = {
        {FG_IMG_SELECT, 1, kErrOutOfRange},
        {FG_IMG_SELECT_PERIOD, 0, kErrOutOfRange},
        {FG_IMG_SELECT_PERIOD, 257, kErrOutOfRange},
        {FG_IMG_SELECT, -1, kErrOutOfRange},
        {FG_IMG_SELECT_PERIOD, 10, 0},
        {FG_IMG_SELECT, 5, 0},
        {FG_IMG_SELECT_PERIOD, 3, kErrOutOfRange},
        {FG_IMG_SELECT_PERIOD, 5, kErrOutOfRange},
        {FG_IMG_SELECT, 2, 0},
        {FG_IMG_SELECT_PERIOD, 3, 0},
    };
    for (const Step& s : steps) EXPECT_EQ(set(s.id, s.value), s.expectedCode) << s.id << "=" << s.value;
    EXPECT_EQ(getInt(FG_IMG_SELECT_PERIOD), 3);
    EXPECT_EQ(getInt(FG_IMG_SELECT), 2);
    // Refused steps write nothing, so each register records only the accepted values.
    EXPECT_EQ(host.writtenIntegers(periodReg), (std::vector<uint64_t>{10, 3}));
    EXPECT_EQ(host.writtenIntegers(phaseReg), (std::vector<uint64_t>{5, 2}));
}

TEST_F(MosaikDispatch, CxpTriggerPacketMode) {
    const int32_t r = reg("Device1_Process0_Camera_Camera_TxTriggerPacketMode");
    // Only 2 is refused here; the accepted 1 reaches its register once.
    EXPECT_EQ(set(FG_CXP_TRIGGER_PACKET_MODE, 2), kErrOutOfRange);
    EXPECT_EQ(set(FG_CXP_TRIGGER_PACKET_MODE, 1), 0);
    EXPECT_EQ(host.writtenIntegers(r), (std::vector<uint64_t>{1}));
    EXPECT_EQ(getInt(FG_CXP_TRIGGER_PACKET_MODE), 1);
}

TEST_F(MosaikDispatch, ConstantsAndNullPointers) {
    EXPECT_EQ(getInt(FG_APPLET_VERSION), 2);
    EXPECT_EQ(getInt(FG_APPLET_REVISION), 1);
    EXPECT_EQ(getInt(FG_PIXELDEPTH), 14);
    // A null value pointer comes back as kErrNotExisting through the dispatcher, while callGetter
    // throws directly.
    EXPECT_EQ(get(FG_APPLET_VERSION, nullptr), kErrNotExisting);
    EXPECT_THROW(engine.callGetter(FG_HAP_FILE, nullptr), int);
}

}  // namespace
