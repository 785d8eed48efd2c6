#include "generated/common/persist/Persistence.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/persist/PersistProfile.h"
#include "paraminfo/ConfigFileParser.h"

namespace korv::persist {

namespace {

using engine::ParameterEngine;
using engine::ParamRow;
using engine::SetValue;
using engine::ValueKind;

constexpr int32_t kPort = 0;
constexpr uint8_t kLoaded = engine::kPersistLoadPhase1 | engine::kPersistLoadPhase2;

// Rows in catalogue order: the order of the port section.
std::span<const ParamRow> rowsOf(ParameterEngine& engine) {
    return engine.profile().params;
}

// One value as the file holds it, in the row's type.
struct FileValue {
    int32_t i = 0;
    double d = 0.0;
    std::string text;

    SetValue setValue() const { return SetValue{.i = i, .d = d, .text = text.c_str()}; }
};

// Writes one row as its getter answers; 0, or the getter's or the writer's code.
int32_t saveRow(ParameterEngine& engine, Fg_ConfigFileParser& parser, const ParamRow& row) {
    try {
        switch (row.kind) {
            case ValueKind::Int32: {
                int32_t value = 0;
                engine.callGetter(row, &value);
                return parser.writeConfigFileIntKey(row.name, value);
            }
            case ValueKind::Double: {
                double value = 0.0;
                engine.callGetter(row, &value);
                // The reader takes no infinity or NaN: such a line would make the file unloadable.
                if (!std::isfinite(value)) return engine::kErrOutOfRange;
                return parser.wrtiteConfigFileDoubleKey(row.name, value);
            }
            case ValueKind::Text:
                return parser.writeConfigFile(row.name, engine.textAnswer(row).c_str());
            case ValueKind::UInt64: {
                // Written for the reader only, as the signed 64-bit number the getter answers.
                int64_t value = 0;
                engine.callGetter(row, &value);
                return parser.writeConfigFileUInt64Key(row.name, value);
            }
            default:
                break;
        }
    } catch (int code) {
        return code;
    }
    return engine::kErrUnsupported;
}

// Reads one row's key from the port section; false when it is missing or does not convert.
bool readRow(Fg_ConfigFileParser& parser, const ParamRow& row, FileValue& out) {
    switch (row.kind) {
        case ValueKind::Int32:
            return parser.parsePortIntKey(kPort, row.name, out.i) == 0;
        case ValueKind::Double:
            // No parameter holds an infinity or NaN: every getter and rate computation expects numbers,
            // and the writer cannot save them again.
            return parser.parsePortDoubleKey(kPort, row.name, out.d) == 0 && std::isfinite(out.d);
        case ValueKind::Text:
            // A text the writer could not carry back (a hand-edited quote, semicolon or line break)
            // would make every later save fail.
            out.text.clear();
            return parser.parsePortKey(kPort, row.name, out.text) == 0 &&
                   Fg_ConfigFileParser::textLineReadsBack(row.name, out.text.c_str());
        default:
            return false;
    }
}

void storeShadow(ParameterEngine& engine, const ParamRow& row, const FileValue& value) {
    engine::ShadowValue& shadow = engine.shadow(row.id);
    switch (row.kind) {
        case ValueKind::Int32:
            shadow.i = value.i;
            return;
        case ValueKind::Double:
            shadow.d = value.d;
            return;
        case ValueKind::Text:
            shadow.text = value.text;
            return;
        default:
            return;
    }
}

// Every key that either phase reads, so that the parser finds them all in one pass over the file.
void announceLoadedKeys(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    for (const ParamRow& row : rowsOf(engine)) {
        if (row.persist & kLoaded) parser.expectPortKey(kPort, row.name);
    }
}

bool loadPhase1(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    for (const ParamRow& row : rowsOf(engine)) {
        if (!(row.persist & engine::kPersistLoadPhase1)) continue;
        FileValue value;
        if (!readRow(parser, row, value)) return false;
        storeShadow(engine, row, value);
    }
    return true;
}

bool loadPhase2(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    for (const ParamRow& row : rowsOf(engine)) {
        if (!(row.persist & engine::kPersistLoadPhase2)) continue;
        FileValue value;
        if (!readRow(parser, row, value)) return false;
        engine.callSetter(row, value.setValue(), false);
    }
    return true;
}

}  // namespace

void saveParameters(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    std::string missing;
    if (parser.writePortSection(kPort) != 0) missing = "the port section";
    for (const ParamRow& row : rowsOf(engine)) {
        if (!(row.persist & engine::kPersistSaved)) continue;
        if (saveRow(engine, parser, row) != 0 && (row.persist & kLoaded)) {
            missing += missing.empty() ? "" : ", ";
            missing += row.name;
        }
    }
    if (missing.empty()) return;
    engine.log(4, "configuration file written without " + missing + ": it cannot be loaded");
    throw engine::kErrFileNotWritable;
}

bool loadParameters(ParameterEngine& engine, Fg_ConfigFileParser& parser) {
    announceLoadedKeys(engine, parser);
    try {
        if (!loadPhase1(engine, parser)) return false;
        const engine::PersistProfile* profile = engine.profile().persist;
        if (profile && profile->afterLoadPhase1) profile->afterLoadPhase1(engine);
        return loadPhase2(engine, parser);
    } catch (int) {
        return false;
    }
}

void applyDefaults(ParameterEngine& engine) {
    for (const ParamRow& row : rowsOf(engine)) {
        if (!(row.persist & engine::kPersistDefault)) continue;
        const SetValue value{.i = row.start.i, .d = row.start.d, .u = row.start.u, .text = row.start.text};
        try {
            engine.callSetter(row, value, false);
        } catch (int) {
            // A setter that throws despite the flag is a refusal too; the next default still runs.
        }
    }
}

}  // namespace korv::persist
