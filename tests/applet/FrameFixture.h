#pragma once

// Common ground of the frame tests: a fresh simulated board per test, starts of the test applet with
// a chosen runtime library, and the log lines the frame wrote.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "applet/Exports.h"
#include "applet/StartUp.h"
#include "platform/os/Os.h"
#include "sim/control/SimControl.h"
#include "sim/tracehub/TracehubControl.h"
#include "tests/applet/TestLayer.h"
#include "tests/support/TestFolders.h"

namespace korv::applet::testing {

// A runtime library built without some functions, in its own folder under the stage.
inline std::string runtimeVariant(const std::string& name) {
    return korv::testing::testStageBinFolder() + "/../variants/" + name + "/" +
           os::libraryFileName("grabkit5");
}

struct LogLine {
    int level;
    std::string text;
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        korvSimResetAll();
        tracehubReset();
        tracehubSetDefaultLevel(0);
        layerJournal().clear();
    }
    void TearDown() override {
        if (instance != nullptr) {
            Fg_FreeGrabber(&instance);
        }
        EXPECT_EQ(korvSimOpenHandleCount(), 0);
        EXPECT_EQ(korvSimOpenDesignCount(), 0);
        EXPECT_EQ(korvSimRefusedDesignReleaseCount(), 0) << "a design was released more than once";
    }

    FgTwWrapper* start(const AppletDefinition& definition, const std::string& runtime = kRuntimeLibraryName,
                       int flags = 0) {
        errorCell = 12345;
        return startInstance(definition, runtime.c_str(), board(), &errorCell, flags);
    }
    // Starts the applet as a host would; fails the test when the start fails.
    FgCell open(const std::string& runtime = kRuntimeLibraryName, int flags = 0) {
        instance = start(appletDefinition(), runtime, flags);
        EXPECT_NE(instance, nullptr) << "start failed with " << errorCell;
        return &instance;
    }

    void* board() { return &boardToken; }

    // Lines the frame logged since the test began, with the "thread-id=<id>|" prefix removed.
    std::vector<LogLine> logLines() const {
        std::vector<LogLine> lines;
        for (std::size_t i = 0; i < tracehubLogCount(); ++i) {
            TracehubLogRecord record{};
            tracehubLogRecord(i, &record);
            std::string text = record.text;
            const auto bar = text.find('|');
            lines.push_back(
                {.level = record.level, .text = bar == std::string::npos ? text : text.substr(bar + 1)});
        }
        return lines;
    }

    FgTwWrapper* instance = nullptr;
    int errorCell = 0;

private:
    int boardToken = 0;
};

}  // namespace korv::applet::testing
