#pragma once

#include <cfloat>
#include <cstdint>

#include "generated/common/AppletInfoBlock.h"
#include "generated/common/AppletRows.h"
#include "generated/common/CxpBlock.h"
#include "generated/common/ImageSelectorBlock.h"
#include "generated/common/RuntimeBlock.h"
#include "generated/common/areatrigger/AreaTriggerBlock.h"
#include "generated/common/camsim/CameraSimulatorBlock.h"
#include "generated/common/debug/DebugBlock.h"
#include "generated/common/geometry/GeometryBlock.h"
#include "generated/common/geometry/OutputFormatBlock.h"
#include "generated/common/lut/ColourLutBlock.h"
#include "generated/common/lut/ProcessingBlock.h"
#include "generated/common/status/BufferStatusBlock.h"
#include "generated/common/status/SystemMonitorBlock.h"
#include "generated/mosaikframe/EnumTables.h"
#include "generated/mosaikframe/Handlers.h"
#include "generated/mosaikframe/Profile.h"

// The SDK parameters of mosaikframe: its own rows and the shared blocks, in catalogue order.
namespace korv::mosaikframe::params {

using namespace korv::engine;

inline constexpr ParamRow pixelFormatRows[] = {
    {.id = sdk::FG_PIXELFORMAT,
     .name = "FG_PIXELFORMAT",
     .help = "Camera pixel format according to Pixel Format Naming Convention (PFNC).",
     .start = {.i = 785},
     .check = {.kind = CheckKind::Table, .table = &pixelFormatTable},
     .set = geometry::setPixelFormat,
     .persist = kPersistAll,
     .tree = {.label = "Pixel Format", .kind = ParameterKind::Enumeration}},
};

inline constexpr ParamRow whiteBalanceRows[] = {
    {.id = sdk::FG_SCALINGFACTOR_GREEN,
     .name = "FG_SCALINGFACTOR_GREEN",
     .help = "Green gain of the Bayer white balancing.",
     .kind = ValueKind::Double,
     .start = {.d = 1.0},
     .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 3.9990234375},
     .reg = Reg::BayerWhiteGreenCoefficient,
     .regType = kTypeDouble,
     .persist = kPersistAll,
     .tree = {.label = "Green Gain",
              .kind = ParameterKind::Float,
              .floatMax = 3.9990234375,
              .floatStep = 0.0009765625}},
    {.id = sdk::FG_SCALINGFACTOR_RED,
     .name = "FG_SCALINGFACTOR_RED",
     .help = "Red gain of the Bayer white balancing.",
     .kind = ValueKind::Double,
     .start = {.d = 1.0},
     .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 3.9990234375},
     .reg = Reg::BayerWhiteRedCoefficient,
     .regType = kTypeDouble,
     .persist = kPersistAll,
     .tree = {.label = "Red Gain",
              .kind = ParameterKind::Float,
              .floatMax = 3.9990234375,
              .floatStep = 0.0009765625}},
    {.id = sdk::FG_SCALINGFACTOR_BLUE,
     .name = "FG_SCALINGFACTOR_BLUE",
     .help = "Blue gain of the Bayer white balancing.",
     .kind = ValueKind::Double,
     .start = {.d = 1.0},
     .check = {.kind = CheckKind::DoubleRange, .dmin = 0.0, .dmax = 3.9990234375},
     .reg = Reg::BayerWhiteBlueCoefficient,
     .regType = kTypeDouble,
     .persist = kPersistAll,
     .tree = {.label = "Blue Gain",
              .kind = ParameterKind::Float,
              .floatMax = 3.9990234375,
              .floatStep = 0.0009765625}},
};

}  // namespace korv::mosaikframe::params

namespace korv::mosaikframe {

inline constexpr auto paramRows = engine::appletRows(
    engine::appletInfoBlock, engine::systemMonitorBlock, engine::runtimeBlock,
    engine::debugBlock(geometryProfile), params::pixelFormatRows, engine::cxpBlock,
    engine::geometryBlock(geometryProfile), engine::bufferStatusBlock,
    engine::outputFormatBlock(formatTable, geometryProfile.processingBits), engine::cameraSimulatorBlock,
    engine::imageSelectorBlock, engine::colourLutBlock(lutProfile), engine::processingBlock,
    params::whiteBalanceRows, engine::areaTriggerBlock(areaTriggerClock));

static_assert(engine::rowsWellFormed(paramRows));
static_assert(engine::cataloguedCount(paramRows) == 161);

}  // namespace korv::mosaikframe
