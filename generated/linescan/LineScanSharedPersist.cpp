/*
 * Holds the save-and-load rows for the configuration keys both line-scan applets share, as seven
 * constant arrays whose sizes are the counts declared in LineScanSharedPersist.h. Each row ties an
 * SDK parameter id to the text key written for it, a value type (given only on Double, Text and
 * Int64 rows), a set of flags and, for most rows, a default. Every row here carries kSaved. Rows
 * that also carry kDefault always carry both phase flags and a default; rows with kSaved alone, or
 * with kSaved and kPhase1, carry none. The arrays have external linkage, so other units reach them
 * through the extern declarations.
 */
#include "generated/linescan/LineScanSharedPersist.h"

#include "generated/common/SdkParameterIds.h"

namespace korv::linescan {

namespace {

using engine::PersistType;

// Short local names for the engine's flag constants, kept in an unnamed namespace so they do not
// leak out of this unit. They are typed uint8_t, the width in which each row's ORed set is built,
// and every row below combines only these four.
constexpr uint8_t kSaved = engine::kPersistSaved;
// kPhase1 sits on every row that has a default. It also appears beside kSaved alone on rows
// without one: the camera simulator sizes and rates, the lookup-table file and the processing
// offset, gain, gamma and invert.
constexpr uint8_t kPhase1 = engine::kPersistLoadPhase1;
// In these tables kPhase2 never appears without kPhase1 and kDefault, so a row carries either all
// three or none of the last two. A new row that takes kPhase2 should follow the same pattern.
constexpr uint8_t kPhase2 = engine::kPersistLoadPhase2;
// kDefault marks exactly the rows whose defaultValue is filled. The union member set follows the
// row's type: .d on Double rows such as the debounce times, .text on the one Text row with a
// default, and .i on rows that give no type. No row without kDefault sets a default.
constexpr uint8_t kDefault = engine::kPersistDefault;

}  // namespace

// clang-format off
const engine::PersistRow lineScanTimeoutKeys[kLineScanTimeoutKeysCount] = {
    {.id = sdk::FG_TIMEOUT, .key = "FG_TIMEOUT", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1000000}},
};

// A single row, in an array of its own so that it can be placed after the pixel-format key, which
// is not shared. It starts on 0, the value its trailing comment names; the tree offers
// cxpTriggerPacketModeEntries for it.
const engine::PersistRow lineScanCxpKeys[kLineScanCxpKeysCount] = {
    {.id = sdk::FG_CXP_TRIGGER_PACKET_MODE, .key = "FG_CXP_TRIGGER_PACKET_MODE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},  // FG_STANDARD
};

// All seven rows carry the full flag set. The four size defaults of 1024 lie inside the tree's
// height range of 1 to 8388607 and under its width cap of 65536, and both offsets start at 0.
// Whether 1024 also fits the width nodes depends on the widthMin and xStep that an applet passes
// to lineScanGeometryNodes; this table does not see those values.
const engine::PersistRow lineScanGeometryKeys[kLineScanGeometryKeysCount] = {
    {.id = sdk::FG_VANTAGEPOINT, .key = "FG_VANTAGEPOINT", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},  // FG_VANTAGEPOINT_TOP_LEFT
    {.id = sdk::FG_SENSORWIDTH, .key = "FG_SENSORWIDTH", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1024}},
    {.id = sdk::FG_SENSORHEIGHT, .key = "FG_SENSORHEIGHT", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1024}},
    {.id = sdk::FG_WIDTH, .key = "FG_WIDTH", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1024}},
    {.id = sdk::FG_HEIGHT, .key = "FG_HEIGHT", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1024}},
    {.id = sdk::FG_XOFFSET, .key = "FG_XOFFSET", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},
    {.id = sdk::FG_YOFFSET, .key = "FG_YOFFSET", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},
};

