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
#include "tests/support/AppletOnBoard.h"
#include "tests/support/TestedProfiles.h"

namespace {

using namespace korv::sdk;
using korv::engine::kErrOutOfRange;
using korv::engine::kErrReadOnly;

// Runs mosaikframe with a second argument of 0 through the base fixture on the simulated board.
class MosaikframeStart : public korv::testing::AppletOnBoardTest {
protected:
    MosaikframeStart() : AppletOnBoardTest("mosaikframe", 0) {}

    void SetUp() override {
        AppletOnBoardTest::SetUp();
        // Stops early when the base setup failed or skipped, so startError is not read for an
        // applet that never started.
        if (HasFatalFailure() || IsSkipped()) return;
        EXPECT_EQ(startError(), 0);
    }
    void TearDown() override {
        AppletOnBoardTest::TearDown();
        // Every simulator handle opened for the test must be closed once the base teardown has
        // run.
        EXPECT_EQ(korvSimOpenHandleCount(), 0);
    }
};

// Catalogue indices follow paramRows order. One past the end gives null, and FG_PARAM_DESCR is not
// listed, so its lookup by name is negative.
TEST_F(MosaikframeStart, ListsItsCatalogue) {
    const int32_t size = korv::testing::catalogueSize(korv::mosaikframe::form().profile);
    ASSERT_EQ(api().getNrOfParameter(&handle), size);
    for (int index = 0; index < size; ++index) {
        const korv::engine::ParamRow& row = korv::mosaikframe::paramRows[index];
        ASSERT_NE(api().getParameterName(&handle, index), nullptr);
        EXPECT_STREQ(api().getParameterName(&handle, index), row.name);
        EXPECT_EQ(api().getParameterId(&handle, index), row.id);
        EXPECT_EQ(api().getParameterIdByName(&handle, row.name), row.id);
    }
    EXPECT_EQ(api().getParameterName(&handle, size), nullptr);
    EXPECT_LT(api().getParameterIdByName(&handle, "FG_PARAM_DESCR"), 0);
}

TEST_F(MosaikframeStart, EveryParameterIsReadable) {
    // Every id of the catalogue is routed to a handler: none is unknown to the dispatcher.
    std::vector<char> buffer(1 << 20, 0);
    for (const korv::engine::ParamRow& row : korv::mosaikframe::paramRows) {
        // Records read from a zeroed buffer; other rows get a name, for getters that read one.
        std::fill(buffer.begin(), buffer.end(), 0);  // records: element 0
        if (row.kind != korv::engine::ValueKind::Record) std::strcpy(buffer.data(), "FG_TIMEOUT");
        const int type = row.kind == korv::engine::ValueKind::Record ? 0x1002 : 2;
        const int result = api().getParameterWithType(&handle, row.id, buffer.data(), 0, type);
        EXPECT_NE(result, korv::engine::kErrNotExisting) << row.name;
    }
}

// The refused 1 sets the handle's last error number and leaves 5000 in place. With period 4 and
// position 3, period 3 is refused, so the phase register still holds 3.
TEST_F(MosaikframeStart, PlainParametersReachTheDesign) {
    EXPECT_EQ(getInt(FG_TIMEOUT), 1000000);
    EXPECT_EQ(set(FG_TIMEOUT, 5000), 0);
    EXPECT_EQ(set(FG_TIMEOUT, 1), kErrOutOfRange);
    EXPECT_EQ(api().getLastErrorNumber(&handle), kErrOutOfRange);
    EXPECT_EQ(getInt(FG_TIMEOUT), 5000);

    EXPECT_EQ(set(FG_CXP_TRIGGER_PACKET_MODE, 1), 0);
    uint64_t registerValue = 0;
    EXPECT_EQ(korvSimReadInteger(board, "Device1_Process0_Camera_Camera_TxTriggerPacketMode", &registerValue),
              0);
    EXPECT_EQ(registerValue, 1u);

    EXPECT_EQ(set(FG_IMG_SELECT_PERIOD, 4), 0);
    EXPECT_EQ(set(FG_IMG_SELECT, 3), 0);
    EXPECT_EQ(set(FG_IMG_SELECT_PERIOD, 3), kErrOutOfRange);
    EXPECT_EQ(korvSimReadInteger(board, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
                                 &registerValue),
              0);
    EXPECT_EQ(registerValue, 3u);

    EXPECT_EQ(set(FG_APPLET_VERSION, 3), kErrReadOnly);
    // The string handed out is given back through freeParameterStringWithType with the same id and
    // type.
    char* uid = nullptr;
    EXPECT_EQ(api().getParameterWithType(&handle, FG_APPLET_ID, &uid, 0, 22), 0);
    ASSERT_NE(uid, nullptr);
    EXPECT_GT(std::strlen(uid), 0u);
    EXPECT_EQ(api().freeParameterStringWithType(&handle, FG_APPLET_ID, uid, 0, 22), 0);
}

}  // namespace
