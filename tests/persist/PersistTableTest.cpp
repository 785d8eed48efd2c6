// mosaikframe's persistence flags on its parameter rows: the rules a load depends on, and the size
// of each list.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "generated/mosaikframe/Tables.h"

namespace {

using namespace korv::engine;
namespace mf = korv::mosaikframe;

TEST(MosaikframePersistFlags, RowsThatLoadAreSavedAndSettable) {
    for (const ParamRow& row : mf::paramRows) {
        SCOPED_TRACE(row.name);
        // A row that loading reads must be written, or no saved file could be loaded.
        if (row.persist & (kPersistLoadPhase1 | kPersistLoadPhase2)) {
            EXPECT_TRUE(row.persist & kPersistSaved);
        }
        // Setters run for phase-2 and default rows only.
        if (row.persist & (kPersistLoadPhase2 | kPersistDefault)) {
            EXPECT_EQ(row.access, Access::ReadWrite);
        }
        if ((row.persist & kPersistDefault) && row.id != korv::sdk::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR) {
            EXPECT_TRUE(row.persist & kPersistLoadPhase2);
        }
    }
}

TEST(MosaikframePersistFlags, SectionSizes) {
    std::map<std::string, int> counts;
    for (const ParamRow& row : mf::paramRows) {
        if (row.persist & kPersistSaved) {
            ++counts["saved"];
            ++counts[row.kind == ValueKind::Int32    ? "int32"
                     : row.kind == ValueKind::Double ? "double"
                                                     : "text"];
        }
        if (row.persist & kPersistLoadPhase1) ++counts["phase 1"];
        if (row.persist & kPersistLoadPhase2) ++counts["phase 2"];
        if (row.persist & kPersistDefault) ++counts["default"];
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
