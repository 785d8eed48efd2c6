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

// A configuration load, the one statement of its rule (other places point here). Its parts, in the
// order a load meets them: FileValues (the file's values), LoadRun (one run), LoadGroups (the groups'
// checks), then this file's runs and release.
// - Every key the load reads is read first; a key missing or not reading, or a value whose refusal fails
//   the load (`kPersistRefusalFailsLoad`), fails it before anything changes (the log names the key, its
//   line, why).
// - The load is one transaction. The instance's state (shadows, handler states, refused answers) is
//   saved; each run holds every write to the board and every change of the tree
//   (`ParameterEngine::holdBoardWrites`, reached through `LoadAccess` as the engine's other parts of a
//   load are; `HeldBoardWrites`), and reads of held registers answer as the board would. A run stores
//   the phase-1 values as shadows where they pass what their rows check of the value alone, checks each
//   group of rows that SETs check against one another on those values (`AppletProfile::loadGroups`),
//   then calls the phase-2 setters, each once, in table order. Where a SET of another row does not look
//   back at a row's value, the row's setter checks in a load only what some setting of that other row
//   admits (`ParamRow::setterCheckInLoad`), so every state SETs reach loads in table order.
// - A run in which anything refuses is dropped and the state put back; the first is repeated as it
//   was (a fault of the board may pass). A refused value is then replaced by what a save just before the
//   load wrote for its row. A group whose file values do not hold together replaces, before any setter
//   runs, parts that no choice of the others lets keep their file values (LoadGroup.h says which).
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
