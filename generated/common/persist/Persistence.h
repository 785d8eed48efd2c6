#pragma once

// The three walkers over an applet's rows in catalogue order, by their persistence flags: the port
// section of a configuration file (one key per saved row, its SDK name), its two-phase load, and the
// defaults applied at start (each row's start value).

class Fg_ConfigFileParser;

namespace korv::engine {
class ParameterEngine;
}

namespace korv::persist {

// Writes the port section: the section header of port 0, then one line per saved row as its getter
// answers. A row whose getter fails is left out; when that row is one loading reads (or the section
// header cannot be written), the file could never be loaded, so after the walk this throws
// kConfigFileNotWritable, which the file flow reports to the host.
void saveParameters(engine::ParameterEngine& engine, Fg_ConfigFileParser& parser);

// Phase 1 checks every loaded row's value on its own, as a SET checks it before it looks at other
// rows, and stores each that passes as its shadow, without design access; a value that fails is refused
// at once: it never becomes a shadow and no setter runs for it. Phase 2 reads every set row again and
// calls its setter, which may refuse the value silently. A refused setter's shadow, and those of the
// loaded rows it applies, go back to what the design runs for the rest of the load, so that later
// setters work from the design's setting. Refused setters run again, each where its first step also
// takes its value against the file's values of the others still refused, while any of them newly
// takes its value, and then the setters from the first of those on run once more in table order. Only
// the file's values reach the setters: no default is applied. A value refused even then is its row's
// refused answer afterwards (the row's getter answers with it standing as the shadow) while the
// design and the shadow keep the setting it ran before the load, until a setter changes the row.
// False at the first missing or unreadable key of either phase, a value that a row checked at load
// refuses, or a setter that throws a code regardless: then every value that no setter took goes back
// to the design's setting and is its row's refused answer.
bool loadParameters(engine::ParameterEngine& engine, Fg_ConfigFileParser& parser);

// Calls the setter of every row with a default, in table order, and the refused ones again as loading
// does; a default refused even then is skipped.
void applyDefaults(engine::ParameterEngine& engine);

}  // namespace korv::persist
