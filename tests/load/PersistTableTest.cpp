// mosaikframe's persistence flags on its parameter rows: the rules a load depends on (how many keys
// of each value kind it saves is a count of tests/golden/mosaikframe-counts.txt).
#include <gtest/gtest.h>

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

}  // namespace
