#pragma once

#include <string>
#include <vector>

#include "sim/tracehub/TracehubControl.h"

// The calls the dispatcher stand-in received since it was last cleared.
inline std::vector<TracehubLogRecord> capturedLines() {
    std::vector<TracehubLogRecord> lines(tracehubLogCount());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        tracehubLogRecord(i, &lines[i]);
    }
    return lines;
}
