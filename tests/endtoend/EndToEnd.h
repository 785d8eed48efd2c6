#pragma once

// An applet instance started through its exports on its own simulated board, and text-file helpers
// for the configuration-file tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/TypedAccess.h"
#include "sim/control/SimControl.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TextFiles.h"
#include "tests/support/WriteLog.h"

namespace korv::endtoend {

using korv::testing::kSkipDefaults;
using korv::testing::readText;
using korv::testing::replaced;
using korv::testing::withoutLine;
using korv::testing::writeText;
using typed::kTypeDouble;
using typed::kTypeInt32;
using typed::kTypeText;

// One running instance on its own simulated board, and what the board received.
class Instance : public korv::testing::AppletInstance {
public:
    explicit Instance(int flags = 0, const korv::testing::TestedApplet& applet =
                                         korv::testing::testedAppletNamed("mosaikframe"))
        : AppletInstance(applet, flags) {
        EXPECT_TRUE(started()) << "start failed with " << startError();
    }

    uint64_t designValue(const char* name) {
        uint64_t value = 0;
        EXPECT_EQ(korvSimReadInteger(boardHandle(), name, &value), 0) << name;
        return value;
    }
    // Design id of a register the instance wrote since start, from the board's write log.
    int32_t writtenRegisterId(const std::string& name) {
        return korv::testing::firstWrittenId(boardHandle(), name);
    }
    bool wrote(const std::string& name) { return writtenRegisterId(name) != 0; }
};

}  // namespace korv::endtoend
