/*
 * Enumeration tables defined as constexpr row arrays, each wrapped in an EnumTable that pairs a
 * name string with a span over its rows, plus std::array runs of tables that several applets list
 * together. An applet joins its own tables and these runs with joinEnumTables, then findProblem
 * walks the joined list at compile time and returns the first TableFinding that breaks a rule.
 * Rows carry the values of their symbolic names, so values are neither sorted nor contiguous, and
 * lookups such as enumContains match by value, never by position. findProblem compares a table's
 * name string, not its C++ identifier.
 */
#pragma once

#include <array>
#include <cstddef>

#include "generated/common/EnumEntry.h"
#include "generated/common/JoinParts.h"
#include "generated/common/TableCheck.h"

// Enumeration tables shared by the applets. Row order is the order in which the tree lists them.
namespace korv::engine {

// Yes comes first with value 1 and No second with 0, so the first row is not the zero value.
// Reordering rows changes the listing but not the values.
inline constexpr EnumEntry yesNoEntries[] = {
    {.displayText = "Yes", .value = 1, .symbolicName = "FG_YES"},
    {.displayText = "No", .value = 0, .symbolicName = "FG_NO"},
};
inline constexpr EnumTable yesNoTable{.name = "yesNoEntries", .rows = yesNoEntries};

// These are the same values as yesNoEntries under different symbolic names. Both tables can share
// a list, because findProblem only objects to one name with two values, never to one value with
// two names.
inline constexpr EnumEntry onOffEntries[] = {
    {.displayText = "On", .value = 1, .symbolicName = "FG_ON"},
    {.displayText = "Off", .value = 0, .symbolicName = "FG_OFF"},
};
inline constexpr EnumTable onOffTable{.name = "onOffEntries", .rows = onOffEntries};

// This table has a single row, so only 1 is allowed and enumContains(applyTable, 0) is false.
inline constexpr EnumEntry applyEntries[] = {
    {.displayText = "Apply", .value = 1, .symbolicName = "FG_APPLY"},
};
inline constexpr EnumTable applyTable{.name = "applyEntries", .rows = applyEntries};

// Unlike the yes/no and on/off tables, the zero value is the first row here.
inline constexpr EnumEntry debugWriteFlagEntries[] = {
    {.displayText = "EndOfLine", .value = 0, .symbolicName = "FG_ENDOFLINE"},
    {.displayText = "EndOfFrame", .value = 1, .symbolicName = "FG_ENDOFFRAME"},
};
inline constexpr EnumTable debugWriteFlagTable{.name = "debugWriteFlagEntries",
                                               .rows = debugWriteFlagEntries};

inline constexpr EnumEntry cxpTriggerPacketModeEntries[] = {
    {.displayText = "Standard", .value = 0, .symbolicName = "FG_STANDARD"},
    {.displayText = "Rising Edge Only", .value = 1, .symbolicName = "FG_RISING_EDGE_ONLY"},
};
inline constexpr EnumTable cxpTriggerPacketModeTable{.name = "cxpTriggerPacketModeEntries",
                                                     .rows = cxpTriggerPacketModeEntries};

// Values run from 0 to 3 in row order. Position happens to match value here, but formatEntries
// shows that this is not a rule of these tables.
inline constexpr EnumEntry vantagePointEntries[] = {
    {.displayText = "Top-Left", .value = 0, .symbolicName = "FG_VANTAGEPOINT_TOP_LEFT"},
    {.displayText = "Top-Right", .value = 1, .symbolicName = "FG_VANTAGEPOINT_TOP_RIGHT"},
    {.displayText = "Bottom-Left", .value = 2, .symbolicName = "FG_VANTAGEPOINT_BOTTOM_LEFT"},
    {.displayText = "Bottom-Right", .value = 3, .symbolicName = "FG_VANTAGEPOINT_BOTTOM_RIGHT"},
};
inline constexpr EnumTable vantagePointTable{.name = "vantagePointEntries", .rows = vantagePointEntries};

// Row order follows the bit depth in the display text, while the values read 2, 5, 7, 9, 6: the
// 48-bit row carries 6. So enumContains(formatTable, 3) is false and 6 is allowed.
inline constexpr EnumEntry formatEntries[] = {
    {.displayText = "Color 24bit", .value = 2, .symbolicName = "FG_COL24"},
    {.displayText = "Color 30bit", .value = 5, .symbolicName = "FG_COL30"},
    {.displayText = "Color 36bit", .value = 7, .symbolicName = "FG_COL36"},
    {.displayText = "Color 42bit", .value = 9, .symbolicName = "FG_COL42"},
    {.displayText = "Color 48bit", .value = 6, .symbolicName = "FG_COL48"},
};
// The name "formatEntries" is also the name of grayFormatTable. A list holding both makes
// findProblem report "a table is listed twice" even though their rows differ.
inline constexpr EnumTable formatTable{.name = "formatEntries", .rows = formatEntries};

// Left Aligned is 1 and is listed before Right Aligned, which is 0. Custom Bit Shift is 2.
inline constexpr EnumEntry bitAlignmentEntries[] = {
    {.displayText = "Left Aligned", .value = 1, .symbolicName = "FG_LEFT_ALIGNED"},
    {.displayText = "Right Aligned", .value = 0, .symbolicName = "FG_RIGHT_ALIGNED"},
    {.displayText = "Custom Bit Shift", .value = 2, .symbolicName = "FG_CUSTOM_BIT_SHIFT_MODE"},
};
inline constexpr EnumTable bitAlignmentTable{.name = "bitAlignmentEntries", .rows = bitAlignmentEntries};

inline constexpr EnumEntry cameraSimulatorEnableEntries[] = {
    {.displayText = "Camera", .value = 0, .symbolicName = "FG_CAMPORT"},
    {.displayText = "Simulator", .value = 1, .symbolicName = "FG_CAMERASIMULATOR"},
};
inline constexpr EnumTable cameraSimulatorEnableTable{.name = "cameraSimulatorEnableEntries",
                                                      .rows = cameraSimulatorEnableEntries};

// Values start at 1, so 0 is not an allowed pattern.
inline constexpr EnumEntry cameraSimulatorPatternEntries[] = {
    {.displayText = "Horizontal", .value = 1, .symbolicName = "FG_HORIZONTAL"},
    {.displayText = "Vertical", .value = 2, .symbolicName = "FG_VERTICAL"},
    {.displayText = "Diagonal", .value = 3, .symbolicName = "FG_DIAGONAL"},
};
inline constexpr EnumTable cameraSimulatorPatternTable{.name = "cameraSimulatorPatternEntries",
                                                       .rows = cameraSimulatorPatternEntries};

inline constexpr EnumEntry cameraSimulatorSelectModeEntries[] = {
    {.displayText = "Pixel Frequency", .value = 0, .symbolicName = "FG_PIXEL_FREQUENCY"},
    {.displayText = "Line Rate", .value = 1, .symbolicName = "FG_LINERATE"},
    {.displayText = "Frame Rate", .value = 2, .symbolicName = "FG_FRAMERATE"},
};
inline constexpr EnumTable cameraSimulatorSelectModeTable{.name = "cameraSimulatorSelectModeEntries",
                                                          .rows = cameraSimulatorSelectModeEntries};

// The allowed values are 0, 8 and 9, so enumContains refuses every value from 1 to 7.
inline constexpr EnumEntry cameraSimulatorTriggerModeEntries[] = {
    {.displayText = "Free Run", .value = 0, .symbolicName = "SIMULATION_FREE_RUN"},
    {.displayText = "Rising Edge Triggers Line", .value = 8, .symbolicName = "RISING_EDGE_TRIGGERS_LINE"},
    {.displayText = "Rising Edge Triggers Frame", .value = 9, .symbolicName = "RISING_EDGE_TRIGGERS_FRAME"},
};
inline constexpr EnumTable cameraSimulatorTriggerModeTable{.name = "cameraSimulatorTriggerModeEntries",
                                                           .rows = cameraSimulatorTriggerModeEntries};

// Processor is 3 and User file is 0. Neither 1 nor 2 is allowed.
inline constexpr EnumEntry lutTypeEntries[] = {
    {.displayText = "Processor", .value = 3, .symbolicName = "LUT_TYPE_PROCESSING"},
    {.displayText = "User file", .value = 0, .symbolicName = "LUT_TYPE_CUSTOM"},
};
inline constexpr EnumTable lutTypeTable{.name = "lutTypeEntries", .rows = lutTypeEntries};

inline constexpr EnumEntry lutImplementationTypeEntries[] = {
    {.displayText = "Full LUT", .value = 0, .symbolicName = "LUT_IMPLEMENTATION_FULL_LUT"},
    {.displayText = "KneeLUT", .value = 1, .symbolicName = "LUT_IMPLEMENTATION_KNEELUT"},
};
inline constexpr EnumTable lutImplementationTypeTable{.name = "lutImplementationTypeEntries",
                                                      .rows = lutImplementationTypeEntries};

// The allowed values are 1, 2 and 4, so 3 is refused.
inline constexpr EnumEntry areaTriggerModeEntries[] = {
    {.displayText = "Generator", .value = 1, .symbolicName = "ATM_GENERATOR"},
    {.displayText = "External", .value = 2, .symbolicName = "ATM_EXTERNAL"},
    {.displayText = "Software", .value = 4, .symbolicName = "ATM_SOFTWARE"},
};
inline constexpr EnumTable areaTriggerModeTable{.name = "areaTriggerModeEntries",
                                                .rows = areaTriggerModeEntries};

inline constexpr EnumEntry triggerStateEntries[] = {
    {.displayText = "Active", .value = 0, .symbolicName = "TS_ACTIVE"},
    {.displayText = "Async Stop", .value = 1, .symbolicName = "TS_ASYNC_STOP"},
    {.displayText = "Sync Stop", .value = 2, .symbolicName = "TS_SYNC_STOP"},
};
inline constexpr EnumTable triggerStateTable{.name = "triggerStateEntries", .rows = triggerStateEntries};

// Values run from 0 to 7 and then from 16 to 19. enumContains(triggerInSourceTable, v) is false
// for v from 8 to 15.
inline constexpr EnumEntry triggerInSourceEntries[] = {
    {.displayText = "GPI Trigger Source 0", .value = 0, .symbolicName = "TRGINSRC_GPI_0"},
    {.displayText = "GPI Trigger Source 1", .value = 1, .symbolicName = "TRGINSRC_GPI_1"},
    {.displayText = "GPI Trigger Source 2", .value = 2, .symbolicName = "TRGINSRC_GPI_2"},
    {.displayText = "GPI Trigger Source 3", .value = 3, .symbolicName = "TRGINSRC_GPI_3"},
    {.displayText = "GPI Trigger Source 4 (not available on Glimway)",
     .value = 4,
     .symbolicName = "TRGINSRC_GPI_4"},
    {.displayText = "GPI Trigger Source 5 (not available on Glimway)",
     .value = 5,
     .symbolicName = "TRGINSRC_GPI_5"},
    {.displayText = "GPI Trigger Source 6 (not available on Glimway)",
     .value = 6,
     .symbolicName = "TRGINSRC_GPI_6"},
    {.displayText = "GPI Trigger Source 7 (not available on Glimway)",
     .value = 7,
     .symbolicName = "TRGINSRC_GPI_7"},
    {.displayText = "Front GPI Trigger Source 0", .value = 16, .symbolicName = "TRGINSRC_FRONT_GPI_0"},
    {.displayText = "Front GPI Trigger Source 1", .value = 17, .symbolicName = "TRGINSRC_FRONT_GPI_1"},
    {.displayText = "Front GPI Trigger Source 2", .value = 18, .symbolicName = "TRGINSRC_FRONT_GPI_2"},
    {.displayText = "Front GPI Trigger Source 3", .value = 19, .symbolicName = "TRGINSRC_FRONT_GPI_3"},
};
inline constexpr EnumTable triggerInSourceTable{.name = "triggerInSourceEntries",
                                                .rows = triggerInSourceEntries};

// Low Active carries 1 and High Active carries 0.
inline constexpr EnumEntry polarityEntries[] = {
    {.displayText = "Low Active", .value = 1, .symbolicName = "LOW_ACTIVE"},
    {.displayText = "High Active", .value = 0, .symbolicName = "HIGH_ACTIVE"},
};
inline constexpr EnumTable polarityTable{.name = "polarityEntries", .rows = polarityEntries};

inline constexpr EnumEntry busyEntries[] = {
    {.displayText = "Busy Flag is set", .value = 1, .symbolicName = "IS_BUSY"},
    {.displayText = "Busy Flag is not set", .value = 0, .symbolicName = "IS_NOT_BUSY"},
};
inline constexpr EnumTable busyTable{.name = "busyEntries", .rows = busyEntries};

// Values spread from 0 to 63 with gaps (18, 19 and 28, 29 are among those absent), yet none
// repeats, which findProblem requires within a table. The last eight rows use the names PULSEGEN0
// to NOT_PULSEGEN3, which pulseGenEntries partly shares.
inline constexpr EnumEntry outputSourceEntries[] = {
    {.displayText = "Vcc", .value = 5, .symbolicName = "VCC"},
    {.displayText = "Gnd", .value = 4, .symbolicName = "GND"},
    {.displayText = "Cam A Pulse Generator 0", .value = 50, .symbolicName = "CAM_A_PULSEGEN0"},
    {.displayText = "Cam A Pulse Generator 1", .value = 51, .symbolicName = "CAM_A_PULSEGEN1"},
    {.displayText = "Cam A Pulse Generator 2", .value = 52, .symbolicName = "CAM_A_PULSEGEN2"},
    {.displayText = "Cam A Pulse Generator 3", .value = 53, .symbolicName = "CAM_A_PULSEGEN3"},
    {.displayText = "Not Cam A Pulse Generator 0", .value = 60, .symbolicName = "CAM_A_NOT_PULSEGEN0"},
    {.displayText = "Not Cam A Pulse Generator 1", .value = 61, .symbolicName = "CAM_A_NOT_PULSEGEN1"},
    {.displayText = "Not Cam A Pulse Generator 2", .value = 62, .symbolicName = "CAM_A_NOT_PULSEGEN2"},
    {.displayText = "Not Cam A Pulse Generator 3", .value = 63, .symbolicName = "CAM_A_NOT_PULSEGEN3"},
    {.displayText = "Bypass GPI 0", .value = 10, .symbolicName = "BYPASS_GPI_0"},
    {.displayText = "Not Bypass GPI 0", .value = 20, .symbolicName = "NOT_BYPASS_GPI_0"},
    {.displayText = "Bypass GPI 1", .value = 11, .symbolicName = "BYPASS_GPI_1"},
    {.displayText = "Not Bypass GPI 1", .value = 21, .symbolicName = "NOT_BYPASS_GPI_1"},
    {.displayText = "Bypass GPI 2", .value = 12, .symbolicName = "BYPASS_GPI_2"},
    {.displayText = "Not Bypass GPI 2", .value = 22, .symbolicName = "NOT_BYPASS_GPI_2"},
    {.displayText = "Bypass GPI 3", .value = 13, .symbolicName = "BYPASS_GPI_3"},
    {.displayText = "Not Bypass GPI 3", .value = 23, .symbolicName = "NOT_BYPASS_GPI_3"},
    {.displayText = "Bypass GPI 4 (not available on Glimway)", .value = 14, .symbolicName = "BYPASS_GPI_4"},
    {.displayText = "Not Bypass GPI 4 (not available on Glimway)",
     .value = 24,
     .symbolicName = "NOT_BYPASS_GPI_4"},
    {.displayText = "Bypass GPI 5 (not available on Glimway)", .value = 15, .symbolicName = "BYPASS_GPI_5"},
    {.displayText = "Not Bypass GPI 5 (not available on Glimway)",
     .value = 25,
     .symbolicName = "NOT_BYPASS_GPI_5"},
    {.displayText = "Bypass GPI 6 (not available on Glimway)", .value = 16, .symbolicName = "BYPASS_GPI_6"},
    {.displayText = "Not Bypass GPI 6 (not available on Glimway)",
     .value = 26,
     .symbolicName = "NOT_BYPASS_GPI_6"},
    {.displayText = "Bypass GPI 7 (not available on Glimway)", .value = 17, .symbolicName = "BYPASS_GPI_7"},
    {.displayText = "Not Bypass GPI 7 (not available on Glimway)",
     .value = 27,
     .symbolicName = "NOT_BYPASS_GPI_7"},
    {.displayText = "Bypass Front-GPI 0", .value = 30, .symbolicName = "BYPASS_FRONT_GPI_0"},
    {.displayText = "Not Bypass Front-GPI 0", .value = 40, .symbolicName = "NOT_BYPASS_FRONT_GPI_0"},
    {.displayText = "Bypass Front-GPI 1", .value = 31, .symbolicName = "BYPASS_FRONT_GPI_1"},
    {.displayText = "Not Bypass Front-GPI 1", .value = 41, .symbolicName = "NOT_BYPASS_FRONT_GPI_1"},
    {.displayText = "Bypass Front-GPI 2", .value = 32, .symbolicName = "BYPASS_FRONT_GPI_2"},
    {.displayText = "Not Bypass Front-GPI 2", .value = 42, .symbolicName = "NOT_BYPASS_FRONT_GPI_2"},
    {.displayText = "Bypass Front-GPI 3", .value = 33, .symbolicName = "BYPASS_FRONT_GPI_3"},
    {.displayText = "Not Bypass Front-GPI 3", .value = 43, .symbolicName = "NOT_BYPASS_FRONT_GPI_3"},
    {.displayText = "Pulse Generator 0", .value = 0, .symbolicName = "PULSEGEN0"},
    {.displayText = "Pulse Generator 1", .value = 1, .symbolicName = "PULSEGEN1"},
    {.displayText = "Pulse Generator 2", .value = 2, .symbolicName = "PULSEGEN2"},
    {.displayText = "Pulse Generator 3", .value = 3, .symbolicName = "PULSEGEN3"},
    {.displayText = "Not Pulse Generator 0", .value = 6, .symbolicName = "NOT_PULSEGEN0"},
    {.displayText = "Not Pulse Generator 1", .value = 7, .symbolicName = "NOT_PULSEGEN1"},
    {.displayText = "Not Pulse Generator 2", .value = 8, .symbolicName = "NOT_PULSEGEN2"},
    {.displayText = "Not Pulse Generator 3", .value = 9, .symbolicName = "NOT_PULSEGEN3"},
};
inline constexpr EnumTable outputSourceTable{.name = "outputSourceEntries", .rows = outputSourceEntries};

// These rows repeat the symbolic names PULSEGEN0 to PULSEGEN3 of outputSourceEntries with the same
// values 0 to 3, so areaTriggerEnumTables, which lists both tables, passes findProblem. Changing
// one of those values in either table would make it report "a symbolic name has two values" for
// that name.
inline constexpr EnumEntry pulseGenEntries[] = {
    {.displayText = "Pulse Generator 0", .value = 0, .symbolicName = "PULSEGEN0"},
    {.displayText = "Pulse Generator 1", .value = 1, .symbolicName = "PULSEGEN1"},
    {.displayText = "Pulse Generator 2", .value = 2, .symbolicName = "PULSEGEN2"},
    {.displayText = "Pulse Generator 3", .value = 3, .symbolicName = "PULSEGEN3"},
};
inline constexpr EnumTable pulseGenTable{.name = "pulseGenEntries", .rows = pulseGenEntries};

// Tables of the gray applets (area and line scan): Mono pixel formats and gray output formats.
inline constexpr EnumEntry monoPixelFormatEntries[] = {
    {.displayText = "Mono8", .value = 257, .symbolicName = "Mono8"},
    {.displayText = "Mono10", .value = 258, .symbolicName = "Mono10"},
    {.displayText = "Mono12", .value = 259, .symbolicName = "Mono12"},
    {.displayText = "Mono14", .value = 260, .symbolicName = "Mono14"},
    {.displayText = "Mono16", .value = 261, .symbolicName = "Mono16"},
};
// The name "pixelFormatEntries" is shared with rgbPixelFormatTable, so a checked list can hold
// only one of the two.
inline constexpr EnumTable monoPixelFormatTable{.name = "pixelFormatEntries", .rows = monoPixelFormatEntries};

// The values read 3, 21, 22, 23, 1: the 16-bit row carries 1 and comes last. So the value order
// does not follow the bit depth.
inline constexpr EnumEntry grayFormatEntries[] = {
    {.displayText = "Gray 8bit", .value = 3, .symbolicName = "FG_GRAY"},
    {.displayText = "Gray 10bit", .value = 21, .symbolicName = "FG_GRAY10"},
    {.displayText = "Gray 12bit", .value = 22, .symbolicName = "FG_GRAY12"},
    {.displayText = "Gray 14bit", .value = 23, .symbolicName = "FG_GRAY14"},
    {.displayText = "Gray 16bit", .value = 1, .symbolicName = "FG_GRAY16"},
};
// This shares the name "formatEntries" with formatTable, so the two cannot appear in one checked
// list.
inline constexpr EnumTable grayFormatTable{.name = "formatEntries", .rows = grayFormatEntries};

// The RGB pixel formats of the colour applets other than mosaikframe.
inline constexpr EnumEntry rgbPixelFormatEntries[] = {
    {.displayText = "RGB8", .value = 1025, .symbolicName = "RGB8"},
    {.displayText = "RGB10", .value = 1026, .symbolicName = "RGB10"},
    {.displayText = "RGB12", .value = 1027, .symbolicName = "RGB12"},
    {.displayText = "RGB14", .value = 1028, .symbolicName = "RGB14"},
    {.displayText = "RGB16", .value = 1029, .symbolicName = "RGB16"},
};
// Values run from 1025 to 1029 in row order, and the table name is the same as
// monoPixelFormatTable's.
inline constexpr EnumTable rgbPixelFormatTable{.name = "pixelFormatEntries", .rows = rgbPixelFormatEntries};

// Runs of tables that several applets list in the same order; an applet's list (the order in which
// Info's symbol table takes them) is its own tables and these runs, joined.
inline constexpr std::array debugEnumTables{applyTable, debugWriteFlagTable};

// Output bit alignment, camera simulator and lookup table.
inline constexpr std::array processingEnumTables{
    bitAlignmentTable,
    cameraSimulatorEnableTable,
    cameraSimulatorPatternTable,
    cameraSimulatorSelectModeTable,
    cameraSimulatorTriggerModeTable,
    lutTypeTable,
    lutImplementationTypeTable,
};

// The element type is deduced as EnumTable. Because pulseGenTable follows outputSourceTable,
// findProblem checks each of its names against every row of outputSourceTable.
inline constexpr std::array areaTriggerEnumTables{
    areaTriggerModeTable, triggerStateTable, triggerInSourceTable, polarityTable, busyTable,
    outputSourceTable,    pulseGenTable,
};

// An applet's tables one after the other; each part is a C array or a std::array of tables. An applet
// takes its list checked: `checked<[] { return joinEnumTables(...); }>`.
template <typename... Parts>
constexpr auto joinEnumTables(const Parts&... parts) {
    // Parts are joined in argument order. That order is the list order, and it also decides which
    // table of a clashing pair findProblem treats as the earlier one.
    return joinParts<EnumTable>(parts...);
}

// The first table or entry that breaks an applet's list: each table listed once, a value once per
// table, and a symbolic name that several tables use with one value (the symbol table keeps one).
template <std::size_t N>
constexpr TableFinding findProblem(const std::array<EnumTable, N>& tables) {
    // Every check looks only backward, at earlier tables or earlier rows, so a finding always
    // names the later member of a clashing pair. The work grows with the square of the row count,
    // all of it at compile time.
    for (std::size_t t = 0; t < N; ++t) {
        for (std::size_t u = 0; u < t; ++u) {
            // Suppose formatTable sits at index 0 and grayFormatTable at index 3. Then t = 3
            // matches u = 0 here, and the finding carries "formatEntries".
            if (sameText(tables[u].name, tables[t].name)) return {"a table is listed twice", tables[t].name};
        }
        // The span is a view over the table's constexpr rows, so copying it copies no entries.
        const auto rows = tables[t].rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A repeated value reports the later row. If Vcc and Gnd both carried 5, the finding
            // would name "GND".
            for (std::size_t j = 0; j < i; ++j) {
                if (rows[j].value == rows[i].value)
                    return {"a value repeats in its table", rows[i].symbolicName};
            }
            // The loop runs up to and including the current table, so names are also checked
            // between rows of the same table.
            for (std::size_t u = 0; u <= t; ++u) {
                // For u == t, first(i) keeps only rows 0 to i-1. For i = 0 this is empty, so a row
                // is never compared with itself and each pair is checked once.
                for (const EnumEntry& other : tables[u].rows.first(u == t ? i : tables[u].rows.size())) {
                    // A shared name with the same value passes, and only a shared name with a
                    // different value fails. One value under two names, such as 1 for FG_YES and
                    // FG_ON, never fails.
                    if (other.value != rows[i].value && sameText(other.symbolicName, rows[i].symbolicName))
                        return {"a symbolic name has two values", rows[i].symbolicName};
                }
            }
        }
    }
    // This is reached only when every table, row and name passed, and it returns a
    // value-initialised TableFinding.
    return {};
}

}  // namespace korv::engine
