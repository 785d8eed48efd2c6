#pragma once

// What the example host says about a code an applet answers: one text per code (the README's table
// of codes gives the same), and the hints that name a switch that is off or a folder that is missing.

#include <string>

namespace korv::host {

// The text of a code; "error" for a code without one.
const char* describe(long long code);

// The text of a code that a save or a load of `file` answered, with the rule a name without ".tcf"
// breaks, or the folder of a save that does not exist.
std::string describeFileCode(long long code, const char* file, bool saving);

// The text of a code that a lookup of `name` answered, with the switch that publishes names of its
// kind ("DRA_", "DTWA_") when the environment leaves that switch off.
std::string describeNameCode(long long code, const char* name);

}  // namespace korv::host
