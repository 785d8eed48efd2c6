#pragma once

// Test helpers over the applets of the list (tests/support/AppletList.h): their exports, an instance,
// and parameterised suites that run once per applet.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>

#include "base/TypedAccess.h"
#include "tests/support/AppletLibrary.h"
#include "tests/support/AppletList.h"

namespace korv::testing {

// The listed applet of that name; null when it is not built.
inline const TestedApplet* findTestedApplet(std::string_view name) {
    for (const TestedApplet& applet : testedApplets()) {
        if (name == applet.name) return &applet;
    }
    return nullptr;
}

// The listed applet of that name, for tests of one applet; the test fails and the process stops when
// it is not built.
inline const TestedApplet& testedAppletNamed(const char* name) {
    const TestedApplet* applet = findTestedApplet(name);
    if (applet == nullptr) {
        ADD_FAILURE() << name << " is not built";
        std::abort();
    }
    return *applet;
}

// The applet's exports; a test that cannot load it fails and the process stops (nothing else can run).
inline const AppletExports& exportsOf(const TestedApplet& applet) {
    const AppletExports* exports = loadApplet(applet.fileName);
    if (exports == nullptr) {
        ADD_FAILURE() << "cannot load " << applet.fileName;
        std::abort();
    }
    return *exports;
}

// Failure messages name the applet of a parameterised test.
inline void PrintTo(const TestedApplet& applet, std::ostream* out) {
    *out << applet.name;
}

// Names the instances of a parameterised test after the applet: Suite/Test/mosaikframe.
struct AppletParamName {
    std::string operator()(const ::testing::TestParamInfo<TestedApplet>& info) const {
        return info.param.name;
    }
};

// One started instance of an applet on its own simulated board, or on the board given, with typed
// access through its exports; freed with the object.
class AppletInstance {
public:
    explicit AppletInstance(const TestedApplet& applet, int flags = 0, void* board = nullptr)
        : api(exportsOf(applet)), boardCell(board != nullptr ? board : &ownBoard) {
        instance = api.stdEntry(boardCell, &error, flags);
    }
    ~AppletInstance() {
        if (instance != nullptr) {
            api.freeGrabber(&instance);
        }
    }
    AppletInstance(const AppletInstance&) = delete;
    AppletInstance& operator=(const AppletInstance&) = delete;

    bool started() const { return instance != nullptr; }
    Cell cell() { return &instance; }
    void* boardHandle() { return boardCell; }
    int startError() const { return error; }

    // Typed access and configuration files: each answers the export's code, except that a GET of a
    // value fails the test when the export fails.
    int set(int id, const void* value, int type) {
        return api.setParameterWithType(cell(), id, value, 0, type);
    }
    int get(int id, void* value, int type) { return api.getParameterWithType(cell(), id, value, 0, type); }
    int setInt(int id, int32_t value) { return set(id, &value, typed::kTypeInt32); }
    int setDouble(int id, double value) { return set(id, &value, typed::kTypeDouble); }
    int setText(int id, const char* text) { return set(id, text, typed::kTypeText); }
    int32_t getInt(int id) {
        int32_t value = -1;
        EXPECT_EQ(get(id, &value, typed::kTypeInt32), 0) << id;
        return value;
    }
    double getDouble(int id) {
        double value = -1.0;
        EXPECT_EQ(get(id, &value, typed::kTypeDouble), 0) << id;
        return value;
    }
    int save(const std::string& path) { return api.saveConfig(cell(), path.c_str()); }
    int load(const std::string& path) { return api.loadConfig(cell(), path.c_str()); }
    int lastError() { return api.getLastErrorNumber(cell()); }

    const AppletExports& api;

private:
    int ownBoard = 0;
    void* boardCell;
    int error = 0;
    Instance instance = nullptr;
};

}  // namespace korv::testing

// Runs a parameterised suite once per tested applet.
#define KORV_INSTANTIATE_FOR_APPLETS(suite)                                                \
    INSTANTIATE_TEST_SUITE_P(Applets, suite,                                               \
                             ::testing::ValuesIn(::korv::testing::testedApplets().begin(), \
                                                 ::korv::testing::testedApplets().end()),  \
                             ::korv::testing::AppletParamName())
