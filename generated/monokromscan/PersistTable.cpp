/*
 * Lists the keys monokromscan saves to and loads from the port section of its configuration files.
 * Nine runs are joined in catalogue order into kPersistRowCount (110) rows. Only the pixel format
 * and output format rows are defined here; the other runs come from the shared line-scan key
 * lists.
 */
#include "generated/monokromscan/PersistTable.h"

#include "generated/common/JoinedRuns.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/linescan/LineScanSharedPersist.h"

namespace korv::monokromscan {

namespace {

using engine::PersistRow;

// Sets all four flags: the key is saved, read in both load phases and reset when defaults are
// applied.
constexpr uint8_t kAll =
    engine::kPersistSaved | engine::kPersistLoadPhase1 | engine::kPersistLoadPhase2 | engine::kPersistDefault;

// Default 257 matches FG_PIXELFORMAT's start value in the parameter rows, so applying defaults
// gives the same value as a fresh start.
constexpr PersistRow kPixelFormat[] = {
    {.id = sdk::FG_PIXELFORMAT, .key = "FG_PIXELFORMAT", .flags = kAll, .defaultValue = {.i = 257}},  // Mono8
};
// Default 3 matches FG_FORMAT's start value in the parameter rows.
constexpr PersistRow kFormat[] = {
    {.id = sdk::FG_FORMAT, .key = "FG_FORMAT", .flags = kAll, .defaultValue = {.i = 3}},  // FG_GRAY
};

// The port section in catalogue order: 110 keys, the debug keys before the geometry.
const auto kRows = engine::joinRuns<PersistRow, kPersistRowCount>({
    linescan::lineScanTimeoutKeys,
    kPixelFormat,
    linescan::lineScanCxpKeys,
    linescan::lineScanDebugKeys,
    linescan::lineScanGeometryKeys,
    kFormat,
    linescan::lineScanOutputKeys,
    linescan::lineScanLutKeys,
    linescan::lineScanTriggerKeys,
});

}  // namespace

// Only the rows are set; every other PersistProfile member keeps its default.
const engine::PersistProfile persistProfile{.rows = kRows};

}  // namespace korv::monokromscan
