#pragma once

#include "generated/common/ParameterEngine.h"
#include "generated/common/RegisterKeys.h"
#include "generated/common/geometry/GeometryProfile.h"

// What both line-scan applets state alike to the geometry family: the image size and the
// image-trigger write that follows every vertical geometry change.
namespace korv::linescan {

// The y offset reaches a line-scan design only through the image-trigger registers.
void writeImageTriggerOfGeometry(engine::ParameterEngine& engine);

// A line-scan image of up to 0x7FFFFF lines: no buffer y-offset register, height and y offset each
// bounded alone, and the image-trigger write after every vertical change.
constexpr engine::GeometryProfile lineScanGeometry(const engine::PixelGeometry& pixels) {
    engine::GeometryProfile profile = engine::sixteenBitGeometry(pixels);
    profile.yLimit = 0x7fffff;
    profile.hasBufferYOffset = false;
    profile.offsetBoundsHeight = false;
    profile.afterVerticalWrite = writeImageTriggerOfGeometry;
    return profile;
}

}  // namespace korv::linescan
