#include "generated/common/ParameterEngine.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <span>
#include <utility>

#include "generated/common/DesignTree.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/SdkParameterIds.h"
#include "paraminfo/ConfigFileParser.h"

namespace korv::engine {

namespace {

constexpr size_t kBuiltNameCapacity = 2048;
constexpr size_t kRowIndexesKept = 16;

// The row index depends on the table's ids alone; every instance of an applet shares one, built at its
// first start in the process.
std::shared_ptr<const RowIndex> sharedRowIndex(std::span<const ParamRow> params) {
    struct Kept {
        std::vector<int32_t> ids;
        std::shared_ptr<const RowIndex> index;
    };
    static std::mutex lock;
    static std::vector<Kept> kept;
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
        if (key < slotOfKey.size() && slotOfKey[key] < 0) slotOfKey[key] = static_cast<int32_t>(slot);
    }
    resetShadows();
}

ParameterEngine::~ParameterEngine() = default;

void ParameterEngine::resetShadows() {
    refusedAnswers.clear();
    shadows.clear();
    shadows.reserve(appletProfile.params.size());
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

// ---- design registers ------------------------------------------------------------------------------

void ParameterEngine::resolveDesignParameterIds() {
    for (size_t slot = 0; slot < appletProfile.registers.size(); ++slot) {
        const char* path = appletProfile.registers[slot].path;
        const int32_t id = engineHost.runtimeIdByName(path);
        designRegisterIds[slot] = id;
        if (id < 1) log(4, std::string("cannot retrieve TW id for TW parameter: '") + path + "'");
    }
}

bool ParameterEngine::hasRegister(Reg key) const {
    const auto index = static_cast<size_t>(key);
    return index < slotOfKey.size() && slotOfKey[index] >= 0;
}

int32_t ParameterEngine::registerId(Reg key) const {
    return hasRegister(key) ? designRegisterIds[static_cast<size_t>(slotOfKey[static_cast<size_t>(key)])] : 0;
}

int32_t ParameterEngine::usableRegisterId(Reg key) {
    if (!hasRegister(key)) {
        // A handler asked for a register this applet does not have: a table fault, never a silent write.
        const auto index = static_cast<size_t>(key);
        if (index < missingKeyLogged.size() && !missingKeyLogged[index]) {
            missingKeyLogged[index] = true;
            log(4, "design register key " + std::to_string(index) + " is not in the register list of " +
                       appletProfile.appletName);
        }
        throw kErrNotAvailable;
    }
    const int32_t id = registerId(key);
    if (id < 1) throw kErrNotAvailable;  // the design lacks it; resolution logged the path
    return id;
}

int32_t ParameterEngine::registerIdForAccess(Reg key, const void* value) {
    if (!value) throw kErrNotExisting;
    return usableRegisterId(key);
}

void ParameterEngine::writeRegister(Reg key, const void* value, int32_t type) {
    const int32_t id = registerIdForAccess(key, value);
    if (const int result = runtimeWrite(id, value, 0, type)) throw result;
}

void ParameterEngine::writeTable(Reg key, std::shared_ptr<const std::vector<uint32_t>> entries) {
    const int32_t id = usableRegisterId(key);
    if (heldWrites) {
        if (const int result = heldWrites->writeTable(id, std::move(entries))) throw result;
        return;
    }
    // The runtime only reads the slice's data.
    ValueArray slice{.elementType = kTypeInt32,
                     .firstIndex = 0,
                     .count = static_cast<uint32_t>(entries->size()),
                     .reserved = 0,
                     .data = const_cast<uint32_t*>(entries->data())};
    if (const int result = engineHost.runtimeSet(id, &slice, 0, kTypeValueArray)) throw result;
}

void ParameterEngine::readRegister(Reg key, void* value, int32_t type) {
    const int32_t id = registerIdForAccess(key, value);
    if (const int result = runtimeRead(id, value, 0, type)) throw result;
}

void ParameterEngine::accessBuiltName(Direction direction, void* value, int32_t type, const char* format,
                                      ...) {
    char name[kBuiltNameCapacity];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(name, sizeof name, format, args);
    va_end(args);
    if (length < 0 || static_cast<size_t>(length) >= sizeof name) throw kErrNotAvailable;
    const int32_t id = engineHost.runtimeIdByName(name);
    if (id < 1) throw kErrNotAvailable;
    const int result =
        direction == Direction::Write ? runtimeWrite(id, value, 0, type) : runtimeRead(id, value, 0, type);
    if (result != 0) throw kErrNotAvailable;
}

int ParameterEngine::runtimeWrite(int32_t id, const void* value, uint32_t index, int32_t type) {
    return heldWrites ? heldWrites->write(id, value, index, type)
                      : engineHost.runtimeSet(id, value, index, type);
}

int ParameterEngine::runtimeRead(int32_t id, void* value, uint32_t index, int32_t type) {
    return heldWrites ? heldWrites->read(id, value, index, type)
                      : engineHost.runtimeGet(id, value, index, type);
}

void ParameterEngine::editNode(int32_t id, std::function<void(ParameterNode&)> edit) {
    if (heldWrites) {
        heldWrites->editNode(id, std::move(edit));
    } else {
        engineHost.editParameterNode(id, std::move(edit));
    }
}

int ParameterEngine::saveRuntimeConfig(const char* path) {
    if (heldWrites) return kErrNotAvailable;
    return engineHost.runtimeSaveConfig(path);
}

int32_t ParameterEngine::runtimeIdByName(const char* name) {
    return engineHost.runtimeIdByName(name);
}

const ParameterNode* ParameterEngine::runtimeDesignParameter(const char* name) {
    const int32_t id = engineHost.runtimeIdByName(name);
    return findDesignObject(engineHost.runtimeParameterInfo(), id);
}

void ParameterEngine::holdBoardWrites() {
    if (!heldRoom) heldRoom = std::make_unique<HeldBoardWrites>(engineHost);
    heldRoom->clear();
    heldWrites = heldRoom.get();
}

void ParameterEngine::dropHeldWrites() {
    if (heldWrites) heldWrites->clear();
    heldWrites = nullptr;
}

ParameterEngine::Release ParameterEngine::releaseHeldWrites() {
    HeldBoardWrites* held = std::exchange(heldWrites, nullptr);
    if (!held) return {};
    const HeldBoardWrites::Replay replay = held->replay();
    if (replay.code == 0) return {};
    Release release{.code = replay.code,
                    .refusedRow = replay.row != 0 ? findRow(replay.row) : nullptr,
                    .refusedRegister = registerName(replay.registerId),
                    .notPutBack = {}};
    for (const int32_t id : replay.notPutBack)
        release.notPutBack += (release.notPutBack.empty() ? "" : ", ") + registerName(id);
    return release;
}

std::string ParameterEngine::registerName(int32_t id) const {
    for (size_t slot = 0; slot < designRegisterIds.size(); ++slot) {
        if (designRegisterIds[slot] == id) return appletProfile.registers[slot].path;
    }
    return "register " + std::to_string(id);
}

// ---- saved state -----------------------------------------------------------------------------------

// Copies into the holders `to` already has where it can: most loads save the same states as the last.
void ParameterEngine::copyStates(const States& from, States& to) {
    to.resize(from.size());
    for (size_t slot = 0; slot < from.size(); ++slot) {
        if (!from[slot]) {
            to[slot].reset();
        } else if (to[slot]) {
            from[slot]->copyInto(*to[slot]);
        } else {
            to[slot] = from[slot]->clone();
        }
    }
}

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
            if (value.i < check.min || value.i > check.max) throw kErrOutOfRange;
            break;
        case CheckKind::UnsignedRange: {
            const int64_t asUnsigned = static_cast<uint32_t>(value.i);
            if (asUnsigned < check.min || asUnsigned > check.max) throw kErrOutOfRange;
            break;
        }
        case CheckKind::DoubleRange:
            if (!(value.d >= check.dmin && value.d <= check.dmax)) throw kErrOutOfRange;
            break;
        case CheckKind::Table:
            if (!check.table || !enumContains(*check.table, value.i)) throw kErrOutOfRange;
            break;
    }
}

