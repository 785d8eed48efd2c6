#pragma once

// Rows whose SETs are checked against one another's values, as the load's random tests draw them and
// look for the orders of SETs that reach a file's values.

#include <iterator>
#include <string>
#include <vector>

#include "tests/load/SavedState.h"

namespace korv::loadtest {

// Rows checked against one another, an applet has some of them: the shift and the format; the line
// trigger's delay, exposure and mode and the line period; the sensor size, the region and the pixel
// format; the trigger rate and the pulses (kPulseRows of every generator).
inline const char* const kPairedRows[] = {
    "FG_FORMAT",          "FG_CUSTOM_BIT_SHIFT_RIGHT",
    "FG_BITALIGNMENT",    "FG_LINETRIGGERDELAY",
    "FG_LINEEXPOSURE",    "FG_LINEPERIODE",
    "FG_LINETRIGGERMODE", "FG_SENSORWIDTH",
    "FG_SENSORHEIGHT",    "FG_WIDTH",
    "FG_HEIGHT",          "FG_XOFFSET",
    "FG_PIXELFORMAT",     "FG_TRIGGER_FRAMESPERSECOND",
    "FG_VANTAGEPOINT",    "FG_YOFFSET",
};
inline const char* const kPulseRows[] = {"_DELAY", "_WIDTH", "_DOWNSCALE"};
inline constexpr int kPulseGenerators = 4;

// The paired rows the instance's applet has.
inline std::vector<std::string> pairedRowsOf(AppletInstance& fg) {
    std::vector<std::string> rows(std::begin(kPairedRows), std::end(kPairedRows));
    for (int n = 0; n < kPulseGenerators; ++n) {
        for (const char* row : kPulseRows)
            rows.push_back("FG_TRIGGER_PULSEFORMGEN" + std::to_string(n) + row);
    }
    std::erase_if(rows, [&fg](const std::string& row) { return !hasParameter(fg, row); });
    return rows;
}

}  // namespace korv::loadtest
