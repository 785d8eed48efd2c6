/*
 * Builds, at compile time, the parameter-tree rows that both line-scan applets share, with five
 * constexpr functions that each return a fixed-size std::array of TreeNodeRow. A row is either a
 * category, with a label and an optional parent, or a node that ties a label, an SDK name and id,
 * a kind, limits or entries, access, mode and unit. A parent is the path of category labels joined
 * by " / ", and every parent named here is created by an earlier row, across runs as well. The I/O
 * run opens under ROI from the geometry run, and later runs hang under the property run's Lookup
 * Table, so reordering the runs breaks that rule.
 */
#pragma once

#include <array>
#include <cfloat>
#include <cstdint>
#include <span>

#include "generated/common/EnumTables.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/tree/TreeNodeRow.h"
#include "generated/linescan/LineScanTables.h"

// The parameter-tree nodes both line-scan applets share, in creation order, as runs between the
// nodes only one of them has (white balance, the lookup-table switch, the table values). Where the
// two differ only in a limit or an enumeration, the run is built from the applet's values. Units are
// 8-bit texts; the micro sign is the byte 0xB5.
namespace korv::linescan {

// clang-format off

// CoaXPress, sensor geometry and region of interest: the pixel formats, the smallest width and the
// step of width and x offset are the applet's.
constexpr std::array<engine::TreeNodeRow, 11> lineScanGeometryNodes(std::span<const engine::EnumEntry> pixelFormats, std::uint32_t widthMin, std::int32_t xStep) {
    using namespace korv::engine;
    // The Pixel Format node stores pixelFormats as a span and does not copy it, so the entry table
    // behind it must outlive the returned rows. widthMin is the floor of both Sensor Width and ROI
    // Width, each capped at 65536. xStep is the step of Width and XOffset and also lowers the
    // XOffset ceiling: an xStep of 8 gives XOffset 0 to 65528 in steps of 8. The 11 in the return
    // type must match the rows. An extra row does not compile, and a missing one leaves a row of
    // default member values at the end.
    return {{
    {.kind = ParameterKind::Category, .label = "CoaXPress"},
    {.kind = ParameterKind::Enumeration, .parent = "CoaXPress", .label = "Pixel Format", .sdkName = "FG_PIXELFORMAT", .entries = pixelFormats, .access = 7, .mode = 1, .id = sdk::FG_PIXELFORMAT},
    {.kind = ParameterKind::Enumeration, .parent = "CoaXPress", .label = "CXP Trigger Packet Mode", .sdkName = "FG_CXP_TRIGGER_PACKET_MODE", .entries = cxpTriggerPacketModeEntries, .access = 7, .mode = 1, .id = sdk::FG_CXP_TRIGGER_PACKET_MODE},
    {.kind = ParameterKind::Category, .label = "Sensor Geometry"},
    {.kind = ParameterKind::Enumeration, .parent = "Sensor Geometry", .label = "Vantage Point", .sdkName = "FG_VANTAGEPOINT", .entries = vantagePointEntries, .access = 3, .mode = 1, .id = sdk::FG_VANTAGEPOINT},
    {.kind = ParameterKind::Integer, .parent = "Sensor Geometry", .label = "Sensor Width", .sdkName = "FG_SENSORWIDTH", .intMin = widthMin, .intMax = 65536, .intStep = 1, .access = 3, .mode = 2, .unit = "pixel", .id = sdk::FG_SENSORWIDTH},
    {.kind = ParameterKind::Integer, .parent = "Sensor Geometry", .label = "Sensor Height", .sdkName = "FG_SENSORHEIGHT", .intMin = 1, .intMax = 8388607, .intStep = 1, .access = 3, .mode = 2, .unit = "pixel", .id = sdk::FG_SENSORHEIGHT},
    {.kind = ParameterKind::Category, .label = "ROI"},
    {.kind = ParameterKind::Integer, .parent = "ROI", .label = "Width", .sdkName = "FG_WIDTH", .intMin = widthMin, .intMax = 65536, .intStep = xStep, .access = 3, .mode = 2, .unit = "pixel", .id = sdk::FG_WIDTH},
    {.kind = ParameterKind::Integer, .parent = "ROI", .label = "Height", .sdkName = "FG_HEIGHT", .intMin = 1, .intMax = 8388607, .intStep = 1, .access = 3, .mode = 2, .unit = "pixel", .id = sdk::FG_HEIGHT},
    {.kind = ParameterKind::Integer, .parent = "ROI", .label = "XOffset", .sdkName = "FG_XOFFSET", .intMin = 0, .intMax = 65536 - static_cast<std::uint32_t>(xStep), .intStep = xStep, .access = 3, .mode = 2, .unit = "pixel", .id = sdk::FG_XOFFSET},
    }};
}

// Digital I/O, line trigger, image trigger, signal analyser, overflow and image selector.
constexpr std::array<engine::TreeNodeRow, 94> lineScanIoNodes() {
    using namespace korv::engine;
    // The run opens with YOffset, whose parent ROI is created by lineScanGeometryNodes, so this
    // run must be created after that one. Times step by 0.008 microseconds: the Period runs from
    // 0.512 to 2097.144, that is 64 to 262143 steps; debouncing runs from 0.008 to 30.0, or 1 to
    // 3750 steps; the analyser periods reach 34359738.36, or 4294967295 steps. The pulse-count
    // difference is an Integer64 from -4294967296 to 4294967295. The micro sign sits in its own
    // literal, so its hex escape ends at that byte.
    return {{
    {.kind = ParameterKind::Integer, .parent = "ROI", .label = "YOffset", .sdkName = "FG_YOFFSET", .intMin = 0, .intMax = 8388606, .intStep = 1, .access = 3, .mode = 2, .unit = "pixel", .id = sdk::FG_YOFFSET},
    {.kind = ParameterKind::Category, .label = "Digital I/O"},
    {.kind = ParameterKind::Category, .parent = "Digital I/O", .label = "Camera"},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / Camera", .label = "Camera Trigger Source", .sdkName = "FG_TRIGGERCAMERA_SOURCE", .entries = linescan::outputSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGERCAMERA_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / Camera", .label = "Camera Trigger Output Polarity", .sdkName = "FG_TRIGGERCAMERA_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGERCAMERA_POLARITY},
    {.kind = ParameterKind::Category, .parent = "Digital I/O", .label = "GPO"},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 0 Source", .sdkName = "FG_TRIGGEROUT_GPO_0_SOURCE", .entries = linescan::outputSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_0_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 0 Polarity", .sdkName = "FG_TRIGGEROUT_GPO_0_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_0_POLARITY},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 1 Source", .sdkName = "FG_TRIGGEROUT_GPO_1_SOURCE", .entries = linescan::outputSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_1_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 1 Polarity", .sdkName = "FG_TRIGGEROUT_GPO_1_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_1_POLARITY},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 2 Source", .sdkName = "FG_TRIGGEROUT_GPO_2_SOURCE", .entries = linescan::outputSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_2_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 2 Polarity", .sdkName = "FG_TRIGGEROUT_GPO_2_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_2_POLARITY},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 3 Source", .sdkName = "FG_TRIGGEROUT_GPO_3_SOURCE", .entries = linescan::outputSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_3_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 3 Polarity", .sdkName = "FG_TRIGGEROUT_GPO_3_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_3_POLARITY},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 4 Source", .sdkName = "FG_TRIGGEROUT_GPO_4_SOURCE", .entries = linescan::outputSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_4_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 4 Polarity", .sdkName = "FG_TRIGGEROUT_GPO_4_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_4_POLARITY},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 5 Source", .sdkName = "FG_TRIGGEROUT_GPO_5_SOURCE", .entries = linescan::outputSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_5_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 5 Polarity", .sdkName = "FG_TRIGGEROUT_GPO_5_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_5_POLARITY},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 6 Source", .sdkName = "FG_TRIGGEROUT_GPO_6_SOURCE", .entries = linescan::outputSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_6_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 6 Polarity", .sdkName = "FG_TRIGGEROUT_GPO_6_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_6_POLARITY},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 7 Source", .sdkName = "FG_TRIGGEROUT_GPO_7_SOURCE", .entries = linescan::outputSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_7_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "GPO 7 Polarity", .sdkName = "FG_TRIGGEROUT_GPO_7_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_GPO_7_POLARITY},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "Front GPO 0 Source", .sdkName = "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", .entries = linescan::outputSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "Front GPO 0 Polarity", .sdkName = "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "Front GPO 1 Source", .sdkName = "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", .entries = linescan::outputSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / GPO", .label = "Front GPO 1 Polarity", .sdkName = "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY},
    {.kind = ParameterKind::SignedInteger, .parent = "Digital I/O / GPO", .label = "Legacy Digital Output", .sdkName = "FG_DIGIO_OUTPUT", .signedMin = -1, .signedMax = 3, .signedStep = 1, .access = 7, .mode = 1, .id = sdk::FG_DIGIO_OUTPUT},
    {.kind = ParameterKind::Category, .parent = "Digital I/O", .label = "GPI"},
    {.kind = ParameterKind::Integer, .parent = "Digital I/O / GPI", .label = "Digital Input", .sdkName = "FG_DIGIO_INPUT", .intMin = 0, .intMax = 4095, .intStep = 1, .access = 1, .mode = 1, .id = sdk::FG_DIGIO_INPUT},
    {.kind = ParameterKind::Category, .parent = "Digital I/O", .label = "Event Source"},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / Event Source", .label = "Custom Signal Event 0 Source", .sdkName = "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", .entries = linescan::analyzerSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / Event Source", .label = "Custom Signal Event 0 Polarity", .sdkName = "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / Event Source", .label = "Custom Signal Event 1 Source", .sdkName = "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", .entries = linescan::analyzerSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Digital I/O / Event Source", .label = "Custom Signal Event 1 Polarity", .sdkName = "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY},
    {.kind = ParameterKind::Category, .label = "Line Trigger / ExSync"},
    {.kind = ParameterKind::Category, .parent = "Line Trigger / ExSync", .label = "Line Trigger Input"},
    {.kind = ParameterKind::Category, .parent = "Line Trigger / ExSync / Line Trigger Input", .label = "Downscale"},
    {.kind = ParameterKind::Integer, .parent = "Line Trigger / ExSync / Line Trigger Input / Downscale", .label = "Downscale", .sdkName = "FG_LINE_DOWNSCALE", .intMin = 1, .intMax = 255, .intStep = 1, .access = 3, .mode = 1, .unit = "pulses", .id = sdk::FG_LINE_DOWNSCALE},
    {.kind = ParameterKind::Integer, .parent = "Line Trigger / ExSync / Line Trigger Input / Downscale", .label = "Phase", .sdkName = "FG_LINE_DOWNSCALEINIT", .intMin = 1, .intMax = 255, .intStep = 1, .access = 3, .mode = 1, .unit = "pulses", .id = sdk::FG_LINE_DOWNSCALEINIT},
    {.kind = ParameterKind::Enumeration, .parent = "Line Trigger / ExSync / Line Trigger Input", .label = "Source A", .sdkName = "FG_LINETRIGGERINSRC", .entries = linescan::triggerInSrcEntries, .access = 7, .mode = 1, .id = sdk::FG_LINETRIGGERINSRC},
    {.kind = ParameterKind::Enumeration, .parent = "Line Trigger / ExSync / Line Trigger Input", .label = "Input Polarity", .sdkName = "FG_LINETRIGGERINPOLARITY", .entries = linescan::inputPolarityEntries, .access = 7, .mode = 1, .id = sdk::FG_LINETRIGGERINPOLARITY},
    {.kind = ParameterKind::Float, .parent = "Line Trigger / ExSync / Line Trigger Input", .label = "Debouncing Time", .sdkName = "FG_LINETRIGGERDEBOUNCING", .floatMin = 0.008, .floatMax = 30.0, .floatStep = 0.008, .access = 7, .mode = 1, .unit = "\xB5" "s", .id = sdk::FG_LINETRIGGERDEBOUNCING},
    {.kind = ParameterKind::Category, .parent = "Line Trigger / ExSync", .label = "Shaft Encoder A/B Filter"},
    {.kind = ParameterKind::Enumeration, .parent = "Line Trigger / ExSync / Shaft Encoder A/B Filter", .label = "Enable", .sdkName = "FG_SHAFTENCODERON", .entries = onOffEntries, .access = 7, .mode = 1, .id = sdk::FG_SHAFTENCODERON},
    {.kind = ParameterKind::Enumeration, .parent = "Line Trigger / ExSync / Shaft Encoder A/B Filter", .label = "Shaft Encoder Mode", .sdkName = "FG_SHAFTENCODERMODE", .entries = linescan::shaftEncoderModeEntries, .access = 7, .mode = 1, .id = sdk::FG_SHAFTENCODERMODE},
    {.kind = ParameterKind::Enumeration, .parent = "Line Trigger / ExSync / Shaft Encoder A/B Filter", .label = "Source B", .sdkName = "FG_SHAFTENCODERINSRC", .entries = linescan::triggerInSrcEntries, .access = 7, .mode = 1, .id = sdk::FG_SHAFTENCODERINSRC},
    {.kind = ParameterKind::Enumeration, .parent = "Line Trigger / ExSync / Shaft Encoder A/B Filter", .label = "Leading Signal", .sdkName = "FG_SHAFTENCODERLEADING", .entries = linescan::shaftEncoderLeadingEntries, .access = 7, .mode = 1, .id = sdk::FG_SHAFTENCODERLEADING},
    {.kind = ParameterKind::Enumeration, .parent = "Line Trigger / ExSync / Shaft Encoder A/B Filter", .label = "Compensation Enable", .sdkName = "FG_SHAFTENCODER_COMPENSATION_ENABLE", .entries = onOffEntries, .access = 7, .mode = 1, .id = sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE},
    {.kind = ParameterKind::Integer, .parent = "Line Trigger / ExSync / Shaft Encoder A/B Filter", .label = "Compensation Count", .sdkName = "FG_SHAFTENCODER_COMPENSATION_COUNT", .intMin = 0, .intMax = 1048575, .intStep = 1, .access = 7, .mode = 1, .unit = "pulses", .id = sdk::FG_SHAFTENCODER_COMPENSATION_COUNT},
    {.kind = ParameterKind::Category, .parent = "Line Trigger / ExSync", .label = "ExSync Output"},
    {.kind = ParameterKind::Float, .parent = "Line Trigger / ExSync / ExSync Output", .label = "Period", .sdkName = "FG_LINEPERIODE", .floatMin = 0.512, .floatMax = 2097.144, .floatStep = 0.008, .access = 7, .mode = 1, .unit = "\xB5" "s", .id = sdk::FG_LINEPERIODE},
    {.kind = ParameterKind::Float, .parent = "Line Trigger / ExSync / ExSync Output", .label = "Exposure Time", .sdkName = "FG_LINEEXPOSURE", .floatMin = 0.512, .floatMax = 1048.0, .floatStep = 0.008, .access = 7, .mode = 2, .unit = "\xB5" "s", .id = sdk::FG_LINEEXPOSURE},
    {.kind = ParameterKind::Enumeration, .parent = "Line Trigger / ExSync / ExSync Output", .label = "Polarity", .sdkName = "FG_EXSYNCPOLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_EXSYNCPOLARITY},
    {.kind = ParameterKind::Float, .parent = "Line Trigger / ExSync / ExSync Output", .label = "Delay->Exsync", .sdkName = "FG_LINETRIGGERDELAY", .floatMin = 0.0, .floatMax = 1048.568, .floatStep = 0.008, .access = 7, .mode = 2, .unit = "\xB5" "s", .id = sdk::FG_LINETRIGGERDELAY},
    {.kind = ParameterKind::Enumeration, .parent = "Line Trigger / ExSync", .label = "Line Trigger Mode", .sdkName = "FG_LINETRIGGERMODE", .entries = linescan::lineTriggerModeEntries, .access = 3, .mode = 1, .id = sdk::FG_LINETRIGGERMODE},
    {.kind = ParameterKind::Enumeration, .parent = "Line Trigger / ExSync", .label = "Exsync Enable", .sdkName = "FG_EXSYNCON", .entries = onOffEntries, .access = 7, .mode = 1, .id = sdk::FG_EXSYNCON},
    {.kind = ParameterKind::Category, .label = "Image Trigger / Flash"},
    {.kind = ParameterKind::Category, .parent = "Image Trigger / Flash", .label = "Image Trigger Input"},
    {.kind = ParameterKind::Category, .parent = "Image Trigger / Flash / Image Trigger Input", .label = "Flash"},
    {.kind = ParameterKind::Enumeration, .parent = "Image Trigger / Flash / Image Trigger Input / Flash", .label = "Flash Polarity", .sdkName = "FG_FLASH_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_FLASH_POLARITY},
    {.kind = ParameterKind::Category, .parent = "Image Trigger / Flash / Image Trigger Input", .label = "Software Trigger"},
    {.kind = ParameterKind::Enumeration, .parent = "Image Trigger / Flash / Image Trigger Input / Software Trigger", .label = "Software Trigger Pulse", .sdkName = "FG_SENDSOFTWARETRIGGER", .entries = applyEntries, .access = 7, .mode = 1, .id = sdk::FG_SENDSOFTWARETRIGGER},
    {.kind = ParameterKind::Enumeration, .parent = "Image Trigger / Flash / Image Trigger Input / Software Trigger", .label = "Software Trigger State", .sdkName = "FG_SETSOFTWARETRIGGER", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_SETSOFTWARETRIGGER},
    {.kind = ParameterKind::Enumeration, .parent = "Image Trigger / Flash / Image Trigger Input", .label = "Source", .sdkName = "FG_IMGTRIGGERINSRC", .entries = linescan::imgTriggerInSrcEntries, .access = 7, .mode = 1, .id = sdk::FG_IMGTRIGGERINSRC},
    {.kind = ParameterKind::Enumeration, .parent = "Image Trigger / Flash / Image Trigger Input", .label = "Polarity", .sdkName = "FG_IMGTRIGGERINPOLARITY", .entries = linescan::inputPolarityEntries, .access = 7, .mode = 1, .id = sdk::FG_IMGTRIGGERINPOLARITY},
    {.kind = ParameterKind::Integer, .parent = "Image Trigger / Flash / Image Trigger Input", .label = "Gate Delay", .sdkName = "FG_IMGTRIGGERGATEDELAY", .intMin = 0, .intMax = 65535, .intStep = 1, .access = 3, .mode = 1, .unit = "lines", .id = sdk::FG_IMGTRIGGERGATEDELAY},
    {.kind = ParameterKind::Float, .parent = "Image Trigger / Flash / Image Trigger Input", .label = "Debouncing Time", .sdkName = "FG_IMGTRIGGERDEBOUNCING", .floatMin = 0.008, .floatMax = 30.0, .floatStep = 0.008, .access = 7, .mode = 1, .unit = "\xB5" "s", .id = sdk::FG_IMGTRIGGERDEBOUNCING},
    {.kind = ParameterKind::Integer, .parent = "Image Trigger / Flash / Image Trigger Input", .label = "Flash Delay->Image Trigger", .sdkName = "FG_STROBEPULSEDELAY", .intMin = 0, .intMax = 65535, .intStep = 1, .access = 3, .mode = 1, .unit = "lines", .id = sdk::FG_STROBEPULSEDELAY},
    {.kind = ParameterKind::Enumeration, .parent = "Image Trigger / Flash", .label = "Mode", .sdkName = "FG_IMGTRIGGERMODE", .entries = linescan::imgTriggerModeEntries, .access = 3, .mode = 1, .id = sdk::FG_IMGTRIGGERMODE},
    {.kind = ParameterKind::Enumeration, .parent = "Image Trigger / Flash", .label = "Image Trigger Enable", .sdkName = "FG_IMGTRIGGERON", .entries = onOffEntries, .access = 7, .mode = 1, .id = sdk::FG_IMGTRIGGERON},
    {.kind = ParameterKind::Enumeration, .parent = "Image Trigger / Flash", .label = "Flash Enable", .sdkName = "FG_FLASHON", .entries = onOffEntries, .access = 7, .mode = 1, .id = sdk::FG_FLASHON},
    {.kind = ParameterKind::Integer, .parent = "Image Trigger / Flash", .label = "Async Image Trigger Height", .sdkName = "FG_IMGTRIGGER_ASYNC_HEIGHT", .intMin = 1, .intMax = 16777216, .intStep = 1, .access = 3, .mode = 1, .unit = "lines", .id = sdk::FG_IMGTRIGGER_ASYNC_HEIGHT},
    {.kind = ParameterKind::Enumeration, .parent = "Image Trigger / Flash", .label = "Image Trigger is Busy", .sdkName = "FG_IMGTRIGGER_IS_BUSY", .entries = busyEntries, .access = 1, .mode = 1, .id = sdk::FG_IMGTRIGGER_IS_BUSY},
    {.kind = ParameterKind::Category, .label = "Signal Analyzer"},
    {.kind = ParameterKind::Enumeration, .parent = "Signal Analyzer", .label = "Signal Analyzer 0 Source", .sdkName = "FG_SIGNAL_ANALYZER_0_SOURCE", .entries = linescan::analyzerSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_SIGNAL_ANALYZER_0_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Signal Analyzer", .label = "Signal Analyzer 0 Polarity", .sdkName = "FG_SIGNAL_ANALYZER_0_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_SIGNAL_ANALYZER_0_POLARITY},
    {.kind = ParameterKind::Float, .parent = "Signal Analyzer", .label = "Signal Analyzer 0 Current Period", .sdkName = "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", .floatMin = 0.008, .floatMax = 34359738.36, .floatStep = 0.008, .access = 1, .mode = 1, .unit = "\xB5" "s", .id = sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT},
    {.kind = ParameterKind::Float, .parent = "Signal Analyzer", .label = "Signal Analyzer 0 Max Period", .sdkName = "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", .floatMin = 0.008, .floatMax = 34359738.36, .floatStep = 0.008, .access = 1, .mode = 1, .unit = "\xB5" "s", .id = sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX},
    {.kind = ParameterKind::Float, .parent = "Signal Analyzer", .label = "Signal Analyzer 0 Min Period", .sdkName = "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", .floatMin = 0.008, .floatMax = 34359738.36, .floatStep = 0.008, .access = 1, .mode = 1, .unit = "\xB5" "s", .id = sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MIN},
    {.kind = ParameterKind::Integer, .parent = "Signal Analyzer", .label = "Signal Analyzer 0 Pulse Count", .sdkName = "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", .intMin = 0, .intMax = 0xFFFFFFFFu, .intStep = 1, .access = 1, .mode = 1, .unit = "\xB5" "s", .id = sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT},
    {.kind = ParameterKind::Enumeration, .parent = "Signal Analyzer", .label = "Signal Analyzer 1 Source", .sdkName = "FG_SIGNAL_ANALYZER_1_SOURCE", .entries = linescan::analyzerSignalSourceEntries, .access = 7, .mode = 1, .id = sdk::FG_SIGNAL_ANALYZER_1_SOURCE},
    {.kind = ParameterKind::Enumeration, .parent = "Signal Analyzer", .label = "Signal Analyzer 1 Polarity", .sdkName = "FG_SIGNAL_ANALYZER_1_POLARITY", .entries = linescan::signalLevelEntries, .access = 7, .mode = 1, .id = sdk::FG_SIGNAL_ANALYZER_1_POLARITY},
    {.kind = ParameterKind::Float, .parent = "Signal Analyzer", .label = "Signal Analyzer 1 Current Period", .sdkName = "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", .floatMin = 0.008, .floatMax = 34359738.36, .floatStep = 0.008, .access = 1, .mode = 1, .unit = "\xB5" "s", .id = sdk::FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT},
    {.kind = ParameterKind::Float, .parent = "Signal Analyzer", .label = "Signal Analyzer 1 Max Period", .sdkName = "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", .floatMin = 0.008, .floatMax = 34359738.36, .floatStep = 0.008, .access = 1, .mode = 1, .unit = "\xB5" "s", .id = sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MAX},
    {.kind = ParameterKind::Float, .parent = "Signal Analyzer", .label = "Signal Analyzer 1 Min Period", .sdkName = "FG_SIGNAL_ANALYZER_1_PERIOD_MIN", .floatMin = 0.008, .floatMax = 34359738.36, .floatStep = 0.008, .access = 1, .mode = 1, .unit = "\xB5" "s", .id = sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MIN},
    {.kind = ParameterKind::Integer, .parent = "Signal Analyzer", .label = "Signal Analyzer 1 Pulse Count", .sdkName = "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", .intMin = 0, .intMax = 0xFFFFFFFFu, .intStep = 1, .access = 1, .mode = 1, .unit = "\xB5" "s", .id = sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT},
    {.kind = ParameterKind::Integer64, .parent = "Signal Analyzer", .label = "Signal Analyzer Pulse Count Difference", .sdkName = "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", .signedMin = -4294967296, .signedMax = 4294967295, .signedStep = 1, .access = 1, .mode = 1, .unit = "\xB5" "s", .id = sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE},
    {.kind = ParameterKind::Enumeration, .parent = "Signal Analyzer", .label = "Signal Analyzer Clear", .sdkName = "FG_SIGNAL_ANALYZER_CLEAR", .entries = applyEntries, .access = 7, .mode = 1, .id = sdk::FG_SIGNAL_ANALYZER_CLEAR},
    {.kind = ParameterKind::Category, .label = "Overflow"},
    {.kind = ParameterKind::Integer, .parent = "Overflow", .label = "Buffer fill level", .sdkName = "FG_FILLLEVEL", .intMin = 0, .intMax = 100, .intStep = 1, .access = 1, .mode = 1, .unit = "%", .id = sdk::FG_FILLLEVEL},
    {.kind = ParameterKind::Integer, .parent = "Overflow", .label = "Buffer overflow", .sdkName = "FG_OVERFLOW", .intMin = 0, .intMax = 1, .intStep = 1, .access = 1, .mode = 1, .id = sdk::FG_OVERFLOW},
    {.kind = ParameterKind::Category, .label = "Image Selector"},
    {.kind = ParameterKind::Integer, .parent = "Image Selector", .label = "Image select period", .sdkName = "FG_IMG_SELECT_PERIOD", .intMin = 1, .intMax = 256, .intStep = 1, .access = 7, .mode = 1, .unit = "image", .id = sdk::FG_IMG_SELECT_PERIOD},
    {.kind = ParameterKind::Integer, .parent = "Image Selector", .label = "Image select", .sdkName = "FG_IMG_SELECT", .intMin = 0, .intMax = 255, .intStep = 1, .access = 7, .mode = 1, .unit = "image", .id = sdk::FG_IMG_SELECT},
    }};
}