void ParameterEngine::checkValueAlone(const ParamRow& row, const SetValue& value) {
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
    if (target.access == Access::ReadOnly) {
        if (rethrow) throw kErrReadOnly;
        if (setterDepth == 0) outerSetterRefused = true;
        return;
    }
    if (target.set) {
        target.set(*this, target, value, rethrow);
        return;
    }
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
    outerSetterRefused = false;
    // The held writes of the outermost setter are its row's, those of the setters it calls included.
    struct HeldWritesOf {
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

bool ParameterEngine::setterAccepts(const ParamRow& target, const SetValue& value) {
    firstStepOnly = true;
    try {
        const bool accepted = setterTakes(target, value);
        firstStepOnly = false;
        return accepted;
    } catch (...) {
        firstStepOnly = false;
        throw;
    }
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
            const int result = runtimeRead(target.id, out, 0, target.regType);
            if (result != 0) throw result;
            return;
        }
    }
}

// ---- dispatch --------------------------------------------------------------------------------------

int32_t ParameterEngine::lookupProcessOfPort(uint32_t port) const {
    const auto it = catalogueMaps->processOfPort.find(static_cast<int32_t>(port));
    if (it == catalogueMaps->processOfPort.end()) throw kErrNotExisting;
    return it->second;
}

void ParameterEngine::setSdkParameter(int32_t id, const void* value, uint32_t dmaIndex, int32_t type) {
    const int32_t process = lookupProcessOfPort(dmaIndex);
    if (process != 0) {
        log(4, "trying to set SDK parameter '" + std::to_string(id) + "' on unknown process " +
                   std::to_string(process) + "!");
        throw kErrNotExisting;
    }
    const ParamRow* target = findRow(id);
    if (!target) {
        log(4, "trying to set unknown SDK parameter '" + std::to_string(id) + "' on process 0!");
        throw kErrNotExisting;
    }
    if (target->access == Access::ReadOnly) {
        log(4, std::string("trying to set read-only SDK parameter '") + target->name + "' on process 0!");
        throw kErrReadOnly;
    }
    if (!value) throw kErrNotExisting;
    const SetValue v = SetValue::ofCell(target->kind, value);
    if (type == kTypeValueArray && target->setArray) {
        target->setArray(*this, *target, v, true);
    } else {
        callSetter(*target, v, true);
    }
    dropRefusedAnswer(*target);
}

