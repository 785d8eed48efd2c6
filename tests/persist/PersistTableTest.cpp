// mosaikframe's persistence table against its parameter rows: keys, types, order and the flags that
// a load depends on.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "generated/mosaikframe/PersistTable.h"
#include "generated/mosaikframe/Tables.h"

namespace {

using namespace korv::engine;
namespace mf = korv::mosaikframe;

ValueKind kindOf(PersistType type) {
    switch (type) {
        case PersistType::Int32:
            return ValueKind::Int32;
        case PersistType::Double:
            return ValueKind::Double;
        case PersistType::Text:
            return ValueKind::Text;
        case PersistType::Int64:
            return ValueKind::UInt64;  // an 8-byte cell
    }
    return ValueKind::Record;
}

TEST(MosaikframePersistTable, RowsMatchTheCatalogueInOrder) {
    std::map<int32_t, size_t> indexById;
    for (size_t i = 0; i < mf::kParamRowCount; ++i) indexById[mf::paramRows[i].id] = i;
    size_t previous = 0;
    for (const PersistRow& row : mf::persistRows) {
        SCOPED_TRACE(row.key);
        const auto it = indexById.find(row.id);
        ASSERT_NE(it, indexById.end());
        const ParamRow& param = mf::paramRows[it->second];
        EXPECT_STREQ(param.name, row.key);
        EXPECT_EQ(param.kind, kindOf(row.type));
        EXPECT_GE(it->second, previous);
        previous = it->second;
        // A row that loading reads must be written, or no saved file could be loaded.
        if (row.flags & (kPersistLoadPhase1 | kPersistLoadPhase2)) {
            EXPECT_TRUE(row.flags & kPersistSaved);
        }
        // Setters run for phase-2 and default rows only.
        if (row.flags & (kPersistLoadPhase2 | kPersistDefault)) {
            EXPECT_EQ(param.access, Access::ReadWrite);
        }
        if ((row.flags & kPersistDefault) && row.id != korv::sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR) {
            EXPECT_TRUE(row.flags & kPersistLoadPhase2);
        }
    }
}

TEST(MosaikframePersistTable, SectionSizes) {
    std::map<std::string, int> counts;
    for (const PersistRow& row : mf::persistRows) {
        if (row.flags & kPersistSaved) {
            ++counts["saved"];
            ++counts[row.type == PersistType::Int32    ? "int32"
                     : row.type == PersistType::Double ? "double"
                                                       : "text"];
        }
        if (row.flags & kPersistLoadPhase1) ++counts["phase 1"];
        if (row.flags & kPersistLoadPhase2) ++counts["phase 2"];
        if (row.flags & kPersistDefault) ++counts["default"];
    }
    EXPECT_EQ(counts, (std::map<std::string, int>{{"saved", 94},
                                                  {"int32", 73},
                                                  {"double", 19},
                                                  {"text", 2},
                                                  {"phase 1", 87},
                                                  {"phase 2", 77},
                                                  {"default", 78}}));
}

}  // namespace
