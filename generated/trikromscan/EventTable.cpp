/*
 * trikromscan's events are the line-scan design's own, with their counts tied at compile time.
 */
#include "generated/linescan/LineScanEvents.h"
#include "generated/trikromscan/Tables.h"

namespace korv::trikromscan {

static_assert(linescan::kLineScanDesignEventCount == kEventCount);

std::span<const EventRow> eventRows() {
    return linescan::lineScanDesignEvents();
}

}  // namespace korv::trikromscan
