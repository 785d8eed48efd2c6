/*
 * Defines, as compile-time constants, the value tables for the line-scan trigger and I/O
 * parameters, each row pairing a display text and symbolic name with the number a setter writes.
 * Each EnumTable wraps a row array under a table name. Several row arrays are joined with
 * joinParts into larger tables, so an entry shared by two tables keeps one value but can sit at a
 * different row index in each. The array at the end gathers these tables, together with the common
 * busy table, for the line-scan applets. Nothing here holds mutable state.
 */
#pragma once

#include <array>

#include "generated/common/EnumEntry.h"
#include "generated/common/EnumTables.h"
#include "generated/common/JoinParts.h"

// The enumeration tables of the line-scan trigger and I/O block. Setters scan them from the first row;
// the tree lists them in this order.
namespace korv::linescan {

using engine::EnumEntry;
using engine::EnumTable;

// Row order is display order, not value order. The values run 1, 2, 6, 5, so the last two gated
// modes cannot be found by treating the value as a row index.
inline constexpr EnumEntry lineTriggerModeEntries[] = {
    {.displayText = "Grabber controlled", .value = 1, .symbolicName = "GRABBER_CONTROLLED"},
    {.displayText = "Async External Trigger", .value = 2, .symbolicName = "ASYNC_TRIGGER"},
    {.displayText = "Gated, Grabber controlled", .value = 6, .symbolicName = "GRABBER_CONTROLLED_GATED"},
    {.displayText = "Gated, External Triggered", .value = 5, .symbolicName = "ASYNC_GATED"},
};
inline constexpr EnumTable lineTriggerModeTable{.name = "LineTriggerModeTable",
                                                .rows = lineTriggerModeEntries};

// The design's input select index is the row index.
inline constexpr auto& triggerInSrcEntries = engine::triggerInSourceEntries;
// Bound by reference to the common list, so Source A, Source B and the image trigger source table
// all follow engine::triggerInSourceEntries rather than a local copy of its rows.
inline constexpr EnumTable triggerInSrcTable{.name = "TriggerInSrcTable", .rows = triggerInSrcEntries};

// The two polarity tables share their texts with opposite values.
inline constexpr EnumEntry inputPolarityEntries[] = {
    {.displayText = "Low Active", .value = 1, .symbolicName = "HIGH_ON_ZERO_LOW"},
    {.displayText = "High Active", .value = 0, .symbolicName = "HIGH_ON_ZERO_HIGH"},
};
// A scan for value 0 passes the first row and stops at the second, High Active. Row index and
// value therefore differ in this table.
inline constexpr EnumTable inputPolarityTable{.name = "InputPolarityTable", .rows = inputPolarityEntries};

inline constexpr EnumEntry signalLevelEntries[] = {
    {.displayText = "Low Active", .value = 0, .symbolicName = "FG_LOW"},
    {.displayText = "High Active", .value = 1, .symbolicName = "FG_HIGH"},
};
// Unlike the input polarity table, value and row index coincide here: Low Active is row 0 with
// value 0.
inline constexpr EnumTable signalLevelTable{.name = "SignalLevelTable", .rows = signalLevelEntries};

// The values number the modes, not the edge multiples. Filter x4 writes 3, not 4, while Filter x2
// happens to write 2.
inline constexpr EnumEntry shaftEncoderModeEntries[] = {
    {.displayText = "Filter x1", .value = 1, .symbolicName = "FILTER_X1"},
    {.displayText = "Filter x2", .value = 2, .symbolicName = "FILTER_X2"},
    {.displayText = "Filter x4", .value = 3, .symbolicName = "FILTER_X4"},
};
inline constexpr EnumTable shaftEncoderModeTable{.name = "ShaftEncoderModeTable",
                                                 .rows = shaftEncoderModeEntries};

inline constexpr EnumEntry shaftEncoderLeadingEntries[] = {
    {.displayText = "Source A", .value = 0, .symbolicName = "SOURCE_A"},
    {.displayText = "Source B", .value = 1, .symbolicName = "SOURCE_B"},
};
inline constexpr EnumTable shaftEncoderLeadingTable{.name = "ShaftEncoderLeadingTable",
                                                    .rows = shaftEncoderLeadingEntries};

// Shares ASYNC_TRIGGER (2) and ASYNC_GATED (5) with the line trigger table at the same values. The
// value 6 means Gated, Grabber controlled there but Gated Multi Buffer, External Triggered here,
// so a value only has meaning together with its table.
inline constexpr EnumEntry imgTriggerModeEntries[] = {
    {.displayText = "Free Run", .value = 0, .symbolicName = "FREE_RUN"},
    {.displayText = "Async External Trigger", .value = 2, .symbolicName = "ASYNC_TRIGGER"},
    {.displayText = "Async Multi Buffer External Trigger",
     .value = 8,
     .symbolicName = "ASYNC_TRIGGER_MULTIFRAME"},
    {.displayText = "Gated, External Triggered", .value = 5, .symbolicName = "ASYNC_GATED"},
    {.displayText = "Gated Multi Buffer, External Triggered",
     .value = 6,
     .symbolicName = "ASYNC_GATED_MULTIFRAME"},
};
inline constexpr EnumTable imgTriggerModeTable{.name = "ImgTriggerModeTable", .rows = imgTriggerModeEntries};

// The inputs of the line trigger, then the software trigger.
inline constexpr EnumEntry softwareTriggerEntries[] = {
    {.displayText = "Software Trigger", .value = -1, .symbolicName = "TRGINSOFTWARE"},
};
// The software row is appended after every common input row, so its row index equals the length of
// triggerInSrcEntries. The line trigger's source table has no such row.
inline constexpr auto imgTriggerInSrcEntries =
    engine::joinParts<EnumEntry>(triggerInSrcEntries, softwareTriggerEntries);
inline constexpr EnumTable imgTriggerInSrcTable{.name = "ImgTriggerInSrcTable",
                                                .rows = imgTriggerInSrcEntries};

// The fixed levels and the camera's own signals, the camera's line and frame transfers, and the
// board's inputs.
inline constexpr EnumEntry levelAndCameraSignals[] = {
    {.displayText = "Gnd", .value = 4, .symbolicName = "GND"},
    {.displayText = "Vcc", .value = 5, .symbolicName = "VCC"},
    {.displayText = "Cam0 Exsync", .value = 2000, .symbolicName = "FG_SIGNAL_CAM0_EXSYNC"},
    {.displayText = "Cam0 Exsync2", .value = 2001, .symbolicName = "FG_SIGNAL_CAM0_EXSYNC2"},
    {.displayText = "Cam0 Flash", .value = 2002, .symbolicName = "FG_SIGNAL_CAM0_FLASH"},
    {.displayText = "Cam0 LVAL", .value = 2007, .symbolicName = "FG_SIGNAL_CAM0_LVAL"},
    {.displayText = "Cam0 FVAL", .value = 2008, .symbolicName = "FG_SIGNAL_CAM0_FVAL"},
};
// These four rows join only the analyser table; the output source table leaves them out.
inline constexpr EnumEntry cameraTransferSignals[] = {
    {.displayText = "Cam0 Line Transfer Start", .value = 2100, .symbolicName = "FG_SIGNAL_CAM0_LINE_START"},
    {.displayText = "Cam0 Line Transfer End", .value = 2101, .symbolicName = "FG_SIGNAL_CAM0_LINE_END"},
    {.displayText = "Cam0 Frame Transfer Start", .value = 2102, .symbolicName = "FG_SIGNAL_CAM0_FRAME_START"},
    {.displayText = "Cam0 Frame Transfer End", .value = 2103, .symbolicName = "FG_SIGNAL_CAM0_FRAME_END"},
};
// Values step by 10 from 1001, and the front inputs continue the same run. GPI 3 is 1001 + 3 × 10
// = 1031, and Front GPI 0, the ninth row, is 1001 + 8 × 10 = 1081.
inline constexpr EnumEntry inputSignals[] = {
    {.displayText = "GPI 0", .value = 1001, .symbolicName = "FG_SIGNAL_GPI_0"},
    {.displayText = "GPI 1", .value = 1011, .symbolicName = "FG_SIGNAL_GPI_1"},
    {.displayText = "GPI 2", .value = 1021, .symbolicName = "FG_SIGNAL_GPI_2"},
    {.displayText = "GPI 3", .value = 1031, .symbolicName = "FG_SIGNAL_GPI_3"},
    {.displayText = "GPI 4", .value = 1041, .symbolicName = "FG_SIGNAL_GPI_4"},
    {.displayText = "GPI 5", .value = 1051, .symbolicName = "FG_SIGNAL_GPI_5"},
    {.displayText = "GPI 6", .value = 1061, .symbolicName = "FG_SIGNAL_GPI_6"},
    {.displayText = "GPI 7", .value = 1071, .symbolicName = "FG_SIGNAL_GPI_7"},
    {.displayText = "Front GPI 0", .value = 1081, .symbolicName = "FG_SIGNAL_FRONT_GPI_0"},
    {.displayText = "Front GPI 1", .value = 1091, .symbolicName = "FG_SIGNAL_FRONT_GPI_1"},
    {.displayText = "Front GPI 2", .value = 1101, .symbolicName = "FG_SIGNAL_FRONT_GPI_2"},
    {.displayText = "Front GPI 3", .value = 1111, .symbolicName = "FG_SIGNAL_FRONT_GPI_3"},
};

// Sources of the camera trigger output, the GPOs and the front GPOs.
inline constexpr auto outputSignalSourceEntries =
    engine::joinParts<EnumEntry>(levelAndCameraSignals, inputSignals);
// The seven level and camera rows come first, so GPI 0 sits at row 7 here.
inline constexpr EnumTable outputSignalSourceTable{.name = "OutputSignalSourceTable",
                                                   .rows = outputSignalSourceEntries};

// Sources of the signal analysers and the custom signal events: the camera's transfers as well.
inline constexpr auto analyzerSignalSourceEntries =
    engine::joinParts<EnumEntry>(levelAndCameraSignals, cameraTransferSignals, inputSignals);
// The four transfer rows sit between the camera rows and the board rows. GPI 0, still value 1001,
// therefore moves to row 11, and a row index taken from one source table does not carry over to
// the other.
inline constexpr EnumTable analyzerSignalSourceTable{.name = "AnalyzerSignalSourceTable",
                                                     .rows = analyzerSignalSourceEntries};

// The block's tables in the order both line-scan applets list them, the image trigger's busy flag
// among them.
inline constexpr std::array lineScanEnumTables{
    lineTriggerModeTable,     triggerInSrcTable,       inputPolarityTable,        shaftEncoderModeTable,
    shaftEncoderLeadingTable, signalLevelTable,        imgTriggerModeTable,       engine::busyTable,
    imgTriggerInSrcTable,     outputSignalSourceTable, analyzerSignalSourceTable,
};

}  // namespace korv::linescan
