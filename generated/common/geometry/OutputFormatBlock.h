#pragma once

#include <array>
#include <cstdint>

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/common/geometry/OutputFormatHandlers.h"

namespace korv::engine {

// Output format, bit alignment, processing depth and custom shift; the formats and the depth are
// the applet's.
constexpr std::array<ParamRow, 4> outputFormatBlock(const EnumTable& formats, int32_t pixelDepth) {
    return {{
        sdkRow(sdk::FG_FORMAT,
               {.help = "Pixel format of the output image.",
                .start = {.i = 2},
                .check = {.kind = CheckKind::Table, .table = &formats},
                .set = geometry::setFormat,
                .persist = kPersistAll,
                .tree = {.label = "Output Format", .kind = ParameterKind::Enumeration, .access = 3}}),
        sdkRow(sdk::FG_BITALIGNMENT, {.help = "Defines if the output data are right aligned or left aligned.",
                                      .start = {.i = 1},
                                      .check = {.kind = CheckKind::Table, .table = &bitAlignmentTable},
                                      .set = geometry::setBitAlignment,
                                      .persist = kPersistAll,
                                      .tree = {.label = "Alignment", .kind = ParameterKind::Enumeration}}),
        sdkRow(sdk::FG_PIXELDEPTH, {.help = "Internal processing bit depth of the applet.",
                                    .access = Access::ReadOnly,
                                    .getSource = GetSource::Constant,
                                    .constant = pixelDepth,
                                    .tree = {.label = "Pixel Depth",
                                             .kind = ParameterKind::Integer,
                                             .unit = "bit",
                                             .intMax = 128,
                                             .intStep = 1}}),
        // The node shows 0 to 15, the shifts of the widest (16-bit) format, until a format is applied;
        // each applied format sets its maximum to that format's bits minus 1
        // (updateCustomBitShiftRightMax), the bound the setter checks against the current format. A
        // bound that follows another parameter has no place in a range check, so the row has none.
        sdkRow(sdk::FG_CUSTOM_BIT_SHIFT_RIGHT,
               {.help = "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom.",
                .set = geometry::setCustomBitShiftRight,
                .setterCheckInLoad = geometry::checkCustomBitShiftRightInLoad,
                .persist = kPersistAll,
                .tree = {.label = "Bit Shift Right",
                         .kind = ParameterKind::Integer,
                         .mode = 2,
                         .unit = "bit",
                         .intMax = 15,
                         .intStep = 1}}),
    }};
}

}  // namespace korv::engine
