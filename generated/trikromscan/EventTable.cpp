#include "generated/common/JoinedRuns.h"
#include "generated/linescan/LineScanEvents.h"
#include "generated/trikromscan/Tables.h"

namespace korv::trikromscan {

namespace {

constexpr EventRow kOwnEvents[] = {
    {.designPath = "Device1_Process0_Overflow_Overflow", .sdkName = "FG_OVERFLOW_CAM0"},
};

static_assert(std::size(kOwnEvents) + linescan::kLineScanEventCount == kEventCount);

}  // namespace

// The overflow event of the image process, then the line-scan block's events.
std::span<const EventRow> eventRows() {
    static const auto rows = joinRuns<EventRow, kEventCount>({kOwnEvents, linescan::lineScanEvents});
    return rows;
}

}  // namespace korv::trikromscan
