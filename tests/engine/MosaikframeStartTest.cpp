// mosaikframe as a host sees it: started on the simulated board through its exports, with its
// catalogue, resolved registers and dispatchers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "generated/common/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/mosaikframe/Tables.h"
#include "sim/control/SimControl.h"
#include "tests/support/TestedApplets.h"

namespace {

using namespace korv::sdk;
using korv::engine::kErrOutOfRange;
using korv::engine::kErrReadOnly;

class MosaikframeStart : public ::testing::Test {
protected:
    void SetUp() override {
        korvSimResetAll();
        int error = 1;
        instance = api.stdEntry(&boardToken, &error, 0);
        ASSERT_NE(instance, nullptr) << "start failed with " << error;
        EXPECT_EQ(error, 0);
    }
    void TearDown() override {
        if (instance) api.freeGrabber(&instance);
        EXPECT_EQ(korvSimOpenHandleCount(), 0);
    }
    int getInt(int id, int32_t& value) { return api.getParameterWithType(&instance, id, &value, 0, 2); }
    int setInt(int id, int32_t value) { return api.setParameterWithType(&instance, id, &value, 0, 2); }

    const korv::testing::AppletExports& api =
        korv::testing::exportsOf(korv::testing::testedAppletNamed("mosaikframe"));
    void* instance = nullptr;
    int boardToken = 0;
};

TEST_F(MosaikframeStart, ListsItsCatalogue) {
    ASSERT_EQ(api.getNrOfParameter(&instance), 161);
    for (int index = 0; index < 161; ++index) {
        const korv::engine::ParamRow& row = korv::mosaikframe::paramRows[index];
        ASSERT_NE(api.getParameterName(&instance, index), nullptr);
        EXPECT_STREQ(api.getParameterName(&instance, index), row.name);
        EXPECT_EQ(api.getParameterId(&instance, index), row.id);
        EXPECT_EQ(api.getParameterIdByName(&instance, row.name), row.id);
    }
    EXPECT_EQ(api.getParameterName(&instance, 161), nullptr);
    EXPECT_LT(api.getParameterIdByName(&instance, "FG_PARAM_DESCR"), 0);
}

TEST_F(MosaikframeStart, EveryParameterIsReadable) {
    // Every id of the catalogue is routed to a handler: none is unknown to the dispatcher.
    std::vector<char> buffer(1 << 20, 0);
    for (const korv::engine::ParamRow& row : korv::mosaikframe::paramRows) {
        std::fill(buffer.begin(), buffer.end(), 0);  // records: element 0
        if (row.kind != korv::engine::ValueKind::Record) std::strcpy(buffer.data(), "FG_TIMEOUT");
        const int type = row.kind == korv::engine::ValueKind::Record ? 0x1002 : 2;
        const int result = api.getParameterWithType(&instance, row.id, buffer.data(), 0, type);
        EXPECT_NE(result, korv::engine::kErrNotExisting) << row.name;
    }
}

TEST_F(MosaikframeStart, PlainParametersReachTheDesign) {
    int32_t value = 0;
    EXPECT_EQ(getInt(FG_TIMEOUT, value), 0);
    EXPECT_EQ(value, 1000000);
    EXPECT_EQ(setInt(FG_TIMEOUT, 5000), 0);
    EXPECT_EQ(setInt(FG_TIMEOUT, 1), kErrOutOfRange);
    EXPECT_EQ(api.getLastErrorNumber(&instance), kErrOutOfRange);
    EXPECT_EQ(getInt(FG_TIMEOUT, value), 0);
    EXPECT_EQ(value, 5000);

    EXPECT_EQ(setInt(FG_CXP_TRIGGER_PACKET_MODE, 1), 0);
    uint64_t registerValue = 0;
    EXPECT_EQ(
        korvSimReadInteger(&boardToken, "Device1_Process0_Camera_Camera_TxTriggerPacketMode", &registerValue),
        0);
    EXPECT_EQ(registerValue, 1u);

    EXPECT_EQ(setInt(FG_IMG_SELECT_PERIOD, 4), 0);
    EXPECT_EQ(setInt(FG_IMG_SELECT, 3), 0);
    EXPECT_EQ(setInt(FG_IMG_SELECT_PERIOD, 3), kErrOutOfRange);
    EXPECT_EQ(korvSimReadInteger(&boardToken, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
                                 &registerValue),
              0);
    EXPECT_EQ(registerValue, 3u);

    EXPECT_EQ(setInt(FG_APPLET_VERSION, 3), kErrReadOnly);
    char* uid = nullptr;
    EXPECT_EQ(api.getParameterWithType(&instance, FG_APPLET_ID, &uid, 0, 22), 0);
    ASSERT_NE(uid, nullptr);
    EXPECT_GT(std::strlen(uid), 0u);
    EXPECT_EQ(api.freeParameterStringWithType(&instance, FG_APPLET_ID, uid, 0, 22), 0);
}

}  // namespace