// Three of the four rows carry kSaved alone and no default. Only FG_DEBUGFILE, the one Text row,
// has the full set and a .text default. The other debug nodes of the tree (insert, write pixel,
// write flag, output position) have no key here.
const engine::PersistRow lineScanDebugKeys[kLineScanDebugKeysCount] = {
    {.id = sdk::FG_DEBUGSOURCE, .key = "FG_DEBUGSOURCE", .flags = kSaved},
    {.id = sdk::FG_DEBUGINENABLE, .key = "FG_DEBUGINENABLE", .flags = kSaved},
    {.id = sdk::FG_DEBUGFILE, .key = "FG_DEBUGFILE", .type = PersistType::Text, .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.text = ""}},
    {.id = sdk::FG_DEBUGOUTENABLE, .key = "FG_DEBUGOUTENABLE", .flags = kSaved},
};

// Alignment starts on 1 and the bit shift on 0, which lies inside the tree's range of 0 to 15. The
// simulator width, line gap, height and frame gap, together with the three Double rates, carry
// kSaved and kPhase1 but no default. The select-mode row comes ahead of the rates and starts on 1.
// Active and passive parts carry kSaved alone. The image-selector period starts on 1, within 1 to
// 256, and the selection starts on 0, within 0 to 255.
const engine::PersistRow lineScanOutputKeys[kLineScanOutputKeysCount] = {
    {.id = sdk::FG_BITALIGNMENT, .key = "FG_BITALIGNMENT", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_LEFT_ALIGNED
    {.id = sdk::FG_CUSTOM_BIT_SHIFT_RIGHT, .key = "FG_CUSTOM_BIT_SHIFT_RIGHT", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},
    {.id = sdk::FG_CAMERASIMULATOR_ENABLE, .key = "FG_CAMERASIMULATOR_ENABLE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},  // FG_CAMPORT
    {.id = sdk::FG_CAMERASIMULATOR_WIDTH, .key = "FG_CAMERASIMULATOR_WIDTH", .flags = kSaved | kPhase1},
    {.id = sdk::FG_CAMERASIMULATOR_LINE_GAP, .key = "FG_CAMERASIMULATOR_LINE_GAP", .flags = kSaved | kPhase1},
    {.id = sdk::FG_CAMERASIMULATOR_HEIGHT, .key = "FG_CAMERASIMULATOR_HEIGHT", .flags = kSaved | kPhase1},
    {.id = sdk::FG_CAMERASIMULATOR_FRAME_GAP, .key = "FG_CAMERASIMULATOR_FRAME_GAP", .flags = kSaved | kPhase1},
    {.id = sdk::FG_CAMERASIMULATOR_PATTERN, .key = "FG_CAMERASIMULATOR_PATTERN", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 3}},  // FG_DIAGONAL
    {.id = sdk::FG_CAMERASIMULATOR_PATTERN_OFFSET, .key = "FG_CAMERASIMULATOR_PATTERN_OFFSET", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},
    {.id = sdk::FG_CAMERASIMULATOR_ROLL, .key = "FG_CAMERASIMULATOR_ROLL", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_ON
    {.id = sdk::FG_CAMERASIMULATOR_SELECT_MODE, .key = "FG_CAMERASIMULATOR_SELECT_MODE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_LINERATE
    {.id = sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, .key = "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", .type = PersistType::Double, .flags = kSaved | kPhase1},
    {.id = sdk::FG_CAMERASIMULATOR_LINERATE, .key = "FG_CAMERASIMULATOR_LINERATE", .type = PersistType::Double, .flags = kSaved | kPhase1},
    {.id = sdk::FG_CAMERASIMULATOR_FRAMERATE, .key = "FG_CAMERASIMULATOR_FRAMERATE", .type = PersistType::Double, .flags = kSaved | kPhase1},
    {.id = sdk::FG_CAMERASIMULATOR_TRIGGER_MODE, .key = "FG_CAMERASIMULATOR_TRIGGER_MODE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},  // SIMULATION_FREE_RUN
    {.id = sdk::FG_CAMERASIMULATOR_ACTIVE, .key = "FG_CAMERASIMULATOR_ACTIVE", .flags = kSaved},
    {.id = sdk::FG_CAMERASIMULATOR_PASSIVE, .key = "FG_CAMERASIMULATOR_PASSIVE", .flags = kSaved},
    {.id = sdk::FG_IMG_SELECT_PERIOD, .key = "FG_IMG_SELECT_PERIOD", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},
    {.id = sdk::FG_IMG_SELECT, .key = "FG_IMG_SELECT", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},
};

// FG_LUT_TYPE leads with the full set and a default of 3. The file, offset, gain, gamma and invert
// rows carry kSaved and kPhase1 with no default. Offset, gain and gamma are Double rows, and
// invert gives no type. No limit is set here for the gain; its tree maximum is the gainMax an
// applet passes to lineScanProcessingNodes.
const engine::PersistRow lineScanLutKeys[kLineScanLutKeysCount] = {
    {.id = sdk::FG_LUT_TYPE, .key = "FG_LUT_TYPE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 3}},  // LUT_TYPE_PROCESSING
    {.id = sdk::FG_LUT_CUSTOM_FILE, .key = "FG_LUT_CUSTOM_FILE", .type = PersistType::Text, .flags = kSaved | kPhase1},
    {.id = sdk::FG_PROCESSING_OFFSET, .key = "FG_PROCESSING_OFFSET", .type = PersistType::Double, .flags = kSaved | kPhase1},
    {.id = sdk::FG_PROCESSING_GAIN, .key = "FG_PROCESSING_GAIN", .type = PersistType::Double, .flags = kSaved | kPhase1},
    {.id = sdk::FG_PROCESSING_GAMMA, .key = "FG_PROCESSING_GAMMA", .type = PersistType::Double, .flags = kSaved | kPhase1},
    {.id = sdk::FG_PROCESSING_INVERT, .key = "FG_PROCESSING_INVERT", .flags = kSaved | kPhase1},
};

// Times are Double rows in microseconds. Debounce 0.112 is 14 steps of the tree's 0.008, the line
// period of 200.0 is 25000 steps, the exposure of 19.0 is 2375 steps and the delay is 0. Output
// routing starts as the trailing comments name: GPO 0 and front GPO 0 on 2002, GPO 1 and front GPO
// 1 on 2001, GPO 2 on 2000, GPO 3 to 7 on 5, and every polarity on 1. FG_DIGIO_OUTPUT starts on 3,
// the top of the tree's range of -1 to 3. The analyser readings carry kSaved alone.
const engine::PersistRow lineScanTriggerKeys[kLineScanTriggerKeysCount] = {
    {.id = sdk::FG_LINETRIGGERMODE, .key = "FG_LINETRIGGERMODE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // GRABBER_CONTROLLED
    {.id = sdk::FG_EXSYNCON, .key = "FG_EXSYNCON", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_ON
    {.id = sdk::FG_LINETRIGGERINSRC, .key = "FG_LINETRIGGERINSRC", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // TRGINSRC_GPI_1
    {.id = sdk::FG_LINETRIGGERINPOLARITY, .key = "FG_LINETRIGGERINPOLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},  // HIGH_ON_ZERO_HIGH
    {.id = sdk::FG_LINETRIGGERDEBOUNCING, .key = "FG_LINETRIGGERDEBOUNCING", .type = PersistType::Double, .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.d = 0.112}},
    {.id = sdk::FG_LINE_DOWNSCALE, .key = "FG_LINE_DOWNSCALE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},
    {.id = sdk::FG_LINE_DOWNSCALEINIT, .key = "FG_LINE_DOWNSCALEINIT", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},
    {.id = sdk::FG_SHAFTENCODERON, .key = "FG_SHAFTENCODERON", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},  // FG_OFF
    {.id = sdk::FG_SHAFTENCODERMODE, .key = "FG_SHAFTENCODERMODE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FILTER_X1
    {.id = sdk::FG_SHAFTENCODERINSRC, .key = "FG_SHAFTENCODERINSRC", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 2}},  // TRGINSRC_GPI_2
    {.id = sdk::FG_SHAFTENCODERLEADING, .key = "FG_SHAFTENCODERLEADING", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},  // SOURCE_A
    {.id = sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE, .key = "FG_SHAFTENCODER_COMPENSATION_ENABLE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_ON
    {.id = sdk::FG_SHAFTENCODER_COMPENSATION_COUNT, .key = "FG_SHAFTENCODER_COMPENSATION_COUNT", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},
    {.id = sdk::FG_LINEPERIODE, .key = "FG_LINEPERIODE", .type = PersistType::Double, .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.d = 200.0}},
    {.id = sdk::FG_LINEEXPOSURE, .key = "FG_LINEEXPOSURE", .type = PersistType::Double, .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.d = 19.0}},
    {.id = sdk::FG_EXSYNCPOLARITY, .key = "FG_EXSYNCPOLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_LINETRIGGERDELAY, .key = "FG_LINETRIGGERDELAY", .type = PersistType::Double, .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.d = 0.0}},
    {.id = sdk::FG_IMGTRIGGERMODE, .key = "FG_IMGTRIGGERMODE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},  // FREE_RUN
    {.id = sdk::FG_IMGTRIGGERON, .key = "FG_IMGTRIGGERON", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_ON
    {.id = sdk::FG_FLASHON, .key = "FG_FLASHON", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_ON
    {.id = sdk::FG_IMGTRIGGER_ASYNC_HEIGHT, .key = "FG_IMGTRIGGER_ASYNC_HEIGHT", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1024}},
    {.id = sdk::FG_IMGTRIGGERINSRC, .key = "FG_IMGTRIGGERINSRC", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},  // TRGINSRC_GPI_0
    {.id = sdk::FG_IMGTRIGGERINPOLARITY, .key = "FG_IMGTRIGGERINPOLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},  // HIGH_ON_ZERO_HIGH
    {.id = sdk::FG_IMGTRIGGERGATEDELAY, .key = "FG_IMGTRIGGERGATEDELAY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},
    {.id = sdk::FG_IMGTRIGGERDEBOUNCING, .key = "FG_IMGTRIGGERDEBOUNCING", .type = PersistType::Double, .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.d = 0.112}},
    {.id = sdk::FG_FLASH_POLARITY, .key = "FG_FLASH_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_STROBEPULSEDELAY, .key = "FG_STROBEPULSEDELAY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},
    {.id = sdk::FG_SETSOFTWARETRIGGER, .key = "FG_SETSOFTWARETRIGGER", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 0}},  // FG_LOW
    {.id = sdk::FG_TRIGGERCAMERA_SOURCE, .key = "FG_TRIGGERCAMERA_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 2000}},  // FG_SIGNAL_CAM0_EXSYNC
    {.id = sdk::FG_TRIGGERCAMERA_POLARITY, .key = "FG_TRIGGERCAMERA_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_TRIGGEROUT_GPO_0_SOURCE, .key = "FG_TRIGGEROUT_GPO_0_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 2002}},  // FG_SIGNAL_CAM0_FLASH
    {.id = sdk::FG_TRIGGEROUT_GPO_0_POLARITY, .key = "FG_TRIGGEROUT_GPO_0_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_TRIGGEROUT_GPO_1_SOURCE, .key = "FG_TRIGGEROUT_GPO_1_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 2001}},  // FG_SIGNAL_CAM0_EXSYNC2
    {.id = sdk::FG_TRIGGEROUT_GPO_1_POLARITY, .key = "FG_TRIGGEROUT_GPO_1_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_TRIGGEROUT_GPO_2_SOURCE, .key = "FG_TRIGGEROUT_GPO_2_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 2000}},  // FG_SIGNAL_CAM0_EXSYNC
    {.id = sdk::FG_TRIGGEROUT_GPO_2_POLARITY, .key = "FG_TRIGGEROUT_GPO_2_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_TRIGGEROUT_GPO_3_SOURCE, .key = "FG_TRIGGEROUT_GPO_3_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 5}},  // VCC
    {.id = sdk::FG_TRIGGEROUT_GPO_3_POLARITY, .key = "FG_TRIGGEROUT_GPO_3_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_TRIGGEROUT_GPO_4_SOURCE, .key = "FG_TRIGGEROUT_GPO_4_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 5}},  // VCC
    {.id = sdk::FG_TRIGGEROUT_GPO_4_POLARITY, .key = "FG_TRIGGEROUT_GPO_4_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_TRIGGEROUT_GPO_5_SOURCE, .key = "FG_TRIGGEROUT_GPO_5_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 5}},  // VCC
    {.id = sdk::FG_TRIGGEROUT_GPO_5_POLARITY, .key = "FG_TRIGGEROUT_GPO_5_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_TRIGGEROUT_GPO_6_SOURCE, .key = "FG_TRIGGEROUT_GPO_6_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 5}},  // VCC
    {.id = sdk::FG_TRIGGEROUT_GPO_6_POLARITY, .key = "FG_TRIGGEROUT_GPO_6_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_TRIGGEROUT_GPO_7_SOURCE, .key = "FG_TRIGGEROUT_GPO_7_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 5}},  // VCC
    {.id = sdk::FG_TRIGGEROUT_GPO_7_POLARITY, .key = "FG_TRIGGEROUT_GPO_7_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, .key = "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 2002}},  // FG_SIGNAL_CAM0_FLASH
    {.id = sdk::FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, .key = "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, .key = "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 2001}},  // FG_SIGNAL_CAM0_EXSYNC2
    {.id = sdk::FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, .key = "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_DIGIO_OUTPUT, .key = "FG_DIGIO_OUTPUT", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 3}},
    {.id = sdk::FG_DIGIO_INPUT, .key = "FG_DIGIO_INPUT", .flags = kSaved},
    {.id = sdk::FG_SIGNAL_ANALYZER_0_SOURCE, .key = "FG_SIGNAL_ANALYZER_0_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 2000}},  // FG_SIGNAL_CAM0_EXSYNC
    {.id = sdk::FG_SIGNAL_ANALYZER_0_POLARITY, .key = "FG_SIGNAL_ANALYZER_0_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, .key = "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", .type = PersistType::Double, .flags = kSaved},
    {.id = sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MAX, .key = "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", .type = PersistType::Double, .flags = kSaved},
    {.id = sdk::FG_SIGNAL_ANALYZER_0_PERIOD_MIN, .key = "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", .type = PersistType::Double, .flags = kSaved},
    {.id = sdk::FG_SIGNAL_ANALYZER_0_PULSE_COUNT, .key = "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", .flags = kSaved},
    {.id = sdk::FG_SIGNAL_ANALYZER_1_SOURCE, .key = "FG_SIGNAL_ANALYZER_1_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 2100}},  // FG_SIGNAL_CAM0_LINE_START
    {.id = sdk::FG_SIGNAL_ANALYZER_1_POLARITY, .key = "FG_SIGNAL_ANALYZER_1_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, .key = "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", .type = PersistType::Double, .flags = kSaved},
    {.id = sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MAX, .key = "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", .type = PersistType::Double, .flags = kSaved},
    {.id = sdk::FG_SIGNAL_ANALYZER_1_PERIOD_MIN, .key = "FG_SIGNAL_ANALYZER_1_PERIOD_MIN", .type = PersistType::Double, .flags = kSaved},
    {.id = sdk::FG_SIGNAL_ANALYZER_1_PULSE_COUNT, .key = "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", .flags = kSaved},
    {.id = sdk::FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, .key = "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", .type = PersistType::Int64, .flags = kSaved},
    {.id = sdk::FG_SIGNAL_ANALYZER_CLEAR, .key = "FG_SIGNAL_ANALYZER_CLEAR", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_APPLY
    {.id = sdk::FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, .key = "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 2000}},  // FG_SIGNAL_CAM0_EXSYNC
    {.id = sdk::FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, .key = "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
    {.id = sdk::FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, .key = "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 2002}},  // FG_SIGNAL_CAM0_FLASH
    {.id = sdk::FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, .key = "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", .flags = kSaved | kPhase1 | kPhase2 | kDefault, .defaultValue = {.i = 1}},  // FG_HIGH
};

// clang-format on

}  // namespace korv::linescan
