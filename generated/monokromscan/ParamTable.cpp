#include "generated/common/EnumTables.h"
#include "generated/common/JoinedRuns.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/common/geometry/OutputFormatHandlers.h"
#include "generated/common/lut/LutHandlers.h"
#include "generated/linescan/LineScanParams.h"
#include "generated/linescan/LineScanSharedParams.h"
#include "generated/monokromscan/Families.h"
#include "generated/monokromscan/Tables.h"

namespace korv::monokromscan {

namespace {

// The rows where monokromscan differs from the other line-scan applet: Mono pixel and gray output
// formats, the one gray table and the gain range of 16-bit processing.
constexpr ParamRow pixelFormatParams[] = {
    {.id = sdk::FG_PIXELFORMAT,
     .name = "FG_PIXELFORMAT",
     .help = "Camera pixel format according to Pixel Format Naming Convention (PFNC).",
     .start = {.i = 257},
     .check = {.kind = CheckKind::Table, .table = &monoPixelFormatTable},
     .set = geometry::setPixelFormat},
};

constexpr ParamRow formatParams[] = {
    {.id = sdk::FG_FORMAT,
     .name = "FG_FORMAT",
     .help = "Selects the output pixel format of the DMA transfer.",
     .start = {.i = 3},
     .check = {.kind = CheckKind::Table, .table = &grayFormatTable},
     .set = geometry::setFormat},
};

constexpr ParamRow lutValueParams[] = {
    {.id = sdk::FG_LUT_VALUE,
     .name = "FG_LUT_VALUE",
     .help = "Field with LUT Values.",
     .kind = ValueKind::Record,
     .set = lut::setLutValue,
     .setArray = lut::setLutValueArray,
     .get = lut::getLutValue,
     .getArray = lut::getLutValueArray},
};

constexpr ParamRow gainParams[] = {
    {.id = sdk::FG_PROCESSING_GAIN,
     .name = "FG_PROCESSING_GAIN",
     .help = "Gain correction value. Available when LUT functionality is enabled.",
     .kind = ValueKind::Double,
     .start = {.d = 1.0},
     .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = kGainMax},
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

// The catalogue in its order: the shared line-scan runs with monokromscan's own rows between them,
// the debug block before the geometry, the trigger and I/O block last (indices 87 to 158).
std::span<const ParamRow> paramRows() {
    static const auto rows = joinRuns<ParamRow, kCatalogueSize + 1>({
        linescan::lineScanHeadParams,
        pixelFormatParams,
        linescan::lineScanCxpParams,
        linescan::lineScanDebugParams,
        linescan::lineScanGeometryParams,
        formatParams,
        linescan::lineScanOutputParams,
        linescan::lineScanLutHeadParams,
        lutValueParams,
        linescan::lineScanLutFileParams,
        gainParams,
        linescan::lineScanProcessingTailParams,
        linescan::lineScanTriggerParams,
        std::span<const ParamRow>(&kDescriptionRow, 1),
    });
    return rows;
}

}  // namespace korv::monokromscan
