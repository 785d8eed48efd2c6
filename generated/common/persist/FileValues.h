#pragma once

// The values a configuration load gives the rows it reads: the file's, read and checked once, and where
// the load refused the file's value, what a save just before the load wrote for the row in its place;
// and the log lines that name them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generated/common/ParameterEngine.h"

class Fg_ConfigFileParser;

namespace korv::persist {

class FileValues {
public:
    FileValues(engine::ParameterEngine& engine, Fg_ConfigFileParser& parser);

    // Reads every key the load reads, each once; false at the first key that is missing or does not read,
    // or a value that a row which fails the file refuses (kPersistRefusalFailsLoad). The log names it, and
    // the rows read before it stay read.
    bool readFile();

    bool reads(const engine::ParamRow& row) const { return at[indexOf(row)] != kNone; }
    const std::vector<const engine::ParamRow*>& readRows() const { return order; }
    const engine::RowValue& file(const engine::ParamRow& row) const { return entryOf(row).file; }
    // The value a run takes: the file's, or what stands in its place once it is replaced.
    const engine::RowValue& of(const engine::ParamRow& row) const;
    bool replaced(const engine::ParamRow& row) const { return entryOf(row).replaced; }

    // What a save of the instance as it is now writes for the row, kept to stand in the file value's place
    // should the load replace it: it must be read with the instance as before the load.
    const engine::RowValue& savedValue(const engine::ParamRow& row);
    // From the next run on, the saved value stands in the place of the row's file value.
    void replace(const engine::ParamRow& row);
    // Why the row's file value fails what a SET checks of the value alone; kept the first time.
    void noteFault(const engine::ParamRow& row, std::string fault);

    // A row whose setter made a write the board refused: its file value is replaced, and where it was
    // already, the row is left out of the next runs, as a row whose value fails alone. False when it was
    // left out already.
    bool refuseAtBoard(const engine::ParamRow& row);
    bool leftOut(const engine::ParamRow& row) const { return reads(row) && entryOf(row).leftOut; }
    const std::vector<const engine::ParamRow*>& leftOutRows() const { return leftOutOrder; }

    // The rows answer their file values: every row read, or each whose file value was replaced and that
    // still holds the value put in its place.
    enum class AnsweredRows { Read, Replaced };
    void answerFileValues(AnsweredRows rows);

    // Logs the replaced row: where its file value stands, why it was refused (`why`, else the fault noted,
    // else the setter's refusal) and what stands in its place. Without `why`, only a row not yet logged.
    void logReplaced(const engine::ParamRow& row, const std::string& why = {});

private:
    struct Entry {
        engine::RowValue file;
        std::optional<engine::RowValue> saved;
        bool replaced = false;
        bool leftOut = false;
        bool logged = false;
        std::string fault{};  // why the file value fails its check alone
    };
    static constexpr uint32_t kNone = UINT32_MAX;

    size_t indexOf(const engine::ParamRow& row) const;
    const Entry& entryOf(const engine::ParamRow& row) const { return values[at[indexOf(row)]]; }
    Entry& entryOf(const engine::ParamRow& row) { return values[at[indexOf(row)]]; }
    bool read(const engine::ParamRow& row);

    engine::ParameterEngine& engine;
    Fg_ConfigFileParser& parser;
    std::vector<uint32_t> at;  // by row index
    std::vector<Entry> values;
    std::vector<const engine::ParamRow*> order;
    std::vector<const engine::ParamRow*> leftOutOrder;
};

// The row answers `value`, the other parts of `shadow` beside it, until a setter changes the row.
void answerRefused(engine::ParameterEngine& engine, const engine::ParamRow& row, engine::RowValue shadow,
                   const engine::RowValue& value);

// Why a check refused a value, as the check said it, else by its code.
std::string faultOf(const engine::ParameterEngine& engine, const engine::ParamRow& row, int code);

// Runs a check of a value; the empty text when it passes, else why it refused, as the log says it.
template <class Check>
std::string faultOfCheck(const engine::ParameterEngine& engine, const engine::ParamRow& row, Check&& check) {
    engine.forgetValueFault();
    try {
        check();
        return {};
    } catch (int code) {
        return faultOf(engine, row, code);
    }
}

}  // namespace korv::persist
