/*
 * Runs one applet's parameter table, keeping a shadow per row that is found by SDK id through a
 * row index shared by instances with the same ids. A SET checks, stores and applies the value; a
 * GET answers from a handler, the shadow, a constant, a register or the runtime. Failures travel
 * as thrown int codes. A configuration load brackets its attempts with saveState and restoreState
 * and asks setterTakes whether a setter accepts a value.
 */
#include "generated/common/ParameterEngine.h"

#include <cstring>
#include <mutex>
#include <span>
#include <utility>

#include "generated/common/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "paraminfo/ConfigFileParser.h"

namespace korv::engine {

namespace {

// At most this many distinct id lists keep a shared index; one more list drops the oldest.
constexpr size_t kRowIndexesKept = 16;

// The row index depends on the table's ids alone; every instance of an applet shares one, built at its
// first start in the process.
std::shared_ptr<const RowIndex> sharedRowIndex(std::span<const ParamRow> params) {
    struct Kept {
        std::vector<int32_t> ids;
        std::shared_ptr<const RowIndex> index;
    };
    // These are function statics shared by every engine in the process. The mutex serialises
    // lookup and insertion when instances start on different threads.
    static std::mutex lock;
    static std::vector<Kept> kept;
    // A kept index matches only an id list of the same length with the same ids in the same order,
    // since the index maps ids to table positions.
    auto sameIds = [&](const Kept& candidate) {
        if (candidate.ids.size() != params.size()) return false;
        for (size_t i = 0; i < params.size(); ++i) {
            if (candidate.ids[i] != params[i].id) return false;
        }
        return true;
    };
    std::lock_guard<std::mutex> guard(lock);
    for (const Kept& candidate : kept) {
        if (sameIds(candidate)) return candidate.index;
    }
    auto index = std::make_shared<const RowIndex>(params);
    std::vector<int32_t> ids;
    ids.reserve(params.size());
    for (const ParamRow& row : params) ids.push_back(row.id);
    // Erasing the front drops the earliest kept entry. Engines already holding that index keep it
    // alive through their shared_ptr.
    if (kept.size() == kRowIndexesKept) kept.erase(kept.begin());
    kept.push_back(Kept{.ids = std::move(ids), .index = index});
    return index;
}

}  // namespace

ParameterEngine::ParameterEngine(const AppletProfile& profile, EngineHost& host)
    : appletProfile(profile),
      engineHost(host),
      slotOfKey(static_cast<size_t>(Reg::Count), -1),
      designRegisterIds(profile.registers.size(), 0),
      missingKeyLogged(static_cast<size_t>(Reg::Count), false) {
    rowIndexById = sharedRowIndex(profile.params);
    for (size_t slot = 0; slot < profile.registers.size(); ++slot) {
        const auto key = static_cast<size_t>(profile.registers[slot].key);
        // Keys at or beyond Reg::Count are skipped. The negative test keeps the first slot when
        // two registers carry the same key.
        if (key < slotOfKey.size() && slotOfKey[key] < 0) slotOfKey[key] = static_cast<int32_t>(slot);
    }
    resetShadows();
}

ParameterEngine::~ParameterEngine() = default;

void ParameterEngine::resetShadows() {
    refusedAnswers.clear();
    shadows.clear();
    shadows.reserve(appletProfile.params.size());
    // Shadows are pushed in table order, so shadows[i] belongs to params[i], the position the row
    // index returns.
    for (const ParamRow& row : appletProfile.params) shadows.push_back(RowValue::of(row.start));
}

const ParamRow* ParameterEngine::findRow(int32_t id) const {
    const size_t index = rowIndexById->find(id);
    return index == RowIndex::kMissing ? nullptr : &appletProfile.params[index];
}

const ParamRow& ParameterEngine::row(int32_t id) const {
    const ParamRow* found = findRow(id);
    if (!found) throw kErrNotAvailable;
    return *found;
}

// Unlike findRow, an unknown id never yields null here: it is logged at level 4 and thrown as
// kErrNotAvailable.
RowValue& ParameterEngine::shadow(int32_t id) {
    const size_t index = rowIndexById->find(id);
    if (index == RowIndex::kMissing) {
        log(4, "no shadow value for SDK parameter '" + std::to_string(id) + "'");
        throw kErrNotAvailable;
    }
    return shadows[index];
}

void ParameterEngine::log(int level, std::string_view text) {
    if (engineHost.logEnabled(level)) engineHost.log(level, text);
}

// ---- saved state -----------------------------------------------------------------------------------

// Copies into the holders `to` already has where it can: most loads save the same states as the last.
void ParameterEngine::copyStates(const States& from, States& to) {
    to.resize(from.size());
    for (size_t slot = 0; slot < from.size(); ++slot) {
        // A slot that is empty in the source is emptied in the target too, so a restore drops
        // state that did not exist at save time.
        if (!from[slot]) {
            to[slot].reset();
        } else if (to[slot]) {
            from[slot]->copyInto(*to[slot]);
        } else {
            to[slot] = from[slot]->clone();
        }
    }
}

// Takes the snapshot that restoreState puts back: shadows, per-slot states and refused answers
// together, so an abandoned load attempt leaves none of them half changed.
void ParameterEngine::saveState() {
    savedState.shadows = shadows;
    copyStates(states, savedState.states);
    savedState.refusedAnswers = refusedAnswers;
}

void ParameterEngine::restoreState() {
    shadows = savedState.shadows;
    copyStates(savedState.states, states);
    refusedAnswers = savedState.refusedAnswers;
}

// ---- setters and getters ---------------------------------------------------------------------------

namespace {

// Notes why a check refused and refuses.
[[noreturn]] void refuse(ValueFault& noted, ValueFault fault, int code) {
    // The fault is stored before the throw so that a caller catching the code can still read
    // lastValueFault.
    noted = fault;
    throw code;
}

}  // namespace

void ParameterEngine::checkValue(const ParamRow& row, const SetValue& value) const {
    if (row.kind == ValueKind::Text && !value.text) throw kErrOutOfRange;
    // A saved text must come back whole from its configuration line, and no longer than any room it
    // is answered into.
    if (row.kind == ValueKind::Text && (row.persist & kPersistSaved) &&
        !Fg_ConfigFileParser::textLineReadsBack(row.name, value.text)) {
        throw kErrOutOfRange;
    }
    const Check& check = row.check;
    switch (check.kind) {
        case CheckKind::None:
            break;
        case CheckKind::SignedRange:
            checkBounds(value.i, check.min, check.max);
            break;
        case CheckKind::UnsignedRange:
            // Negatives become large unsigned values: with max 256, -1 turns into 4294967295 and
            // is refused as AboveMaximum.
            checkBounds(static_cast<uint32_t>(value.i), check.min, check.max);
            break;
        case CheckKind::DoubleRange:
            if (value.d > check.dmax)
                refuse(lastValueFault, {ValueFault::Kind::AboveMaximum, check.dmax}, kErrOutOfRange);
            // A NaN fails both comparisons, so this negated minimum test refuses it as
            // BelowMinimum instead of letting it through.
            if (!(value.d >= check.dmin))
                refuse(lastValueFault, {ValueFault::Kind::BelowMinimum, check.dmin}, kErrOutOfRange);
            break;
        case CheckKind::Table:
            if (!check.table || !enumContains(*check.table, value.i))
                refuse(lastValueFault, {ValueFault::Kind::NotInTable}, kErrOutOfRange);
            break;
    }
}

void ParameterEngine::checkBounds(int64_t value, int64_t least, int64_t most, int64_t step) const {
    // Limits are checked in the order maximum, minimum, step. With least 0, most 10 and step 4, 12
    // is AboveMaximum, while 6 is OffStep and throws kErrStep rather than kErrOutOfRange.
    if (value > most)
        refuse(lastValueFault, {ValueFault::Kind::AboveMaximum, static_cast<double>(most)}, kErrOutOfRange);
    if (value < least)
        refuse(lastValueFault, {ValueFault::Kind::BelowMinimum, static_cast<double>(least)}, kErrOutOfRange);
    if (value % step != 0)
        refuse(lastValueFault, {ValueFault::Kind::OffStep, static_cast<double>(step)}, kErrStep);
}

void ParameterEngine::checkValueAlone(const ParamRow& row, const SetValue& value) {
    // Runs the row's range check, then its checkAlone handler; a load runs this on the file's
    // value before any setter.
    checkValue(row, value);
    if (row.checkAlone) row.checkAlone(*this, row, value);
}

void ParameterEngine::applyGeneric(const ParamRow& row) {
    if (row.reg == Reg::None) return;
    const void* cell = shadow(row.id).cell(row.kind);
    if (!cell) throw kErrNotAvailable;  // a record parameter needs its own handler
    writeRegister(row.reg, cell, row.regType);
}

void ParameterEngine::callSetter(int32_t id, const SetValue& value, bool rethrow) {
    callSetter(row(id), value, rethrow);
}

void ParameterEngine::callSetter(const ParamRow& target, const SetValue& value, bool rethrow) {
    // A read-only row throws kErrReadOnly only when rethrow is set. Otherwise it returns quietly,
    // and a refusal while setterDepth is 0 marks outerSetterRefused for setterTakes.
    if (target.access == Access::ReadOnly) {
        if (rethrow) throw kErrReadOnly;
        if (setterDepth == 0) outerSetterRefused = true;
        return;
    }
    // A row's own set replaces the whole check, store and apply sequence, and decides for itself
    // what rethrow means.
    if (target.set) {
        target.set(*this, target, value, rethrow);
        return;
    }
    // runSetter receives two steps: the checks, run before the shadow changes, and the apply, run
    // once the new value stands as the shadow.
    runSetter(
        target, value, rethrow,
        [&] {
            checkValue(target, value);
            if (target.validate) target.validate(*this, target, value);
        },
        [&] {
            if (target.apply)
                target.apply(*this, target, value);
            else
                applyGeneric(target);
        });
}

void ParameterEngine::reapplySetter(int32_t id, const SetValue& value) {
    // reappliedId names the row being set again for the length of the call. It is put back on both
    // the normal and the thrown path, so nested reapplies unwind to their callers' ids.
    const int32_t outer = std::exchange(reappliedId, id);
    try {
        callSetter(id, value, true);
    } catch (...) {
        reappliedId = outer;
        throw;
    }
    reappliedId = outer;
}

bool ParameterEngine::setterTakes(const ParamRow& target, const SetValue& value) {
    // The flag is cleared and the setter runs with rethrow false, so only a refusal the setter
    // records makes the answer false.
    outerSetterRefused = false;
    // The held writes of the outermost setter are its row's, those of the setters it calls included.
    struct HeldWritesOf {
        // Tags held writes with this row only when no row is tagged yet, so writes by nested
        // setters count as the outermost row's. The destructor clears the tag on every exit,
        // including a throw.
        HeldWritesOf(HeldBoardWrites* held, int32_t row) : held(held) {
            if (held && held->writingRow() == 0) {
                held->writeFor(row);
            } else {
                this->held = nullptr;
            }
        }
        ~HeldWritesOf() {
            if (held) held->writeFor(0);
        }
        HeldWritesOf(const HeldWritesOf&) = delete;
        HeldWritesOf& operator=(const HeldWritesOf&) = delete;
        HeldBoardWrites* held;
    };
    const HeldWritesOf writes(heldWrites, target.id);
    callSetter(target, value, false);
    return !outerSetterRefused;
}

void ParameterEngine::callGetter(int32_t id, void* out) {
    callGetter(row(id), out);
}

void ParameterEngine::callGetter(const ParamRow& target, void* out) {
    if (!out) throw kErrNotExisting;
    if (target.get) {
        target.get(*this, target, out);
        return;
    }
    getGeneric(target, out);
}

void ParameterEngine::getGeneric(const ParamRow& target, void* out) {
    switch (target.getSource) {
        case GetSource::Shadow:
            shadow(target.id).copyToCell(target.kind, out);
            return;
        case GetSource::Constant:
            if (target.kind == ValueKind::Text) {
                // A text constant is copied with its terminator, and a null constantText answers
                // an empty string.
                const char* text = target.constantText ? target.constantText : "";
                std::memcpy(out, text, std::strlen(text) + 1);
            } else {
                *static_cast<int32_t*>(out) = target.constant;
            }
            return;
        case GetSource::Register:
            readRegister(target.reg, out, target.regType);
            return;
        case GetSource::Runtime: {
            // The runtime read uses DMA index 0 and the row's regType as the value type.
            const int result = runtimeRead(target.id, out, 0, target.regType);
            if (result != 0) throw result;
            return;
        }
    }
}

// ---- refused answers ------------------------------------------------------------------------------

void ParameterEngine::keepRefusedAnswer(const ParamRow& target, RowValue answer) {
    refusedAnswers[target.id] = std::move(answer);
}

void ParameterEngine::dropRefusedAnswer(const ParamRow& target) {
    if (!refusedAnswers.empty()) refusedAnswers.erase(target.id);
}

const RowValue* ParameterEngine::refusedAnswer(const ParamRow& target) const {
    if (refusedAnswers.empty()) return nullptr;
    const auto it = refusedAnswers.find(target.id);
    return it == refusedAnswers.end() ? nullptr : &it->second;
}

}  // namespace korv::engine
