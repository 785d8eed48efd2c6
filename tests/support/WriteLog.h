#pragma once

// The simulated board's ordered write log as the tests read it back. Tests that include this link
// korvsim_board.

#include <cstdint>
#include <string>
#include <vector>

#include "sim/control/SimControl.h"

namespace korv::testing {

// Every write the board logged since the last clear, in order. The records point into the log: they
// stay valid until the log is cleared or the board is reset.
inline std::vector<KorvSimWriteRecord> loggedWrites(void* board) {
    std::vector<KorvSimWriteRecord> records;
    for (uint32_t i = 0; i < korvSimWriteLogSize(board); ++i) {
        KorvSimWriteRecord record{};
        if (korvSimWriteLogEntry(board, i, &record) == 0) records.push_back(record);
    }
    return records;
}

// The design id of the first logged write to the register or parameter of that name; 0 when there
// is none.
inline int32_t firstWrittenId(void* board, const std::string& name) {
    for (const KorvSimWriteRecord& record : loggedWrites(board)) {
        if (record.name != nullptr && name == record.name) return record.id;
    }
    return 0;
}

}  // namespace korv::testing
