// mosaikframe's persistence flags on its parameter rows: the rules a load depends on, and how the
// saved keys split by value kind (the size of each list is a row of tests/tables).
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

TEST(MosaikframePersistFlags, SavedKeysByValueKind) {
    std::map<std::string, int> counts;
    for (const ParamRow& row : mf::paramRows) {
        if (row.persist & kPersistSaved) {
            ++counts[row.kind == ValueKind::Int32    ? "int32"
                     : row.kind == ValueKind::Double ? "double"
                                                     : "text"];
        }
    }
    EXPECT_EQ(counts, (std::map<std::string, int>{{"int32", 73}, {"double", 19}, {"text", 2}}));
}

}  // namespace
