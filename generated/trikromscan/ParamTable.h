#pragma once

#include "generated/common/AppletInfoBlock.h"
#include "generated/common/AppletRows.h"
#include "generated/common/CxpBlock.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/RgbColourBlocks.h"
#include "generated/common/RuntimeBlock.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/OutputFormatBlock.h"
#include "generated/common/lut/ColourLutBlock.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/lut/ProcessingBlock.h"
#include "generated/common/status/BufferStatusBlock.h"
#include "generated/common/status/SystemMonitorBlock.h"
#include "generated/linescan/LineScanImageRows.h"
#include "generated/linescan/LineScanParams.h"
#include "generated/trikromscan/EnumTables.h"

// The SDK parameters of trikromscan: the shared blocks and the line-scan block from index 93, in
// catalogue order.
namespace korv::trikromscan {

// Up to 0x10000 pixels by 0x7FFFFF lines with a 4-pixel ROI step and RGB formats.
inline constexpr engine::GeometryProfile geometryProfile = linescan::lineScanGeometry(
    {.widthMin = 4, .xStep = 4, .pixelClass = 4, .sensorWidthLimitXMirrored = 0x4000});

// Three colour tables of 16384 entries, 14 bits in and 16 out, behind the design's switch.
inline constexpr engine::LutProfile lutProfile{
    .inBits = 14, .outBits = 16, .channels = engine::kRgbLutChannels, .hasSwitch = true};

inline constexpr auto paramRows = engine::appletRows(
    engine::appletInfoBlock, engine::systemMonitorBlock, engine::runtimeBlock, engine::rgbPixelFormatBlock,
    engine::cxpBlock, linescan::lineScanGeometryBlock(geometryProfile), engine::bufferStatusBlock,
    engine::debugBlock(geometryProfile),
    engine::outputFormatBlock(formatTable, geometryProfile.processingBits),
    linescan::lineScanCameraSimulatorBlock, engine::imageSelectorBlock, engine::rgbWhiteBalanceBlock,
    engine::lutSwitchBlock, engine::colourLutBlock(lutProfile), engine::processingBlock,
    linescan::lineScanTriggerParams);

static_assert(engine::rowsWellFormed(paramRows));
static_assert(engine::cataloguedCount(paramRows) == 165);

}  // namespace korv::trikromscan