// The lookup-table category with its fixed properties.
constexpr std::array<engine::TreeNodeRow, 5> lineScanLutPropertyNodes() {
    using namespace korv::engine;
    // Creates the Lookup Table category that the type node and the two file nodes of later runs
    // name as their parent, so this run must come before lineScanLutTypeNodes and
    // lineScanProcessingNodes. The three property nodes hang under "Lookup Table / Applet
    // Properties", the path joining the two category labels. Both bit-count nodes carry intMin,
    // intMax and intStep of 0. The function takes no applet values, so both applets get the same
    // five rows.
    return {{
    {.kind = ParameterKind::Category, .label = "Lookup Table"},
    {.kind = ParameterKind::Category, .parent = "Lookup Table", .label = "Applet Properties"},
    {.kind = ParameterKind::Enumeration, .parent = "Lookup Table / Applet Properties", .label = "LUT Implementation Type", .sdkName = "FG_LUT_IMPLEMENTATION_TYPE", .entries = lutImplementationTypeEntries, .access = 1, .mode = 1, .id = sdk::FG_LUT_IMPLEMENTATION_TYPE},
    {.kind = ParameterKind::Integer, .parent = "Lookup Table / Applet Properties", .label = "LUT In Bits", .sdkName = "FG_LUT_IN_BITS", .intMin = 0, .intMax = 0, .intStep = 0, .access = 1, .mode = 1, .unit = "bit", .id = sdk::FG_LUT_IN_BITS},
    {.kind = ParameterKind::Integer, .parent = "Lookup Table / Applet Properties", .label = "LUT Out Bits", .sdkName = "FG_LUT_OUT_BITS", .intMin = 0, .intMax = 0, .intStep = 0, .access = 1, .mode = 1, .unit = "bit", .id = sdk::FG_LUT_OUT_BITS},
    }};
}

