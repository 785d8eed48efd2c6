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
// kErrFileNotWritable, which the file flow reports to the host.
void saveParameters(engine::ParameterEngine& engine, Fg_ConfigFileParser& parser);

// Reads every key that either phase loads, then loads them as one transaction: phase 1 stores each
// phase-1 row's value as its shadow where it passes what the row checks of the value alone, phase 2
// calls the phase-2 rows' setters in table order and again while a refused one newly takes its value.
// Every write to the board and change of the tree waits until the load knows its outcome. A refused
// value is replaced by what a save just before the load wrote for its row, and the load runs again
// from the instance as it was, until no further row is refused; only then do the last run's writes
// reach the board, in order. A replaced row answers its file value (its getter answers with it
// standing as the shadow) until a setter changes the row. False at the first missing or unreadable key,
// a value that a row checked at load refuses, a setter that throws a code regardless, or a held write
// the board refuses: but for that last, the instance and the board stay as they were, and the rows
// read answer their file values.
bool loadParameters(engine::ParameterEngine& engine, Fg_ConfigFileParser& parser);

// Calls the setter of every row with a default, in table order, and the refused ones again as loading
// does; a default refused even then is skipped.
void applyDefaults(engine::ParameterEngine& engine);

}  // namespace korv::persist
