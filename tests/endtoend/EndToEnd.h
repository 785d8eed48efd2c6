#pragma once

// An applet instance started through its exports on its own simulated board, and text-file helpers
// for the configuration-file tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "applet/TypedAccess.h"
#include "sim/control/SimControl.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TextFiles.h"

namespace korv::endtoend {

using engine::kTypeDouble;
using engine::kTypeInt32;
using engine::kTypeText;
using korv::testing::readText;
using korv::testing::replaced;
using korv::testing::withoutLine;
using korv::testing::writeText;

// One running instance on its own simulated board.
class Instance {
public:
    explicit Instance(int flags = 0, const korv::testing::TestedApplet& applet =
                                         korv::testing::testedAppletNamed("mosaikframe"))
        : api(korv::testing::exportsOf(applet)) {
        int error = 1;
        fg = api.stdEntry(&board, &error, flags);
        EXPECT_NE(fg, nullptr) << "start failed with " << error;
    }
    ~Instance() {
        if (fg) api.freeGrabber(&fg);
    }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    int setInt(int id, int32_t value) { return api.setParameterWithType(&fg, id, &value, 0, kTypeInt32); }
    int setDouble(int id, double value) { return api.setParameterWithType(&fg, id, &value, 0, kTypeDouble); }
    int setText(int id, const char* text) { return api.setParameterWithType(&fg, id, text, 0, kTypeText); }
    int32_t getInt(int id) {
        int32_t value = -1;
        EXPECT_EQ(api.getParameterWithType(&fg, id, &value, 0, kTypeInt32), 0) << id;
        return value;
    }
    double getDouble(int id) {
        double value = -1.0;
        EXPECT_EQ(api.getParameterWithType(&fg, id, &value, 0, kTypeDouble), 0) << id;
        return value;
    }
    uint64_t designValue(const char* name) {
        uint64_t value = 0;
        EXPECT_EQ(korvSimReadInteger(&board, name, &value), 0) << name;
        return value;
    }
    // Design id of a register the instance wrote since start, from the board's write log.
    int32_t writtenRegisterId(const std::string& name) {
        for (uint32_t i = 0; i < korvSimWriteLogSize(&board); ++i) {
            KorvSimWriteRecord record{};
            if (korvSimWriteLogEntry(&board, i, &record) == 0 && record.name && name == record.name)
                return record.id;
        }
        return 0;
    }
    bool wrote(const std::string& name) { return writtenRegisterId(name) != 0; }
    int save(const std::string& path) { return api.saveConfig(&fg, path.c_str()); }
    int load(const std::string& path) { return api.loadConfig(&fg, path.c_str()); }
    int lastError() { return api.getLastErrorNumber(&fg); }

    const korv::testing::AppletExports& api;
    int board = 0;
    void* fg = nullptr;
};

}  // namespace korv::endtoend
