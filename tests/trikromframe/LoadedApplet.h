#pragma once

// An applet loaded from the stage as a host loads it, with one instance started on its own simulated
// board, and what the tests read back: the board's write log and the instance's tree nodes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/ParameterNode.h"
#include "base/TypedAccess.h"
#include "sim/control/SimControl.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TextFiles.h"
#include "tests/support/TreeNodes.h"
#include "tests/support/WriteLog.h"

namespace korv::trikrom_test {

using korv::testing::readText;
using korv::testing::Write;
using korv::testing::Writes;
using korv::testing::writeText;
using typed::kTypeDouble;
using typed::kTypeIndexedValue;
using typed::kTypeInt32;
using typed::kTypeText;
using typed::kTypeValueArray;

class LoadedApplet : public testing::AppletInstance {
public:
    explicit LoadedApplet(const char* appletName, int flags = 0)
        : AppletInstance(testing::testedAppletNamed(appletName), flags) {
        EXPECT_TRUE(started()) << appletName << " failed to start with " << startError();
    }

    // Writes logged since the last clear, of every register or of the one named.
    Writes writes(const std::string& name = {}) {
        Writes found;
        for (Write& write : testing::loggedWrites(boardHandle())) {
            if (name.empty() || name == write.name) found.push_back(std::move(write));
        }
        return found;
    }
    void clearWrites() { korvSimClearWriteLog(boardHandle()); }

    // The node of an SDK id in the tree of port 0, or null.
    const ParameterNode* node(int32_t id) {
        return testing::findTreeNode(static_cast<const ParameterNode*>(api.getParameterInfo(cell(), 0)), id);
    }
    int32_t access(int32_t id) {
        const ParameterNode* found = node(id);
        EXPECT_NE(found, nullptr) << id;
        return found ? found->access : -1;
    }
};

struct FreshBoards {
    FreshBoards() { korvSimResetAll(); }
};

// A trikromframe instance on a freshly reset board (the boards are reset before it starts).
class TrikromframeTest : public ::testing::Test, private FreshBoards {
protected:
    LoadedApplet fg{"trikromframe"};
};

}  // namespace korv::trikrom_test
