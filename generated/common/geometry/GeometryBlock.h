/*
 * Builds the constant parameter rows of the image geometry, one block for the pixel format and one
 * for the vantage point, sensor size, ROI size and offsets. Each row ties an SDK id to its help
 * text, start value, check, setter and tree node; the setters, alone-checks and load checks are
 * the handlers of GeometryHandlers.h. Numeric tree limits come from the GeometryProfile passed in,
 * so each applet's profile yields its own rows while the handlers stay shared.
 */
#pragma once

#include <array>
#include <cstdint>

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/common/geometry/GeometryProfile.h"

namespace korv::engine {

// The camera's pixel format from the applet's table, `start` at start.
constexpr std::array<ParamRow, 1> pixelFormatBlock(const EnumTable& formats, int32_t start) {
    // The row keeps the address of `formats`, so that table must outlive the returned array; the
    // table check only accepts its codes, and the pixel-class and Bayer-phase work happens later
    // in setPixelFormat.
    return {{
        sdkRow(sdk::FG_PIXELFORMAT,
               {.help = "Camera pixel format according to Pixel Format Naming Convention (PFNC).",
                .start = {.i = start},
                .check = {.kind = CheckKind::Table, .table = &formats},
                .set = geometry::setPixelFormat,
                .persist = kPersistAll,
                .tree = {.label = "Pixel Format", .kind = ParameterKind::Enumeration}}),
    }};
}

// Vantage point, sensor size and region of interest. The size and offset nodes start at the geometry
// profile's limits, the most any other setting allows; each setter checks the current sensor size,
// offsets and buffer instead, and the limit updaters (GeometryHandlers.h) move the nodes' limits with
// them. Bounds that follow other parameters have no place in a range check, so these rows have none.
constexpr std::array<ParamRow, 7> geometryBlock(const GeometryProfile& profile) {
    // Row order here is the order of the returned array. The sizes start at 1024 and the offsets
    // carry no start value. Only the sensor width has a separate load check
    // (checkSensorWidthInLoad); the others use checkGeometryValueAlone. Width and XOffset step by
    // the profile's xStep, the rest by 1. The XOffset node maximum leaves room for the narrowest
    // image: with xLimit 4096 and widthMin 32 it is 4064.
    return {{
        sdkRow(sdk::FG_VANTAGEPOINT,
               {.help = "Vantage point. Use for mirroring. If VantagePoint is set to TopRight or BottomRight "
                        "Width + "
                        "XOffset must be smaller than SensorWidth. If VantagePoint is set to BottomLeft or "
                        "BottomRight "
                        "the Height + YOffset must be smaller than SensorHeight.",
                .check = {.kind = CheckKind::Table, .table = &vantagePointTable},
                .set = geometry::setVantagePoint,
                .persist = kPersistAll,
                .tree = {.label = "Vantage Point", .kind = ParameterKind::Enumeration, .access = 3}}),
        sdkRow(sdk::FG_SENSORWIDTH, {.help = "Sensor width in selected tap geometry. Value is ignored if "
                                             "vantage point = Top-Left. Available "
                                             "DRAM and SensorHeight limit the maximum SensorWidth.",
                                     .start = {.i = 1024},
                                     .set = geometry::setSensorWidth,
                                     .checkAlone = geometry::checkGeometryValueAlone,
                                     .setterCheckInLoad = geometry::checkSensorWidthInLoad,
                                     .persist = kPersistAll,
                                     .tree = {.label = "Sensor Width",
                                              .kind = ParameterKind::Integer,
                                              .access = 3,
                                              .mode = 2,
                                              .unit = "pixel",
                                              .intMin = profile.sensorWidthMin,
                                              .intMax = profile.sensorWidthLimit,
                                              .intStep = 1}}),
        sdkRow(sdk::FG_SENSORHEIGHT, {.help = "Sensor Height in selected tap geometry. Value is ignored if "
                                              "vantage point = TopLeft. Available "
                                              "DRAM and SensorWidth limit the maximum SensorHeight.",
                                      .start = {.i = 1024},
                                      .set = geometry::setSensorHeight,
                                      .checkAlone = geometry::checkGeometryValueAlone,
                                      .persist = kPersistAll,
                                      .tree = {.label = "Sensor Height",
                                               .kind = ParameterKind::Integer,
                                               .access = 3,
                                               .mode = 2,
                                               .unit = "pixel",
                                               .intMin = profile.sensorHeightMin,
                                               .intMax = profile.yLimit,
                                               .intStep = 1}}),
        sdkRow(sdk::FG_WIDTH, {.help = "Image width of the acquisition ROI. If VantagePoint is set to "
                                       "TopRight or BottomRight the With "
                                       "+ XOffset must be smaller than the SensorWidth.",
                               .start = {.i = 1024},
                               .set = geometry::setWidth,
                               .checkAlone = geometry::checkGeometryValueAlone,
                               .persist = kPersistAll,
                               .tree = {.label = "Width",
                                        .kind = ParameterKind::Integer,
                                        .access = 3,
                                        .mode = 2,
                                        .unit = "pixel",
                                        .intMin = profile.widthMin,
                                        .intMax = profile.xLimit,
                                        .intStep = static_cast<int32_t>(profile.xStep)}}),
        sdkRow(sdk::FG_HEIGHT, {.help = "Image height of the acquisition ROI. If VantagePoint is set to "
                                        "BottomLeft or BottomRight the "
                                        "Height + YOffset must be smaller than the SensorHeight.",
                                .start = {.i = 1024},
                                .set = geometry::setHeight,
                                .checkAlone = geometry::checkGeometryValueAlone,
                                .persist = kPersistAll,
                                .tree = {.label = "Height",
                                         .kind = ParameterKind::Integer,
                                         .access = 3,
                                         .mode = 2,
                                         .unit = "pixel",
                                         .intMin = profile.heightMin,
                                         .intMax = profile.yLimit,
                                         .intStep = 1}}),
        sdkRow(sdk::FG_XOFFSET, {.help = "X-offset of the acquisition ROI. If VantagePoint is set to "
                                         "TopRight or BottomRight the With + "
                                         "XOffset must be smaller than the SensorWidth.",
                                 .set = geometry::setXOffset,
                                 .checkAlone = geometry::checkGeometryValueAlone,
                                 .persist = kPersistAll,
                                 .tree = {.label = "XOffset",
                                          .kind = ParameterKind::Integer,
                                          .access = 3,
                                          .mode = 2,
                                          .unit = "pixel",
                                          .intMax = profile.xLimit - profile.widthMin,
                                          .intStep = static_cast<int32_t>(profile.xStep)}}),
        sdkRow(sdk::FG_YOFFSET, {.help = "Y-offset of the acquisition ROI.If VantagePoint is set to "
                                         "BottomLeft or BottomRight the Height "
                                         "+ YOffset must be smaller than the SensorHeight.",
                                 .set = geometry::setYOffset,
                                 .checkAlone = geometry::checkGeometryValueAlone,
                                 .persist = kPersistAll,
                                 .tree = {.label = "YOffset",
                                          .kind = ParameterKind::Integer,
                                          .access = 3,
                                          .mode = 2,
                                          .unit = "pixel",
                                          // at least one line of the limit stays below the offset
                                          .intMax = profile.yLimit - 1,
                                          .intStep = 1}}),
    }};
}

}  // namespace korv::engine
