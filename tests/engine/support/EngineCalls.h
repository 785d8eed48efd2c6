#pragma once

// SET and GET on the engine as the exports see them: the code a handler throws, or 0.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "base/TypedAccess.h"
#include "generated/common/ParameterEngine.h"
#include "tests/support/ValueRecords.h"

namespace korv::engine::testing {

inline int setCode(engine::ParameterEngine& engine, int32_t id, const void* value, int32_t type) {
    try {
        engine.setSdkParameter(id, value, 0, type);
    } catch (int code) {
        return code;
    }
    return 0;
}

inline int getCode(engine::ParameterEngine& engine, int32_t id, void* value, int32_t type) {
    try {
        engine.getSdkParameter(id, value, 0, type);
    } catch (int code) {
        return code;
    }
    return 0;
}

// A slice read through GET: `count` elements of `elementType` from `first` into `data`.
struct SliceRead {
    const char* name;
    int32_t id;
    uint32_t elementType;
    uint32_t first;
    uint32_t count;
    void* data;
    int expected;  // the code GET answers
};

inline void expectSliceReads(engine::ParameterEngine& engine, std::span<const SliceRead> reads) {
    for (const SliceRead& read : reads) {
        SCOPED_TRACE(read.name);
        typed::ValueArray slice = korv::testing::sliceOf(read.elementType, read.first, read.count, read.data);
        EXPECT_EQ(getCode(engine, read.id, &slice, typed::kTypeValueArray), read.expected);
    }
}

}  // namespace korv::engine::testing