// The lookup-table type.
constexpr std::array<engine::TreeNodeRow, 1> lineScanLutTypeNodes() {
    using namespace korv::engine;
    // A single node under Lookup Table, returned as a run of its own so that nodes only one applet
    // has can be created between it and the property run or the file nodes. It offers
    // lutTypeEntries; its saved default is the FG_LUT_TYPE row in LineScanSharedPersist.cpp.
    return {{
    {.kind = ParameterKind::Enumeration, .parent = "Lookup Table", .label = "Type", .sdkName = "FG_LUT_TYPE", .entries = lutTypeEntries, .access = 7, .mode = 1, .id = sdk::FG_LUT_TYPE},
    }};
}

// Lookup-table files, processing, output format, camera simulator and miscellaneous: the gain
// maximum, the output formats and the smallest debug output x position are the applet's.
constexpr std::array<engine::TreeNodeRow, 69> lineScanProcessingNodes(double gainMax, std::span<const engine::EnumEntry> formats, std::uint32_t widthMin) {
    using namespace korv::engine;
    // Load File and Save File name Lookup Table as parent, so lineScanLutPropertyNodes must run
    // first. Offset (-1 to 1), Gain (0 to gainMax) and Gamma (-1000 to 1000) step by DBL_EPSILON
    // from <cfloat>, the gap between 1.0 and the next double, so the tree puts them on no coarse
    // grid. formats is kept as a span in the FG_FORMAT node, so the applet's table must outlive
    // these rows, and widthMin becomes the floor of Debug Output XPosition. The 69 in the return
    // type must follow the rows, as in the other runs.
    return {{
    {.kind = ParameterKind::String, .parent = "Lookup Table", .label = "Load File", .sdkName = "FG_LUT_CUSTOM_FILE", .filter = "*.lut", .access = 7, .mode = 1, .id = sdk::FG_LUT_CUSTOM_FILE},
    {.kind = ParameterKind::String, .parent = "Lookup Table", .label = "Save File", .sdkName = "FG_LUT_SAVE_FILE", .filter = "*.lut", .access = 7, .mode = 1, .id = sdk::FG_LUT_SAVE_FILE},
    {.kind = ParameterKind::Category, .label = "Processing"},
    {.kind = ParameterKind::Float, .parent = "Processing", .label = "Offset", .sdkName = "FG_PROCESSING_OFFSET", .floatMin = -1.0, .floatMax = 1.0, .floatStep = DBL_EPSILON, .access = 7, .mode = 1, .id = sdk::FG_PROCESSING_OFFSET},
    {.kind = ParameterKind::Float, .parent = "Processing", .label = "Gain", .sdkName = "FG_PROCESSING_GAIN", .floatMin = 0.0, .floatMax = gainMax, .floatStep = DBL_EPSILON, .access = 7, .mode = 1, .id = sdk::FG_PROCESSING_GAIN},
    {.kind = ParameterKind::Float, .parent = "Processing", .label = "Gamma", .sdkName = "FG_PROCESSING_GAMMA", .floatMin = -1000.0, .floatMax = 1000.0, .floatStep = DBL_EPSILON, .access = 7, .mode = 1, .id = sdk::FG_PROCESSING_GAMMA},
    {.kind = ParameterKind::Enumeration, .parent = "Processing", .label = "Invert", .sdkName = "FG_PROCESSING_INVERT", .entries = onOffEntries, .access = 7, .mode = 1, .id = sdk::FG_PROCESSING_INVERT},
    {.kind = ParameterKind::Category, .label = "Output Format"},
    {.kind = ParameterKind::Enumeration, .parent = "Output Format", .label = "Output Format", .sdkName = "FG_FORMAT", .entries = formats, .access = 3, .mode = 1, .id = sdk::FG_FORMAT},
    {.kind = ParameterKind::Enumeration, .parent = "Output Format", .label = "Alignment", .sdkName = "FG_BITALIGNMENT", .entries = bitAlignmentEntries, .access = 7, .mode = 1, .id = sdk::FG_BITALIGNMENT},
    {.kind = ParameterKind::Integer, .parent = "Output Format", .label = "Pixel Depth", .sdkName = "FG_PIXELDEPTH", .intMin = 0, .intMax = 128, .intStep = 1, .access = 1, .mode = 1, .unit = "bit", .id = sdk::FG_PIXELDEPTH},
    {.kind = ParameterKind::Integer, .parent = "Output Format", .label = "Bit Shift Right", .sdkName = "FG_CUSTOM_BIT_SHIFT_RIGHT", .intMin = 0, .intMax = 15, .intStep = 1, .access = 7, .mode = 2, .unit = "bit", .id = sdk::FG_CUSTOM_BIT_SHIFT_RIGHT},
    {.kind = ParameterKind::Category, .label = "Camera Simulator"},
    {.kind = ParameterKind::Enumeration, .parent = "Camera Simulator", .label = "Image Source", .sdkName = "FG_CAMERASIMULATOR_ENABLE", .entries = cameraSimulatorEnableEntries, .access = 7, .mode = 1, .id = sdk::FG_CAMERASIMULATOR_ENABLE},
    {.kind = ParameterKind::Integer, .parent = "Camera Simulator", .label = "Width", .sdkName = "FG_CAMERASIMULATOR_WIDTH", .intMin = 1, .intMax = 131088, .intStep = 1, .access = 7, .mode = 2, .unit = "pixel", .id = sdk::FG_CAMERASIMULATOR_WIDTH},
    {.kind = ParameterKind::Integer, .parent = "Camera Simulator", .label = "Line Gap", .sdkName = "FG_CAMERASIMULATOR_LINE_GAP", .intMin = 0, .intMax = 131088, .intStep = 1, .access = 7, .mode = 2, .unit = "pixel", .id = sdk::FG_CAMERASIMULATOR_LINE_GAP},
    {.kind = ParameterKind::Integer, .parent = "Camera Simulator", .label = "Height", .sdkName = "FG_CAMERASIMULATOR_HEIGHT", .intMin = 1, .intMax = 65536, .intStep = 1, .access = 7, .mode = 2, .unit = "pixel", .id = sdk::FG_CAMERASIMULATOR_HEIGHT},
    {.kind = ParameterKind::Integer, .parent = "Camera Simulator", .label = "Frame Gap", .sdkName = "FG_CAMERASIMULATOR_FRAME_GAP", .intMin = 0, .intMax = 65536, .intStep = 1, .access = 7, .mode = 2, .unit = "pixel", .id = sdk::FG_CAMERASIMULATOR_FRAME_GAP},
    {.kind = ParameterKind::Enumeration, .parent = "Camera Simulator", .label = "Pattern", .sdkName = "FG_CAMERASIMULATOR_PATTERN", .entries = cameraSimulatorPatternEntries, .access = 7, .mode = 1, .id = sdk::FG_CAMERASIMULATOR_PATTERN},
    {.kind = ParameterKind::Integer, .parent = "Camera Simulator", .label = "Pattern Offset", .sdkName = "FG_CAMERASIMULATOR_PATTERN_OFFSET", .intMin = 0, .intMax = 255, .intStep = 1, .access = 7, .mode = 2, .unit = "pixel value", .id = sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET},
    {.kind = ParameterKind::Enumeration, .parent = "Camera Simulator", .label = "Roll", .sdkName = "FG_CAMERASIMULATOR_ROLL", .entries = onOffEntries, .access = 7, .mode = 1, .id = sdk::FG_CAMERASIMULATOR_ROLL},
    {.kind = ParameterKind::Enumeration, .parent = "Camera Simulator", .label = "Speed Mode", .sdkName = "FG_CAMERASIMULATOR_SELECT_MODE", .entries = cameraSimulatorSelectModeEntries, .access = 7, .mode = 1, .id = sdk::FG_CAMERASIMULATOR_SELECT_MODE},
    {.kind = ParameterKind::Float, .parent = "Camera Simulator", .label = "Pixel Frequency", .sdkName = "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", .floatMin = 0.0, .floatMax = 4000.0, .floatStep = DBL_EPSILON, .access = 7, .mode = 2, .unit = "MHz", .id = sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY},
    {.kind = ParameterKind::Float, .parent = "Camera Simulator", .label = "Line Rate", .sdkName = "FG_CAMERASIMULATOR_LINERATE", .floatMin = 0.1, .floatMax = 10000000.0, .floatStep = DBL_EPSILON, .access = 7, .mode = 2, .unit = "Hz", .id = sdk::FG_CAMERASIMULATOR_LINERATE},
    {.kind = ParameterKind::Float, .parent = "Camera Simulator", .label = "Framerate", .sdkName = "FG_CAMERASIMULATOR_FRAMERATE", .floatMin = 0.1, .floatMax = 10000000.0, .floatStep = DBL_EPSILON, .access = 7, .mode = 2, .unit = "Hz", .id = sdk::FG_CAMERASIMULATOR_FRAMERATE},
    {.kind = ParameterKind::Enumeration, .parent = "Camera Simulator", .label = "Trigger Mode", .sdkName = "FG_CAMERASIMULATOR_TRIGGER_MODE", .entries = cameraSimulatorTriggerModeEntries, .access = 7, .mode = 1, .id = sdk::FG_CAMERASIMULATOR_TRIGGER_MODE},
    {.kind = ParameterKind::Integer, .parent = "Camera Simulator", .label = "Active Parts", .sdkName = "FG_CAMERASIMULATOR_ACTIVE", .intMin = 1, .intMax = 2000, .intStep = 1, .access = 1, .mode = 1, .unit = "pixel", .id = sdk::FG_CAMERASIMULATOR_ACTIVE},
    {.kind = ParameterKind::Integer, .parent = "Camera Simulator", .label = "Passive Parts", .sdkName = "FG_CAMERASIMULATOR_PASSIVE", .intMin = 1, .intMax = 2000, .intStep = 1, .access = 1, .mode = 1, .unit = "pixel", .id = sdk::FG_CAMERASIMULATOR_PASSIVE},
    {.kind = ParameterKind::Category, .label = "Miscellaneous"},
    {.kind = ParameterKind::Category, .parent = "Miscellaneous", .label = "Debug"},
    {.kind = ParameterKind::Category, .parent = "Miscellaneous / Debug", .label = "Input"},
    {.kind = ParameterKind::Enumeration, .parent = "Miscellaneous / Debug / Input", .label = "Debug Input Mode", .sdkName = "FG_DEBUGINENABLE", .entries = onOffEntries, .access = 7, .mode = 1, .id = sdk::FG_DEBUGINENABLE},
    {.kind = ParameterKind::String, .parent = "Miscellaneous / Debug / Input", .label = "Debug File", .sdkName = "FG_DEBUGFILE", .access = 7, .mode = 1, .id = sdk::FG_DEBUGFILE},
    {.kind = ParameterKind::Enumeration, .parent = "Miscellaneous / Debug / Input", .label = "Debug Insert Image", .sdkName = "FG_DEBUGINSERT", .entries = applyEntries, .access = 7, .mode = 1, .id = sdk::FG_DEBUGINSERT},
    {.kind = ParameterKind::Unsigned64, .parent = "Miscellaneous / Debug / Input", .label = "Debug Write Pixel", .sdkName = "FG_DEBUGWRITEPIXEL", .u64Min = 0, .u64Max = 144115188075855871u, .u64Step = 1, .access = 7, .mode = 2, .id = sdk::FG_DEBUGWRITEPIXEL},
    {.kind = ParameterKind::Enumeration, .parent = "Miscellaneous / Debug / Input", .label = "Debug Write Flag", .sdkName = "FG_DEBUGWRITEFLAG", .entries = debugWriteFlagEntries, .access = 7, .mode = 1, .id = sdk::FG_DEBUGWRITEFLAG},
    {.kind = ParameterKind::Enumeration, .parent = "Miscellaneous / Debug / Input", .label = "Debug Write Ready", .sdkName = "FG_DEBUGREADY", .entries = yesNoEntries, .access = 1, .mode = 1, .id = sdk::FG_DEBUGREADY},
    {.kind = ParameterKind::Category, .parent = "Miscellaneous / Debug", .label = "Output"},
    {.kind = ParameterKind::Enumeration, .parent = "Miscellaneous / Debug / Output", .label = "Debug Output Mode", .sdkName = "FG_DEBUGOUTENABLE", .entries = onOffEntries, .access = 7, .mode = 1, .id = sdk::FG_DEBUGOUTENABLE},
    {.kind = ParameterKind::Integer, .parent = "Miscellaneous / Debug / Output", .label = "Debug Output XPosition", .sdkName = "FG_DEBUGOUTXPOS", .intMin = widthMin, .intMax = 65536, .intStep = 1, .access = 1, .mode = 1, .unit = "pixel", .id = sdk::FG_DEBUGOUTXPOS},
    {.kind = ParameterKind::Integer, .parent = "Miscellaneous / Debug / Output", .label = "Debug Output YPosition", .sdkName = "FG_DEBUGOUTYPOS", .intMin = 1, .intMax = 8388607, .intStep = 1, .access = 1, .mode = 1, .unit = "pixel", .id = sdk::FG_DEBUGOUTYPOS},
    {.kind = ParameterKind::Integer, .parent = "Miscellaneous / Debug / Output", .label = "Debug Output Pixel", .sdkName = "FG_DEBUGOUTPIXEL", .intMin = 0, .intMax = 0xFFFFFFFFu, .intStep = 1, .access = 1, .mode = 2, .unit = "pixel", .id = sdk::FG_DEBUGOUTPIXEL},
    {.kind = ParameterKind::Integer, .parent = "Miscellaneous / Debug", .label = "Debug Source", .sdkName = "FG_DEBUGSOURCE", .intMin = 0, .intMax = 10, .intStep = 1, .access = 7, .mode = 2, .id = sdk::FG_DEBUGSOURCE},
    {.kind = ParameterKind::String, .parent = "Miscellaneous / Debug", .label = "Debug Source Name", .sdkName = "FG_DEBUGSOURCENAME", .access = 1, .mode = 1, .id = sdk::FG_DEBUGSOURCENAME},
    {.kind = ParameterKind::String, .parent = "Miscellaneous / Debug", .label = "Debug Save Config", .sdkName = "FG_DEBUGSAVECONFIG", .filter = "*.tcf", .access = 7, .mode = 1, .id = sdk::FG_DEBUGSAVECONFIG},
    {.kind = ParameterKind::Integer, .parent = "Miscellaneous", .label = "Timeout", .sdkName = "FG_TIMEOUT", .intMin = 2, .intMax = 2147483646, .intStep = 1, .access = 7, .mode = 1, .unit = "seconds", .id = sdk::FG_TIMEOUT},
    {.kind = ParameterKind::Integer, .parent = "Miscellaneous", .label = "Applet version", .sdkName = "FG_APPLET_VERSION", .intMin = 0, .intMax = 0, .intStep = 0, .access = 1, .mode = 1, .id = sdk::FG_APPLET_VERSION},
    {.kind = ParameterKind::Integer, .parent = "Miscellaneous", .label = "Applet revision", .sdkName = "FG_APPLET_REVISION", .intMin = 0, .intMax = 0, .intStep = 0, .access = 1, .mode = 1, .id = sdk::FG_APPLET_REVISION},
    {.kind = ParameterKind::String, .parent = "Miscellaneous", .label = "Applet Id", .sdkName = "FG_APPLET_ID", .access = 1, .mode = 1, .id = sdk::FG_APPLET_ID},
    {.kind = ParameterKind::String, .parent = "Miscellaneous", .label = "Build Time", .sdkName = "FG_APPLET_BUILD_TIME", .access = 1, .mode = 1, .id = sdk::FG_APPLET_BUILD_TIME},
    {.kind = ParameterKind::String, .parent = "Miscellaneous", .label = "HAP file", .sdkName = "FG_HAP_FILE", .filter = "*.hap", .access = 1, .mode = 1, .id = sdk::FG_HAP_FILE},
    {.kind = ParameterKind::Integer, .parent = "Miscellaneous", .label = "DMA Status", .sdkName = "FG_DMASTATUS", .intMin = 0, .intMax = 0, .intStep = 0, .access = 1, .mode = 1, .id = sdk::FG_DMASTATUS},
    {.kind = ParameterKind::Integer, .parent = "Miscellaneous", .label = "Camera Status", .sdkName = "FG_CAMSTATUS", .intMin = 0, .intMax = 1, .intStep = 1, .access = 1, .mode = 1, .id = sdk::FG_CAMSTATUS},
    {.kind = ParameterKind::Integer, .parent = "Miscellaneous", .label = "Camera Status Extended", .sdkName = "FG_CAMSTATUS_EXTENDED", .intMin = 0, .intMax = 255, .intStep = 1, .access = 1, .mode = 1, .id = sdk::FG_CAMSTATUS_EXTENDED},
    {.kind = ParameterKind::Float, .parent = "Miscellaneous", .label = "FGPA Temperature", .sdkName = "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", .floatMin = 0.0, .floatMax = 1000.0, .floatStep = 0.0, .access = 1, .mode = 1, .unit = "Celsius", .id = sdk::FG_SYSTEMMONITOR_FPGA_TEMPERATURE},
    {.kind = ParameterKind::Float, .parent = "Miscellaneous", .label = "FGPA Vcc Int", .sdkName = "FG_SYSTEMMONITOR_FPGA_VCC_INT", .floatMin = -1000.0, .floatMax = 1000.0, .floatStep = 0.0, .access = 1, .mode = 1, .unit = "V", .id = sdk::FG_SYSTEMMONITOR_FPGA_VCC_INT},
    {.kind = ParameterKind::Float, .parent = "Miscellaneous", .label = "FGPA Vcc Aux", .sdkName = "FG_SYSTEMMONITOR_FPGA_VCC_AUX", .floatMin = -1000.0, .floatMax = 1000.0, .floatStep = 0.0, .access = 1, .mode = 1, .unit = "V", .id = sdk::FG_SYSTEMMONITOR_FPGA_VCC_AUX},
    {.kind = ParameterKind::Float, .parent = "Miscellaneous", .label = "FGPA Vcc BRAM", .sdkName = "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", .floatMin = -1000.0, .floatMax = 1000.0, .floatStep = 0.0, .access = 1, .mode = 1, .unit = "V", .id = sdk::FG_SYSTEMMONITOR_FPGA_VCC_BRAM},
    {.kind = ParameterKind::Integer, .parent = "Miscellaneous", .label = "Current Link Width", .sdkName = "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", .intMin = 0, .intMax = 15, .intStep = 0, .access = 1, .mode = 1, .unit = "lanes", .id = sdk::FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH},
    {.kind = ParameterKind::Float, .parent = "Miscellaneous", .label = "Current Link Speed", .sdkName = "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", .floatMin = 0.0, .floatMax = 1000.0, .floatStep = 0.0, .access = 1, .mode = 1, .unit = "GB/s", .id = sdk::FG_SYSTEMMONITOR_CURRENT_LINK_SPEED},
    {.kind = ParameterKind::Enumeration, .parent = "Miscellaneous", .label = "PCIe Link Gen 2 Capable", .sdkName = "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", .entries = yesNoEntries, .access = 1, .mode = 1, .id = sdk::FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE},
    {.kind = ParameterKind::Enumeration, .parent = "Miscellaneous", .label = "PCIe Link Partner Gen 2 Capable", .sdkName = "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", .entries = yesNoEntries, .access = 1, .mode = 1, .id = sdk::FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE},
    {.kind = ParameterKind::Integer, .parent = "Miscellaneous", .label = "PCIe Trained Payload Size", .sdkName = "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", .intMin = 0, .intMax = 15, .intStep = 0, .access = 1, .mode = 1, .unit = "byte", .id = sdk::FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE},
    {.kind = ParameterKind::Enumeration, .parent = "Miscellaneous", .label = "Extension Connector Present", .sdkName = "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", .entries = yesNoEntries, .access = 1, .mode = 1, .id = sdk::FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT},
    {.kind = ParameterKind::Enumeration, .parent = "Miscellaneous", .label = "Alternative Board Detection", .sdkName = "FG_ALTERNATIVE_BOARD_DETECTION", .entries = onOffEntries, .access = 1, .mode = 1, .id = sdk::FG_ALTERNATIVE_BOARD_DETECTION},
    {.kind = ParameterKind::Unsigned64, .parent = "Miscellaneous", .label = "FPGA DNA", .sdkName = "FG_SYSTEMMONITOR_FPGA_DNA", .u64Min = 0, .u64Max = 144115188075855871u, .u64Step = 0, .access = 1, .mode = 1, .id = sdk::FG_SYSTEMMONITOR_FPGA_DNA},
    {.kind = ParameterKind::FloatArray, .parent = "Miscellaneous", .label = "Channel Current", .sdkName = "FG_SYSTEMMONITOR_CHANNEL_CURRENT", .floatMin = -100000.0, .floatMax = 100000.0, .elementCount = 1, .access = 1, .mode = 1, .unit = "A", .id = sdk::FG_SYSTEMMONITOR_CHANNEL_CURRENT},
    {.kind = ParameterKind::FloatArray, .parent = "Miscellaneous", .label = "Channel Voltage", .sdkName = "FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", .floatMin = -100000.0, .floatMax = 100000.0, .elementCount = 1, .access = 1, .mode = 1, .unit = "V", .id = sdk::FG_SYSTEMMONITOR_CHANNEL_VOLTAGE},
    {.kind = ParameterKind::IntegerArray, .parent = "Miscellaneous", .label = "Channel State", .sdkName = "FG_SYSTEMMONITOR_CHANNEL_STATE", .intMin = 0, .intMax = 100000, .elementCount = 1, .access = 1, .mode = 1, .id = sdk::FG_SYSTEMMONITOR_CHANNEL_STATE},
    }};
}

// clang-format on

}  // namespace korv::linescan
