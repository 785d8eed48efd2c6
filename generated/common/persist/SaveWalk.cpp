// The save's walker: the port section of a configuration file, one line per saved row as its getter
// answers.
#include <cmath>
#include <cstdint>
#include <string>

#include "generated/common/ErrorCodes.h"
#include "generated/common/LoadAccess.h"
#include "generated/common/persist/PersistRows.h"
#include "generated/common/persist/Persistence.h"
#include "paraminfo/ConfigFileParser.h"

namespace korv::persist {

namespace {

using engine::LoadAccess;
using engine::ParameterEngine;
using engine::ParamRow;
using engine::RowValue;
using engine::ValueKind;

// Writes one row as its getter answers; 0, or the writer's code. A getter's code is thrown.
int32_t saveAnswer(ParameterEngine& engine, Fg_ConfigFileParser& parser, const ParamRow& row) {
    const RowValue value = getterAnswer(engine, row);
    switch (row.kind) {
        case ValueKind::Int32:
            return parser.writeConfigFileIntKey(row.name, value.i);
        case ValueKind::Double:
            // The reader takes no infinity or NaN: such a line would make the file unloadable.
            if (!std::isfinite(value.d)) return engine::kErrOutOfRange;
            return parser.wrtiteConfigFileDoubleKey(row.name, value.d);
        case ValueKind::Text:
            return parser.writeConfigFile(row.name, value.text.c_str());
        default:
            // Written for the reader only, as the signed 64-bit number the getter answers.
            return parser.writeConfigFileUInt64Key(row.name, static_cast<int64_t>(value.u));
    }
}

// Writes one row as its getter answers, with a value that a load left refused standing as its shadow;
// 0, or the getter's or the writer's code.
int32_t saveRow(ParameterEngine& engine, Fg_ConfigFileParser& parser, const ParamRow& row) {
    int32_t result = engine::kErrUnsupported;
    try {
        LoadAccess::answerWithRefusedValue(engine, row, [&] { result = saveAnswer(engine, parser, row); });
    } catch (int code) {
        return code;
    }
    return result;
}

}  // namespace

void saveParameters(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    std::string missing;
    if (parser.writePortSection(kPort) != 0) missing = "the port section";
    for (const ParamRow* row : rowPlan(engine).saved) {
        if (saveRow(engine, parser, *row) != 0 && (row->persist & kLoaded)) {
            missing += missing.empty() ? "" : ", ";
            missing += row->name;
        }
    }
    if (missing.empty()) return;
    engine.log(4, "configuration file written without " + missing + ": it cannot be loaded");
    throw engine::kErrFileNotWritable;
}

}  // namespace korv::persist
