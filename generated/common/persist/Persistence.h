#pragma once

// The three walkers over an applet's rows in catalogue order, by their persistence flags: the port
// section of a configuration file (one key per saved row, its SDK name), its load, and the defaults
// applied at start (each row's start value).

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

// A configuration load, the one statement of its rule (other places point here):
// - Every key either phase reads is read first; a key missing or not reading, or a value a row checked
//   at load refuses, fails the load before anything changes (the log names the key, its line, why).
// - The load is one transaction. The instance's state (shadows, handler states, refused answers) is
//   saved; each run holds every write to the board and every change of the tree
//   (`ParameterEngine::holdBoardWrites`, reached through `LoadAccess` as the engine's other parts of a
//   load are; `HeldBoardWrites`), and reads of held registers answer as the board would. A run stores
//   the phase-1 values as shadows where they pass what their rows check of the value alone, then calls
//   the phase-2 setters, each once, in table order. A check that reads what the design runs of a row
//   whose loaded value waits for its setter reads that value (`ParameterEngine::awaitsSetter`), so that
//   rows checked against one another meet the file's values. Where a SET of another row does not look
//   back at a row's value, the row's setter checks at a load only what some setting of that other row
//   admits (`ParamRow::checkAtLoad`), so every state SETs reach loads in table order.
// - A run in which anything refuses is dropped and the state put back; the first is repeated as it
//   was (a fault of the board may pass). A refused row then moves on a place: table order, first (before
//   any other setter, every other row as before the load, as a SET before theirs would take it), then
//   replaced by what a save just before the load wrote for it. Once a run is clean, each moved row is
//   tried back at its earlier places, so the refused set is the least that makes the run clean.
// - Only the last, clean run's writes reach the board, in order (`ParameterEngine::releaseHeldWrites`),
//   and with them the tree's limits that its state leaves (`AppletProfile::updateLimits`).
//   A write the board refuses then puts back what was sent, replaces the row whose setter made it,
//   and the load runs again; only a board that will not take back what it held fails the load.
// - A replaced row answers its file value (its getter, with it standing as the shadow) until a setter
//   changes the row. A failed load leaves the instance and the board as they were, but for the answers
//   of the rows it read, which are the file's values.
// False when the load fails (the file flow answers -5000).
bool loadParameters(engine::ParameterEngine& engine, Fg_ConfigFileParser& parser);

// Calls the setter of every row with a default, in table order, and the refused ones again while any
// of them newly takes its value; a default refused even then is skipped.
void applyDefaults(engine::ParameterEngine& engine);

}  // namespace korv::persist
