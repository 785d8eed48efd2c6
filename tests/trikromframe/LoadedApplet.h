#pragma once

// An applet loaded from the stage as a host loads it, with one instance started on its own simulated
// board, and what the tests read back: the board's write log and the instance's tree nodes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "applet/TypedAccess.h"
#include "paraminfo/ParameterNode.h"
#include "sim/control/SimControl.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TextFiles.h"
#include "tests/support/WriteLog.h"

namespace korv::trikrom_test {

using korv::testing::readText;
using korv::testing::writeText;
using typed::kTypeDouble;
using typed::kTypeIndexedValue;
using typed::kTypeInt32;
using typed::kTypeText;
using typed::kTypeValueArray;

// One register write as the board logged it.
struct Write {
    std::string name;
    int32_t id;
    int32_t valueType;
    uint64_t integer;
    double real;
    uint32_t index;
    uint32_t count;
    std::vector<uint64_t> elements;
};

class LoadedApplet : public testing::AppletInstance {
public:
    explicit LoadedApplet(const char* appletName, int flags = 0)
        : AppletInstance(testing::testedAppletNamed(appletName), flags) {
        EXPECT_TRUE(started()) << appletName << " failed to start with " << startError();
    }

    // Writes logged since the last clear, of every register or of the one named.
    std::vector<Write> writes(const std::string& name = {}) {
        std::vector<Write> found;
        for (const KorvSimWriteRecord& r : testing::loggedWrites(boardHandle())) {
            if (r.name == nullptr) continue;
            if (!name.empty() && name != r.name) continue;
            Write w{r.name, r.id, r.valueType, r.integer, r.real, r.index, r.count, {}};
            if (r.elements != nullptr) w.elements.assign(r.elements, r.elements + r.count);
            found.push_back(std::move(w));
        }
        return found;
    }
    void clearWrites() { korvSimClearWriteLog(boardHandle()); }

    // The node of an SDK id in the tree of port 0, or null.
    const ParameterNode* node(int32_t id) {
        for (const ParameterNode* root = static_cast<const ParameterNode*>(api.getParameterInfo(cell(), 0));
             root != nullptr; root = root->nextRoot) {
            if (const ParameterNode* found = findIn(root, id)) return found;
        }
        return nullptr;
    }
    int32_t access(int32_t id) {
        const ParameterNode* found = node(id);
        EXPECT_NE(found, nullptr) << id;
        return found ? found->access : -1;
    }

private:
    static const ParameterNode* findIn(const ParameterNode* node, int32_t id) {
        if (node->kind != ParameterKind::Category) return node->id == id ? node : nullptr;
        for (int32_t i = 0; i < node->data.category.childCount; ++i) {
            if (const ParameterNode* found = findIn(node->data.category.children[i], id)) return found;
        }
        return nullptr;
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
