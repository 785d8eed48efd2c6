/*
 * After a geometry change, passes the shadowed y offset, height and image trigger mode to the
 * image-trigger register write.
 */
#include "generated/linescan/LineScanGeometry.h"

#include "generated/common/SdkParameterIds.h"
#include "generated/linescan/ImageTrigger.h"

namespace korv::linescan {

void writeImageTriggerOfGeometry(engine::ParameterEngine& engine) {
    writeImageTriggerRegisters(engine, engine.shadow(sdk::FG_YOFFSET).i, engine.shadow(sdk::FG_HEIGHT).i,
                               engine.shadow(sdk::FG_IMGTRIGGERMODE).i);
}

}  // namespace korv::linescan
