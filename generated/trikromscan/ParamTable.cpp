/*
 * Builds trikromscan's SDK parameter list once from the shared line-scan runs. It splices in its
 * own RGB rows and appends a description row that stays outside the catalogue.
 */
#include "generated/common/EnumTables.h"
#include "generated/common/JoinedRuns.h"
#include "generated/linescan/LineScanParams.h"
#include "generated/linescan/LineScanSharedParams.h"
#include "generated/trikromscan/EnumTables.h"
#include "generated/trikromscan/Handlers.h"
#include "generated/trikromscan/Tables.h"

namespace korv::trikromscan {

namespace {

// The rows where trikromscan differs from the other line-scan applet: RGB pixel and colour output
// formats, white balance and the lookup-table switch, three colour tables and the gain range.
constexpr ParamRow pixelFormatParams[] = {
    {.id = sdk::FG_PIXELFORMAT,
     .name = "FG_PIXELFORMAT",
     .help = "Camera pixel format according to Pixel Format Naming Convention (PFNC).",
     .start = {.i = 1025},
     .check = {.kind = CheckKind::Table, .table = &pixelFormatTable},
     .set = geometry::setPixelFormat},
};

// FG_FORMAT is checked against formatTable and goes through geometry::setFormat rather than a
// direct register write.
constexpr ParamRow formatParams[] = {
    {.id = sdk::FG_FORMAT,
     .name = "FG_FORMAT",
     .help = "Selects the output pixel format of the DMA transfer.",
     .start = {.i = 2},
     .check = {.kind = CheckKind::Table, .table = &formatTable},
     .set = geometry::setFormat},
};

// The three gains start at 1.0 and accept 0.0 up to 3.9990234375, which is 4 minus 1/1024. They go
// straight to their registers as doubles, with no setter, in the order red, blue, green, which
// matches kColourHandlerRegisters. FG_LUT_ENABLE instead takes an on/off table value and has no
// register of its own; lut::setLutEnable handles it.
constexpr ParamRow whiteBalanceAndSwitchParams[] = {
    {.id = sdk::FG_SCALINGFACTOR_RED,
     .name = "FG_SCALINGFACTOR_RED",
     .help = "Red gain of the Rgb white balancing.",
     .kind = ValueKind::Double,
     .start = {.d = 1.0},
     .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 3.9990234375},
     .reg = Reg::WhiteBalanceWhiteRedCoefficient,
     .regType = kTypeDouble},
    {.id = sdk::FG_SCALINGFACTOR_BLUE,
     .name = "FG_SCALINGFACTOR_BLUE",
     .help = "Blue gain of the Rgb white balancing.",
     .kind = ValueKind::Double,
     .start = {.d = 1.0},
     .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 3.9990234375},
     .reg = Reg::WhiteBalanceWhiteBlueCoefficient,
     .regType = kTypeDouble},
    {.id = sdk::FG_SCALINGFACTOR_GREEN,
     .name = "FG_SCALINGFACTOR_GREEN",
     .help = "Green gain of the Rgb white balancing.",
     .kind = ValueKind::Double,
     .start = {.d = 1.0},
     .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 3.9990234375},
     .reg = Reg::WhiteBalanceWhiteGreenCoefficient,
     .regType = kTypeDouble},
    {.id = sdk::FG_LUT_ENABLE,
     .name = "FG_LUT_ENABLE",
     .help = "Switch the LUT and processing functionality on or off.",
     .check = {.kind = CheckKind::Table, .table = &onOffTable},
     .set = lut::setLutEnable},
};

// These are record rows with no start value or check. The three colours share the same four
// lookup-table functions and differ only in id, name and help.
constexpr ParamRow lutValueParams[] = {
    {.id = sdk::FG_LUT_VALUE_RED,
     .name = "FG_LUT_VALUE_RED",
     .help = "Sets or returns entries of the red lookup table.",
     .kind = ValueKind::Record,
     .set = lut::setLutValue,
     .setArray = lut::setLutValueArray,
     .get = lut::getLutValue,
     .getArray = lut::getLutValueArray},
    {.id = sdk::FG_LUT_VALUE_GREEN,
     .name = "FG_LUT_VALUE_GREEN",
     .help = "Sets or returns entries of the green lookup table.",
     .kind = ValueKind::Record,
     .set = lut::setLutValue,
     .setArray = lut::setLutValueArray,
     .get = lut::getLutValue,
     .getArray = lut::getLutValueArray},
    {.id = sdk::FG_LUT_VALUE_BLUE,
     .name = "FG_LUT_VALUE_BLUE",
     .help = "Sets or returns entries of the blue lookup table.",
     .kind = ValueKind::Record,
     .set = lut::setLutValue,
     .setArray = lut::setLutValueArray,
     .get = lut::getLutValue,
     .getArray = lut::getLutValueArray},
};

// The gain accepts 0.0 to 16384.0 and goes to lut::applyProcessing through apply rather than set,
// unlike the rows above.
constexpr ParamRow gainParams[] = {
    {.id = sdk::FG_PROCESSING_GAIN,
     .name = "FG_PROCESSING_GAIN",
     .help = "Gain correction value. Available when LUT functionality is enabled.",
     .kind = ValueKind::Double,
     .start = {.d = 1.0},
     .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 16384.0},
     .apply = lut::applyProcessing},
};

// Answered by GET only, absent from the catalogue.
constexpr ParamRow kDescriptionRow{
    .id = sdk::FG_PARAM_DESCR,
    .name = "FG_PARAM_DESCR",
    .kind = ValueKind::Text,
    .access = Access::ReadOnly,
    .catalogued = false,
};

}  // namespace

// The catalogue in its order: the shared line-scan runs with trikromscan's own rows between them,
// the trigger and I/O block last (indices 93 to 164).
std::span<const ParamRow> paramRows() {
    // Fifteen runs in catalogue order fill an array of kCatalogueSize + 1 rows; the one extra
    // place matches the single uncatalogued kDescriptionRow. That row comes last, so the
    // catalogued rows keep their indices. The function-local static is built on the first call
    // only.
    static const auto rows = joinRuns<ParamRow, kCatalogueSize + 1>({
        linescan::lineScanHeadParams,
        pixelFormatParams,
        linescan::lineScanCxpParams,
        linescan::lineScanGeometryParams,
        linescan::lineScanDebugParams,
        formatParams,
        linescan::lineScanOutputParams,
        whiteBalanceAndSwitchParams,
        linescan::lineScanLutHeadParams,
        lutValueParams,
        linescan::lineScanLutFileParams,
        gainParams,
        linescan::lineScanProcessingTailParams,
        linescan::lineScanTriggerParams,
        std::span<const ParamRow>(&kDescriptionRow, 1),
    });
    // Callers get a span over that static array, valid for the rest of the run.
    return rows;
}

}  // namespace korv::trikromscan
