/*
 * Handlers for the debug image-injection parameters. Each reads or writes a register of the module
 * chosen by the debug-source shadow, with the register name built from the profile's prefix, the
 * module's path in the design info table and a fixed suffix. setDebugSource checks the index
 * against the module count the design reports and against the table's slots. It makes the
 * output-enable node writable only for inject-monitor modules, then refreshes the output pixel's
 * maximum. The in and out enables share one operation-mode register, bit 0 and bit 1, so each
 * apply reads the other bit back before writing.
 */
#include "generated/common/debug/DebugHandlers.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/ParameterNode.h"
#include "base/TypedAccess.h"
#include "generated/common/EnumEntry.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/NodeLimits.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/designinfo/DesignReadOut.h"

namespace korv::debug {

namespace {

using designinfo::DebugModuleEntry;
using engine::Direction;
using engine::kErrNotAvailable;
using engine::kErrOutOfRange;
using engine::kNodeReadOnly;
using engine::kNodeWritable;

constexpr int32_t kKindInject = 0;
constexpr int32_t kKindInjectMonitor = 1;
constexpr int32_t kInsertPulse = 1;
// Holds the pixel-value register name; a longer name skips the maximum update.
constexpr size_t kBuiltNameSize = 2048;
// Suffixes of a module's register names, after the prefix and the module's path.
constexpr const char* kOperationMode = "_OperationMode";
constexpr const char* kDebugFile = "_DebugFile";
constexpr const char* kInsert = "_Insert";
constexpr const char* kWritePixel = "_Inject_WritePixel";
constexpr const char* kWriteFlag = "_Inject_WriteFlag";
constexpr const char* kXPosition = "_XPosition";
constexpr const char* kYPosition = "_YPosition";
constexpr const char* kPixelValue = "_PixelValue";
constexpr const char* kReadyForInjection = "_Inject_ReadyForInjection";
// The runtime fills a text buffer without being told its size: the buffer leaves room far beyond the
// design's texts, and what is handed on is cut to the answer's own size.
constexpr size_t kRuntimeTextBuffer = 4096;
// The design's debug-file name holds 255 characters.
constexpr size_t kDebugFileAnswerSize = 256;

const engine::DebugProfile& debugProfile(ParameterEngine& engine) {
    const engine::DebugProfile* profile = engine.profile().debug;
    // A design without a debug profile gives kErrNotAvailable before any register is touched.
    if (!profile) throw kErrNotAvailable;
    return *profile;
}

const DebugModuleEntry& selectedModule(ParameterEngine& engine) {
    const int32_t index = engine.shadow(sdk::FG_DEBUGSOURCE).i;
    // The shadow may hold any index, so it is checked against the table slots on every access.
    if (index < 0 || index >= designinfo::kDesignInfoSlots) throw kErrNotAvailable;
    return engine.state<designinfo::DesignInfo>().debugModules[index];
}

void accessModule(ParameterEngine& engine, Direction direction, void* value, int32_t type,
                  const char* suffix) {
    const char* prefix = debugProfile(engine).registerPrefix;
    engine.accessBuiltName(direction, value, type, "%s%s%s", prefix, selectedModule(engine).path, suffix);
}

int32_t readModuleInt(ParameterEngine& engine, const char* suffix) {
    int32_t value = 0;
    accessModule(engine, Direction::Read, &value, engine::kTypeInt32, suffix);
    return value;
}

void writeModuleInt(ParameterEngine& engine, const char* suffix, int32_t value) {
    accessModule(engine, Direction::Write, &value, engine::kTypeInt32, suffix);
}

// The out pointer is untyped; memcpy writes the 4 bytes without assuming alignment.
void storeInt(void* out, int32_t value) {
    std::memcpy(out, &value, sizeof value);
}

// Copies a NUL-terminated text of at most `capacity` bytes, the terminator included.
void copyBounded(void* out, const char* text, size_t capacity) {
    // capacity must be at least 1. strnlen stops at capacity - 1, so with a capacity of 256 a text
    // of 300 characters is cut to 255 plus the terminator.
    const size_t length = strnlen(text, capacity - 1);
    std::memcpy(out, text, length);
    static_cast<char*>(out)[length] = '\0';
}

// The module count the design reports now: its first character minus '0'.
int32_t designModuleCount(ParameterEngine& engine) {
    std::vector<char> text(kRuntimeTextBuffer, '\0');
    const int32_t id = engine.runtimeIdByName(debugProfile(engine).entriesName);
    if (engine.runtimeRead(id, text.data(), 0, engine::kTypeText) != 0) throw kErrNotAvailable;
    // Only the first character counts, so a count reported in digits reads as a single digit.
    return text[0] - '0';
}

int32_t outEnableBit(ParameterEngine& engine) {
    // Only inject-monitor modules have an out bit; the others report 0 without reading the
    // register.
    if (selectedModule(engine).kind != kKindInjectMonitor) return 0;
    return (readModuleInt(engine, kOperationMode) >> 1) & 1;
}

int32_t inEnableBit(ParameterEngine& engine) {
    return readModuleInt(engine, kOperationMode) & 1;
}

}  // namespace

void setDebugSource(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    bool selected = false;
    engine.runSetter(
        row, value, rethrow,
        [&] {
            // The count is read fresh from the runtime on every set.
            const int32_t count = designModuleCount(engine);
            // The module table has a fixed number of slots, whatever count the design claims.
            if (value.i < 0 || value.i >= count || value.i >= designinfo::kDesignInfoSlots)
                throw kErrOutOfRange;
        },
        [&] {
            const int32_t kind = selectedModule(engine).kind;
            if (kind != kKindInject && kind != kKindInjectMonitor) throw kErrNotAvailable;
            engine::setNodeAccess(engine, sdk::FG_DEBUGOUTENABLE,
                                  kind == kKindInjectMonitor ? kNodeWritable : kNodeReadOnly);
            selected = true;
        });
    // The maximum is refreshed only when the apply step finished; a refused index leaves it as it
    // was.
    if (selected) updateDebugOutPixelMax(engine);
}

void updateDebugOutPixelMax(ParameterEngine& engine) {
    try {
        // Without the output-pixel node there is nothing to bound.
        if (!engine.node(sdk::FG_DEBUGOUTPIXEL)) return;
        const DebugModuleEntry& module = selectedModule(engine);
        int32_t maximum = 0;
        if (module.kind == kKindInjectMonitor) {
            char name[kBuiltNameSize];
            const int length = std::snprintf(name, sizeof name, "%s%s%s", debugProfile(engine).registerPrefix,
                                             module.path, kPixelValue);
            // A failed or truncated name leaves the maximum as it was.
            if (length < 0 || static_cast<size_t>(length) >= sizeof name) return;
            const ParameterNode* found = engine.runtimeDesignParameter(name);
            if (!found ||
                (found->kind != ParameterKind::Integer && found->kind != ParameterKind::SignedInteger)) {
                return;
            }
            // The bound is the design's own maximum for the module's pixel-value register;
            // non-monitor modules get 0.
            maximum = found->data.integer.max;
        }
        engine::setIntegerMaximum(engine, sdk::FG_DEBUGOUTPIXEL, maximum);
    } catch (int) {
        // The maximum only guides the host; selecting the module has succeeded.
    }
}

void applyDebugInEnable(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    const int32_t out = outEnableBit(engine);
    // The out bit is kept: with out 1 and a value of 0, 0b10 = 2 is written.
    writeModuleInt(engine, kOperationMode, value.i | (out << 1));
}

void applyDebugOutEnable(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    // For plain inject modules the out setting is ignored without an error.
    if (selectedModule(engine).kind != kKindInjectMonitor) return;
    const int32_t in = inEnableBit(engine);
    // A value of 1 with in 1 writes 3.
    writeModuleInt(engine, kOperationMode, (value.i << 1) | in);
}

void applyDebugFile(ParameterEngine& engine, const ParamRow& row, const SetValue&) {
    // A copy, because accessModule takes a writable pointer.
    std::string path = engine.shadow(row.id).text;
    accessModule(engine, Direction::Write, path.data(), engine::kTypeText, kDebugFile);
}

void checkDebugFileAlone(ParameterEngine&, const ParamRow&, const SetValue& value) {
    // A null text passes, while a text of 256 or more characters would not fit the answer.
    if (value.text && std::strlen(value.text) >= kDebugFileAnswerSize) throw kErrNotAvailable;
}

void applyDebugInsert(ParameterEngine& engine, const ParamRow&, const SetValue&) {
    // Every apply writes the pulse value 1, whatever value was set.
    writeModuleInt(engine, kInsert, kInsertPulse);
}

// A pixel of up to 57 bits, as the row's node shows.
void validateDebugWritePixel(ParameterEngine&, const ParamRow& row, const SetValue& value) {
    if (value.u > row.tree.u64Max) throw kErrOutOfRange;
}

void applyDebugWritePixel(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    uint64_t pixel = value.u;
    // A local copy gives accessModule 64 writable bits.
    accessModule(engine, Direction::Write, &pixel, engine::kTypeUInt64, kWritePixel);
}

void applyDebugWriteFlag(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    writeModuleInt(engine, kWriteFlag, value.i);
}

void applyDebugSaveConfig(ParameterEngine& engine, const ParamRow& row, const SetValue&) {
    const int result = engine.saveRuntimeConfig(engine.shadow(row.id).text.c_str());
    // A nonzero result from the runtime is logged at level 4 and thrown as the error code.
    if (result != 0) {
        engine.log(4, "the runtime library could not save its configuration to '" +
                          engine.shadow(row.id).text + "': " + std::to_string(result));
        throw result;
    }
}

void getDebugSourceName(ParameterEngine& engine, const ParamRow&, void* out) {
    const DebugModuleEntry& module = selectedModule(engine);
    copyBounded(out, module.name, sizeof module.name);
}

void getDebugInEnable(ParameterEngine& engine, const ParamRow&, void* out) {
    storeInt(out, inEnableBit(engine));
}

void getDebugOutEnable(ParameterEngine& engine, const ParamRow&, void* out) {
    storeInt(out, outEnableBit(engine));
}

void getDebugFile(ParameterEngine& engine, const ParamRow&, void* out) {
    std::vector<char> text(kRuntimeTextBuffer, '\0');
    accessModule(engine, Direction::Read, text.data(), engine::kTypeText, kDebugFile);
    // Ensures a terminator even when the runtime fills the whole buffer.
    text.back() = '\0';
    // The answer is cut to at most 255 characters plus the terminator.
    copyBounded(out, text.data(), kDebugFileAnswerSize);
}

namespace {

int32_t monitorValue(ParameterEngine& engine, const char* suffix) {
    // Monitor values read as 0 for non-monitor modules, without reading the register.
    if (selectedModule(engine).kind != kKindInjectMonitor) return 0;
    return readModuleInt(engine, suffix);
}

}  // namespace

void getDebugOutXPos(ParameterEngine& engine, const ParamRow&, void* out) {
    storeInt(out, monitorValue(engine, kXPosition));
}

void getDebugOutYPos(ParameterEngine& engine, const ParamRow&, void* out) {
    storeInt(out, monitorValue(engine, kYPosition));
}

void getDebugOutPixel(ParameterEngine& engine, const ParamRow&, void* out) {
    storeInt(out, monitorValue(engine, kPixelValue));
}

void getDebugReady(ParameterEngine& engine, const ParamRow&, void* out) {
    // Unlike the monitor values, readiness is read for any module kind.
    storeInt(out, readModuleInt(engine, kReadyForInjection));
}

}  // namespace korv::debug
