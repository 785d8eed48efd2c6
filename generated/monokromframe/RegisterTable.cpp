#include "generated/common/CxpRegisterRows.h"
#include "generated/common/ImageSelectorRegisterRows.h"
#include "generated/common/areatrigger/AreaTriggerRegisterRows.h"
#include "generated/common/camsim/CameraSimulatorRegisterRows.h"
#include "generated/common/geometry/GeometryRegisterRows.h"
#include "generated/common/geometry/OutputFormatRegisterRows.h"
#include "generated/common/status/AppletStatusRegisterRows.h"
#include "generated/common/status/BufferStatusRegisterRows.h"
#include "generated/monokromframe/Tables.h"

namespace korv::monokromframe {

namespace {

// The applet's own registers; the shared ones come from their families' register blocks.
// clang-format off
constexpr RegisterRow kLutContentRegisters[] = {
    {.key = Reg::LookupTableLookupTableLUTcontent, .path = "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
};
// clang-format on

}  // namespace

// Design registers in resolution order.
const std::array<RegisterRow, kRegisterCount> registerRows =
    joinRegisterRows(geometryRegisterRows, dynamicShiftRegisterRows, cameraSimulatorSizeRegisterRows,
                     kLutContentRegisters, areaTriggerResetRegisterRows, appletStatusRegisterRows,
                     cxpRegisterRows, bufferStatusRegisterRows, outputFormatRegisterRows,
                     cameraSimulatorRegisterRows, imageSelectorRegisterRows, areaTriggerRegisterRows);

}  // namespace korv::monokromframe
