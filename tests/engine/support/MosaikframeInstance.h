#pragma once

// A mosaikframe instance started on the simulated board through the exports a host uses, and the
// board's ordered write log read back as (name, value) writes. Tests that include this define
// MOSAIKFRAME_FILE_NAME and link korvsim_board.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/engine/support/LoadedMosaikframe.h"

namespace korv::engine::testing {

using Cell = void**;

inline constexpr int kTypeInt32 = 2;
inline constexpr int kTypeDouble = 5;
inline constexpr int kSkipDefaults = 1;

// The exports the instance tests call, looked up once for the process.
struct MosaikframeExports {
    void* module = nullptr;
    void* (*stdEntry)(void* board, int* errorCell, int flags) = nullptr;
    int (*freeGrabber)(Cell) = nullptr;
    int (*set)(Cell, int id, const void* value, unsigned int dma, int type) = nullptr;
    int (*get)(Cell, int id, void* value, unsigned int dma, int type) = nullptr;

    MosaikframeExports() {
        module = mosaikframeModule();
        findExport(stdEntry, "Std_entry");
        findExport(freeGrabber, "Fg_FreeGrabber");
        findExport(set, "Fg_setParameterWithType");
        findExport(get, "Fg_getParameterWithType");
    }
};

inline MosaikframeExports& applet() {
    static MosaikframeExports loaded;
    return loaded;
}

struct Write {
    std::string name;
    uint64_t value;
    bool operator==(const Write&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Write& write) {
    return out << write.name << "=" << write.value;
}

using Writes = std::vector<Write>;

enum class WriteFilter { All, PrefixedOnly };

// The board's writes in order, each name with `prefix` taken off where it starts with it; with
// PrefixedOnly the writes to other names are left out. The log is left as it is.
inline Writes readWriteLog(void* board, const std::string& prefix, WriteFilter filter) {
    Writes result;
    for (uint32_t i = 0; i < korvSimWriteLogSize(board); ++i) {
        KorvSimWriteRecord record{};
        korvSimWriteLogEntry(board, i, &record);
        std::string name = record.name != nullptr ? record.name : "";
        const bool prefixed = name.rfind(prefix, 0) == 0;
        if (prefixed) {
            name = name.substr(prefix.size());
        } else if (filter == WriteFilter::PrefixedOnly) {
            continue;
        }
        result.push_back(Write{name, record.integer});
    }
    return result;
}

// Starts an instance on a freshly reset simulated board before each test and frees it after.
class MosaikframeInstanceTest : public ::testing::Test {
protected:
    int boardCell = 0;
    void* board = &boardCell;
    void* handle = nullptr;

    void SetUp() override {
        ASSERT_NE(applet().module, nullptr);
        korvSimResetAll();
        int error = 1;
        handle = applet().stdEntry(board, &error, kSkipDefaults);
        ASSERT_NE(handle, nullptr) << error;
    }

    void TearDown() override {
        if (handle != nullptr) applet().freeGrabber(&handle);
    }
};

}  // namespace korv::engine::testing
