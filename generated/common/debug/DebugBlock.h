/*
 * Builds the 13 rows of the debug image-injection parameters from a geometry profile. Each row
 * pairs an SDK id with its help text, value kind, check, handlers from debug:: and tree node. The
 * handlers act on the design module chosen by the debug source's shadow. Only the output-position
 * rows take their bounds from the profile; the other rows are fixed. Being constexpr, the array
 * can be built at compile time for a constant profile.
 */
#pragma once

#include <array>

#include "generated/common/EnumTables.h"
#include "generated/common/ParamRow.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/debug/DebugHandlers.h"
#include "generated/common/geometry/GeometryProfile.h"

namespace korv::engine {

// The image-injection debug interface; the output position's limits are the geometry's.
constexpr std::array<ParamRow, 13> debugBlock(const GeometryProfile& profile) {
    // More than 13 initializers fail to compile, while fewer leave default rows at the end. The
    // insert row has no getter and starts at 1, so it acts only when written. The write-pixel
    // validate compares against this row's u64Max, so changing that node bound changes what the
    // setter accepts. The output-pixel intMax is replaced at run time by updateDebugOutPixelMax.
    // The debug file's checkAlone refuses texts of 256 or more characters.
    return {{
        // The node offers 0 to 10 whatever the design holds; the setter takes the index of one of the
        // design's modules (of at most kDesignInfoSlots), known only once the design is read.
        sdkRow(sdk::FG_DEBUGSOURCE, {.help = "Debug-Interface, Internal Use ONLY.",
                                     .set = debug::setDebugSource,
                                     .persist = kPersistSaved,
                                     .tree = {.label = "Debug Source",
                                              .kind = ParameterKind::Integer,
                                              .mode = 2,
                                              .intMax = 10,
                                              .intStep = 1}}),
        sdkRow(sdk::FG_DEBUGSOURCENAME,
               {.help = "Debug-Interface, Internal Use ONLY.",
                .kind = ValueKind::Text,
                .access = Access::ReadOnly,
                .get = debug::getDebugSourceName,
                .tree = {.label = "Debug Source Name", .kind = ParameterKind::String}}),
        sdkRow(sdk::FG_DEBUGINENABLE,
               {.help = "Debug-Interface, Internal Use ONLY.",
                .check = {.kind = CheckKind::Table, .table = &onOffTable},
                .apply = debug::applyDebugInEnable,
                .get = debug::getDebugInEnable,
                .persist = kPersistSaved,
                .tree = {.label = "Debug Input Mode", .kind = ParameterKind::Enumeration}}),
        sdkRow(sdk::FG_DEBUGFILE, {.help = "Debug-Interface, Internal Use ONLY.",
                                   .kind = ValueKind::Text,
                                   .apply = debug::applyDebugFile,
                                   .checkAlone = debug::checkDebugFileAlone,
                                   .get = debug::getDebugFile,
                                   .persist = kPersistAll,
                                   .tree = {.label = "Debug File", .kind = ParameterKind::String}}),
        sdkRow(sdk::FG_DEBUGINSERT,
               {.help = "Debug-Interface, Internal Use ONLY.",
                .start = {.i = 1},
                .check = {.kind = CheckKind::Table, .table = &applyTable},
                .apply = debug::applyDebugInsert,
                .tree = {.label = "Debug Insert Image", .kind = ParameterKind::Enumeration}}),
        // Its validate takes exactly what the node shows, a pixel of up to 57 bits (a range check
        // holds no 64-bit bounds).
        sdkRow(sdk::FG_DEBUGWRITEPIXEL, {.help = "Debug-Interface, Internal Use ONLY.",
                                         .kind = ValueKind::UInt64,
                                         .validate = debug::validateDebugWritePixel,
                                         .apply = debug::applyDebugWritePixel,
                                         .tree = {.label = "Debug Write Pixel",
                                                  .kind = ParameterKind::Unsigned64,
                                                  .mode = 2,
                                                  .u64Max = 144115188075855871u,
                                                  .u64Step = 1}}),
        sdkRow(sdk::FG_DEBUGWRITEFLAG,
               {.help = "Debug-Interface, Internal Use ONLY.",
                .check = {.kind = CheckKind::Table, .table = &debugWriteFlagTable},
                .apply = debug::applyDebugWriteFlag,
                .tree = {.label = "Debug Write Flag", .kind = ParameterKind::Enumeration}}),
        sdkRow(sdk::FG_DEBUGOUTENABLE,
               {.help = "Debug-Interface, Internal Use ONLY.",
                .check = {.kind = CheckKind::Table, .table = &onOffTable},
                .apply = debug::applyDebugOutEnable,
                .get = debug::getDebugOutEnable,
                .persist = kPersistSaved,
                .tree = {.label = "Debug Output Mode", .kind = ParameterKind::Enumeration}}),
        sdkRow(sdk::FG_DEBUGOUTXPOS, {.help = "Debug-Interface, Internal Use ONLY.",
                                      .access = Access::ReadOnly,
                                      .get = debug::getDebugOutXPos,
                                      .tree = {.label = "Debug Output XPosition",
                                               .kind = ParameterKind::Integer,
                                               .unit = "pixel",
                                               .intMin = profile.widthMin,
                                               .intMax = profile.xLimit,
                                               .intStep = 1}}),
        sdkRow(sdk::FG_DEBUGOUTYPOS, {.help = "Debug-Interface, Internal Use ONLY.",
                                      .access = Access::ReadOnly,
                                      .get = debug::getDebugOutYPos,
                                      .tree = {.label = "Debug Output YPosition",
                                               .kind = ParameterKind::Integer,
                                               .unit = "pixel",
                                               .intMin = profile.heightMin,
                                               .intMax = profile.yLimit,
                                               .intStep = 1}}),
        sdkRow(sdk::FG_DEBUGOUTPIXEL, {.help = "Debug-Interface, Internal Use ONLY.",
                                       .access = Access::ReadOnly,
                                       .get = debug::getDebugOutPixel,
                                       .tree = {.label = "Debug Output Pixel",
                                                .kind = ParameterKind::Integer,
                                                .mode = 2,
                                                .unit = "pixel",
                                                .intMax = 0xFFFFFFFFu,
                                                .intStep = 1}}),
        sdkRow(sdk::FG_DEBUGREADY, {.help = "Debug-Interface, Internal Use ONLY.",
                                    .access = Access::ReadOnly,
                                    .get = debug::getDebugReady,
                                    .tree = {.label = "Debug Write Ready",
                                             .kind = ParameterKind::Enumeration,
                                             .table = &yesNoTable}}),
        sdkRow(sdk::FG_DEBUGSAVECONFIG,
               {.help = "Debug-Interface, Internal Use ONLY.",
                .kind = ValueKind::Text,
                .apply = debug::applyDebugSaveConfig,
                .tree = {.label = "Debug Save Config", .kind = ParameterKind::String, .filter = "*.tcf"}}),
    }};
}

}  // namespace korv::engine
