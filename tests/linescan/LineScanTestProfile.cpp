/*
 * Builds a standalone profile named "linescantest" around the line-scan block. It puts two
 * geometry rows, for height and y offset, ahead of the block's trigger parameters, and the
 * image-height registers ahead of the trigger registers. It adds the block's enum tables and
 * events, plus one group of handler registers. The two apply steps keep the image-trigger
 * registers consistent with whichever geometry value changed. The vectors are defined before the
 * profile in this file, so they are initialised before it refers to them.
 */
#include <span>
#include <vector>

#include "LineScanFixture.h"
#include "generated/linescan/ImageTrigger.h"
#include "generated/linescan/LineScanEvents.h"
#include "generated/linescan/LineScanParams.h"
#include "generated/linescan/LineScanRegisters.h"
#include "generated/linescan/LineScanTables.h"

namespace korv::linescan_testing {
namespace {

using namespace engine;

// The geometry step an applet runs: its own checks and buffer writes (none here), then the
// image-trigger registers with the new value and the other geometry shadow.
void applyHeight(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    // The argument order is y offset, height, trigger mode; here the height comes from the new
    // value and the offset and mode from their shadows.
    linescan::writeImageTriggerRegisters(engine, engine.shadow(sdk::FG_YOFFSET).i, value.i,
                                         engine.shadow(sdk::FG_IMGTRIGGERMODE).i);
}

// Mirror of applyHeight: the new value fills the offset slot, and the height is read from its
// shadow.
void applyYOffset(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    linescan::writeImageTriggerRegisters(engine, value.i, engine.shadow(sdk::FG_HEIGHT).i,
                                         engine.shadow(sdk::FG_IMGTRIGGERMODE).i);
}

// Height starts at 1024 and may be 1 to 0x7FFFFF; the y offset has no start value and may be 0 to
// 0x7FFFFE.
const ParamRow geometryRows[] = {
    {.id = sdk::FG_HEIGHT,
     .name = "FG_HEIGHT",
     .start = {.i = 1024},
     .check = {.kind = CheckKind::SignedRange, .min = 1, .max = 0x7FFFFF},
     .apply = applyHeight},
    {.id = sdk::FG_YOFFSET,
     .name = "FG_YOFFSET",
     .check = {.kind = CheckKind::SignedRange, .min = 0, .max = 0x7FFFFE},
     .apply = applyYOffset},
};

// Geometry rows first, then the block's rows, in the order the profile lists them.
std::vector<ParamRow> joinedRows() {
    std::vector<ParamRow> rows(std::begin(geometryRows), std::end(geometryRows));
    rows.insert(rows.end(), std::begin(linescan::lineScanTriggerParams),
                std::end(linescan::lineScanTriggerParams));
    return rows;
}

std::vector<RegisterRow> joinedRegisters() {
    std::vector<RegisterRow> rows(std::begin(linescan::lineScanImageHeightRegisters),
                                  std::end(linescan::lineScanImageHeightRegisters));
    rows.insert(rows.end(), std::begin(linescan::lineScanTriggerRegisters),
                std::end(linescan::lineScanTriggerRegisters));
    return rows;
}

const std::vector<ParamRow> rows = joinedRows();
const std::vector<RegisterRow> registers = joinedRegisters();
// A single group holding every key the block's handlers write.
const std::span<const Reg> handlerRegisters[] = {linescan::kLineScanRegisterKeys};

const AppletProfile profile{
    .appletName = "linescantest",
    .params = rows,
    .registers = registers,
    .enumTables = linescan::lineScanEnumTables,
    .events = linescan::lineScanEvents,
    .handlerRegisters = handlerRegisters,
};

}  // namespace

const AppletProfile& lineScanTestProfile() {
    return profile;
}

}  // namespace korv::linescan_testing
