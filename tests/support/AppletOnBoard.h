#pragma once

// An applet of the list started on the simulated board through the exports a host uses; the board's
// ordered write log is read back with tests/support/WriteLog.h. Tests that include this link the
// applet list (korv_test_over_applets) and korvsim_board.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "base/TypedAccess.h"
#include "sim/control/SimControl.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/WriteLog.h"

namespace korv::testing {

using typed::kTypeDouble;
using typed::kTypeInt32;

// Starts the named applet (by default without its defaults) on a freshly reset simulated board before
// each test and frees it after. A fixture of one applet passes its name: AppletOnBoardTest("mosaikframe").
class AppletOnBoardTest : public ::testing::Test {
protected:
    explicit AppletOnBoardTest(const char* appletName, int startFlags = kSkipDefaults)
        : appletName(appletName), startFlags(startFlags) {}

    const AppletExports& api() const { return *exports; }
    // What the start left in its error cell.
    int startError() const { return error; }

    // Typed access through the exports: SET answers its code, a GET that fails fails the test.
    template <class T>
    int setAs(int32_t id, T value, int type) {
        return api().setParameterWithType(&handle, id, &value, 0, type);
    }
    int set(int32_t id, int32_t value) { return setAs(id, value, kTypeInt32); }
    int setDouble(int32_t id, double value) { return setAs(id, value, kTypeDouble); }

    template <class T>
    T getAs(int32_t id, int type) {
        T value{};
        EXPECT_EQ(api().getParameterWithType(&handle, id, &value, 0, type), 0) << id;
        return value;
    }
    int32_t getInt(int32_t id) { return getAs<int32_t>(id, kTypeInt32); }
    double getDouble(int32_t id) { return getAs<double>(id, kTypeDouble); }

    int boardCell = 0;
    void* board = &boardCell;
    void* handle = nullptr;

    void SetUp() override {
        const TestedApplet* applet = findTestedApplet(appletName);
        if (applet == nullptr) GTEST_SKIP() << appletName << " is not built";
        exports = &exportsOf(*applet);
        korvSimResetAll();
        handle = exports->stdEntry(board, &error, startFlags);
        ASSERT_NE(handle, nullptr) << error;
    }

    void TearDown() override {
        if (handle != nullptr) exports->freeGrabber(&handle);
    }

private:
    const char* appletName;
    int startFlags;
    int error = 1;
    const AppletExports* exports = nullptr;
};

// mosaikframe started with its defaults, reached through raw value cells as a host reaches it.
class MosaikframeOnBoard : public AppletOnBoardTest {
protected:
    MosaikframeOnBoard() : AppletOnBoardTest("mosaikframe", 0) {}

    int set(int id, const void* value, int type = kTypeInt32) {
        return api().setParameterWithType(&handle, id, value, 0, type);
    }
    int get(int id, void* value, int type = kTypeInt32) {
        return api().getParameterWithType(&handle, id, value, 0, type);
    }
    // One element of a design register table, as the board holds it.
    uint64_t element(const char* name, uint32_t index) {
        uint64_t value = 0xdead;
        EXPECT_EQ(korvSimReadElement(board, name, index, &value), 0);
        return value;
    }
};

}  // namespace korv::testing
