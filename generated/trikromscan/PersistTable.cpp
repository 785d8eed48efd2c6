/*
 * Builds trikromscan's persistence profile, a list of 114 configuration keys, each with a
 * parameter id, a key name, flags, a default and, for doubles, a value type. Runs shared with
 * other line-scan applets are joined with three local runs in catalogue order. joinRuns is given
 * kPersistRowCount as the length, so adding or removing a row here means changing that count in
 * the header too.
 */
#include "generated/trikromscan/PersistTable.h"

#include "generated/common/JoinedRuns.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/linescan/LineScanSharedPersist.h"

namespace korv::trikromscan {

namespace {

using engine::PersistRow;
using engine::PersistType;

// Every local row carries all four flags, so it is included in saving, in both load phases and in
// the defaults.
constexpr uint8_t kAll =
    engine::kPersistSaved | engine::kPersistLoadPhase1 | engine::kPersistLoadPhase2 | engine::kPersistDefault;

// clang-format off
constexpr PersistRow kPixelFormat[] = {
    {.id = sdk::FG_PIXELFORMAT, .key = "FG_PIXELFORMAT", .flags = kAll, .defaultValue = {.i = 1025}},  // RGB8
};
constexpr PersistRow kFormat[] = {
    {.id = sdk::FG_FORMAT, .key = "FG_FORMAT", .flags = kAll, .defaultValue = {.i = 2}},  // FG_COL24
};
constexpr PersistRow kWhiteBalanceAndLutSwitch[] = {
    {.id = sdk::FG_SCALINGFACTOR_RED, .key = "FG_SCALINGFACTOR_RED", .type = PersistType::Double, .flags = kAll, .defaultValue = {.d = 1.0}},
    {.id = sdk::FG_SCALINGFACTOR_BLUE, .key = "FG_SCALINGFACTOR_BLUE", .type = PersistType::Double, .flags = kAll, .defaultValue = {.d = 1.0}},
    {.id = sdk::FG_SCALINGFACTOR_GREEN, .key = "FG_SCALINGFACTOR_GREEN", .type = PersistType::Double, .flags = kAll, .defaultValue = {.d = 1.0}},
    {.id = sdk::FG_LUT_ENABLE, .key = "FG_LUT_ENABLE", .flags = kAll, .defaultValue = {.i = 0}},  // FG_OFF
};
// clang-format on

// The port section in catalogue order: 114 keys.
const auto kRows = engine::joinRuns<PersistRow, kPersistRowCount>({
    linescan::lineScanTimeoutKeys,
    kPixelFormat,
    linescan::lineScanCxpKeys,
    linescan::lineScanGeometryKeys,
    linescan::lineScanDebugKeys,
    kFormat,
    linescan::lineScanOutputKeys,
    kWhiteBalanceAndLutSwitch,
    linescan::lineScanLutKeys,
    linescan::lineScanTriggerKeys,
});

}  // namespace

const engine::PersistProfile persistProfile{.rows = kRows};

}  // namespace korv::trikromscan
