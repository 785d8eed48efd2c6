#pragma once

#include "generated/common/AppletInfoBlock.h"
#include "generated/common/AppletRows.h"
#include "generated/common/CxpBlock.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/RgbColourBlocks.h"
#include "generated/common/RuntimeBlock.h"
#include "generated/common/areatrigger/AreaTriggerBlock.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/geometry/OutputFormatBlock.h"
#include "generated/common/lut/ColourLutBlock.h"
#include "generated/common/lut/LutProfile.h"
#include "generated/common/lut/ProcessingBlock.h"
#include "generated/common/status/BufferStatusBlock.h"
#include "generated/common/status/SystemMonitorBlock.h"
#include "generated/trikromframe/EnumTables.h"

// The SDK parameters of trikromframe: the shared blocks in catalogue order.
namespace korv::trikromframe {

// A 16-bit x range with a 4-pixel ROI step and RGB formats.
inline constexpr engine::GeometryProfile geometryProfile = engine::sixteenBitGeometry(
    {.widthMin = 8, .xStep = 4, .pixelClass = 4, .sensorWidthLimitXMirrored = 0x4000});

// Three colour tables of 16384 entries, 14 bits in and 16 out, behind the design's switch.
inline constexpr engine::LutProfile lutProfile{
    .inBits = 14, .outBits = 16, .channels = engine::kRgbLutChannels, .hasSwitch = true};

inline constexpr auto paramRows = engine::appletRows(
    engine::appletInfoBlock, engine::systemMonitorBlock, engine::runtimeBlock, engine::rgbPixelFormatBlock,
    engine::cxpBlock, engine::debugBlock(geometryProfile), engine::geometryBlock(geometryProfile),
    engine::bufferStatusBlock, engine::outputFormatBlock(formatTable, geometryProfile.processingBits),
    engine::rgbCameraSimulatorBlock, engine::imageSelectorBlock, engine::lutSwitchBlock,
    engine::colourLutBlock(lutProfile), engine::processingBlock, engine::rgbWhiteBalanceBlock,
    engine::areaTriggerBlock(areatrigger::kTriggerClock125MHz));

static_assert(engine::rowsWellFormed(paramRows));
static_assert(engine::cataloguedCount(paramRows) == 162);

}  // namespace korv::trikromframe