void ParameterEngine::getSdkParameter(int32_t id, void* value, uint32_t dmaIndex, int32_t type) {
    if (!value) throw kErrNotExisting;
    if (id == sdk::FG_NR_OF_PROCESSES) {
        // The number of processes is known before the DMA index is checked.
        const int32_t processes = 1;
        std::memcpy(value, &processes, sizeof processes);
        return;
    }
    const int32_t process = lookupProcessOfPort(dmaIndex);
    if (process != 0) {
        log(4, "trying to get SDK parameter '" + std::to_string(id) + "' on unknown process " +
                   std::to_string(process) + "!");
        throw kErrNotExisting;
    }
    const ParamRow* target = findRow(id);
    if (!target) {
        log(4, "trying to get unknown SDK parameter '" + std::to_string(id) + "' on process 0!");
        throw kErrNotExisting;
    }
    answerWithRefusedValue(*target, [&] { answerGet(*target, value, dmaIndex, type); });
}

void ParameterEngine::answerGet(const ParamRow& target, void* value, uint32_t dmaIndex, int32_t type) {
    const int32_t id = target.id;
    if (target.getSource == GetSource::Runtime && !target.get) {
        const int result = runtimeRead(id, value, dmaIndex, type);
        if (result != 0) throw result;
        return;
    }
    if (id == sdk::FG_PARAM_DESCR) {
        answerParamDescr(value, type);
        return;
    }
    if (target.kind == ValueKind::Text && type == kTypeHandOutText) {
        handOut(target, value);
        return;
    }
    if (type == kTypeValueArray && target.getArray) {
        target.getArray(*this, target, value);
        return;
    }
    callGetter(target, value);
}

std::string ParameterEngine::textAnswer(const ParamRow& target) {
    if (!target.get && target.getSource == GetSource::Shadow) return shadow(target.id).text;
    if (!target.get && target.getSource == GetSource::Constant)
        return target.constantText ? target.constantText : "";
    if (!stringAnswerBuffer)
        stringAnswerBuffer = std::make_unique_for_overwrite<char[]>(kStringAnswerCapacity + 1);
    stringAnswerBuffer[0] = '\0';
    callGetter(target, stringAnswerBuffer.get());
    stringAnswerBuffer[kStringAnswerCapacity] = '\0';
    return stringAnswerBuffer.get();
}

void ParameterEngine::handOut(const ParamRow& target, void* value) {
    const std::string answer = textAnswer(target);
    char* copy = engineHost.handOutText(answer);
    std::memcpy(value, &copy, sizeof copy);
}

// The help text of a catalogued parameter by name, "-" for any other name. Looked up through the
// catalogue's name (the last catalogued row of a name holds it), so a start copies no help texts.
void ParameterEngine::answerParamDescr(void* value, int32_t type) {
    const std::string name(static_cast<const char*>(value));
    std::string answer = "-";
    if (const auto id = catalogueMaps->parameterIdsByName.find(name);
        id != catalogueMaps->parameterIdsByName.end()) {
        for (const ParamRow& row : appletProfile.params) {
            if (row.catalogued && row.id == id->second && name == row.name) answer = row.help;
        }
    }
    if (type == kTypeHandOutText) {
        char* copy = engineHost.handOutText(answer);
        std::memcpy(value, &copy, sizeof copy);
        return;
    }
    std::memcpy(value, answer.c_str(), answer.size() + 1);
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
