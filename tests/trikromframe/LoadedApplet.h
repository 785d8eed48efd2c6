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
#include "tests/support/AppletLibrary.h"
#include "tests/support/TextFiles.h"

namespace korv::trikrom_test {

using engine::kTypeDouble;
using engine::kTypeIndexedValue;
using engine::kTypeInt32;
using engine::kTypeText;
using engine::kTypeValueArray;
using korv::testing::readText;
using korv::testing::writeText;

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

class LoadedApplet {
public:
    explicit LoadedApplet(const char* fileName, int flags = 0) : api(testing::loadApplet(fileName)) {
        if (api == nullptr) {
            ADD_FAILURE() << "cannot load " << fileName;
            return;
        }
        int error = 1;
        instance = api->stdEntry(&board, &error, flags);
        EXPECT_NE(instance, nullptr) << fileName << " failed to start with " << error;
    }
    ~LoadedApplet() {
        if (instance != nullptr) api->freeGrabber(&instance);
    }
    LoadedApplet(const LoadedApplet&) = delete;
    LoadedApplet& operator=(const LoadedApplet&) = delete;

    bool started() const { return instance != nullptr; }
    testing::Cell cell() { return &instance; }

    int set(int id, const void* value, int type) {
        return api->setParameterWithType(cell(), id, value, 0, type);
    }
    int get(int id, void* value, int type) { return api->getParameterWithType(cell(), id, value, 0, type); }
    int setInt(int id, int32_t value) { return set(id, &value, kTypeInt32); }
    int setDouble(int id, double value) { return set(id, &value, kTypeDouble); }
    int32_t getInt(int id) {
        int32_t value = -1;
        EXPECT_EQ(get(id, &value, kTypeInt32), 0) << id;
        return value;
    }
    int save(const std::string& path) { return api->saveConfig(cell(), path.c_str()); }
    int load(const std::string& path) { return api->loadConfig(cell(), path.c_str()); }

    // Writes logged since the last clear, of every register or of the one named.
    std::vector<Write> writes(const std::string& name = {}) {
        std::vector<Write> found;
        for (uint32_t i = 0; i < korvSimWriteLogSize(&board); ++i) {
            KorvSimWriteRecord r{};
            if (korvSimWriteLogEntry(&board, i, &r) != 0 || r.name == nullptr) continue;
            if (!name.empty() && name != r.name) continue;
            Write w{r.name, r.id, r.valueType, r.integer, r.real, r.index, r.count, {}};
            if (r.elements != nullptr) w.elements.assign(r.elements, r.elements + r.count);
            found.push_back(std::move(w));
        }
        return found;
    }
    void clearWrites() { korvSimClearWriteLog(&board); }

    // The node of an SDK id in the tree of port 0, or null.
    const ParameterNode* node(int32_t id) {
        for (const ParameterNode* root = static_cast<const ParameterNode*>(api->getParameterInfo(cell(), 0));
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

    const testing::AppletExports* api;
    int board = 0;
    testing::Instance instance = nullptr;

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
    LoadedApplet fg{TRIKROMFRAME_FILE_NAME};
};

}  // namespace korv::trikrom_test
