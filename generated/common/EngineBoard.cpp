// The engine's one road to the board and the tree: design registers by key, runtime access by id,
// and the holding of writes during a configuration load.
#include <cstdio>
#include <string>
#include <utility>

#include "generated/common/DesignTree.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"

namespace korv::engine {

namespace {

// Size of the stack buffer for a runtime name formatted by accessBuiltName; a name needing this
// many characters or more, terminator included, is refused rather than truncated.
constexpr size_t kBuiltNameCapacity = 2048;

}  // namespace

// ---- design registers ------------------------------------------------------------------------------

void ParameterEngine::resolveDesignParameterIds() {
    // Resolves each register path of the profile by name into the same slot of designRegisterIds,
    // so slot order follows appletProfile.registers; ids below 1 are stored as they come and
    // refused later by usableRegisterId.
    for (size_t slot = 0; slot < appletProfile.registers.size(); ++slot) {
        const char* path = appletProfile.registers[slot].path;
        const int32_t id = engineHost.runtimeIdByName(path);
        designRegisterIds[slot] = id;
        if (id < 1) log(4, std::string("cannot retrieve TW id for TW parameter: '") + path + "'");
    }
}

bool ParameterEngine::hasRegister(Reg key) const {
    // A key is an index into slotOfKey; a key beyond its end, or whose slot is negative, is one
    // this applet's register list lacks.
    const auto index = static_cast<size_t>(key);
    return index < slotOfKey.size() && slotOfKey[index] >= 0;
}

int32_t ParameterEngine::registerId(Reg key) const {
    // Returns 0 for a missing key; a present key may still give an id below 1 if resolution
    // failed.
    return hasRegister(key) ? designRegisterIds[static_cast<size_t>(slotOfKey[static_cast<size_t>(key)])] : 0;
}

int32_t ParameterEngine::usableRegisterId(Reg key) {
    if (!hasRegister(key)) {
        // A handler asked for a register this applet does not have: a table fault, never a silent write.
        const auto index = static_cast<size_t>(key);
        // missingKeyLogged lets each missing key be logged once per engine, while every call still
        // throws.
        if (index < missingKeyLogged.size() && !missingKeyLogged[index]) {
            missingKeyLogged[index] = true;
            const std::string name =
                index < kRegisterKeys.size() ? registerKeyName(key) : std::to_string(index);
            log(4, "design register key " + name + " is not in the register list of " +
                       appletProfile.appletName);
        }
        throw kErrNotAvailable;
    }
    const int32_t id = registerId(key);
    if (id < 1) throw kErrNotAvailable;  // the design lacks it; resolution logged the path
    return id;
}

int32_t ParameterEngine::registerIdForAccess(Reg key, const void* value) {
    // The value pointer is checked before the key, so a null buffer gives kErrNotExisting even for
    // a missing key.
    if (!value) throw kErrNotExisting;
    return usableRegisterId(key);
}

void ParameterEngine::writeRegister(Reg key, const void* value, int32_t type) {
    const int32_t id = registerIdForAccess(key, value);
    // Any nonzero code from the runtime, or from the hold during a load, is thrown as the error.
    if (const int result = runtimeWrite(id, value, 0, type)) throw result;
}

void ParameterEngine::writeTable(Reg key, std::shared_ptr<const std::vector<uint32_t>> entries) {
    const int32_t id = usableRegisterId(key);
    // While writes are held, the shared entries go to the hold and stay alive until it replays or
    // is cleared.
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
    // A negative length is a formatting error and a length at or past capacity means truncation;
    // both, like an unknown name or a refused access, become kErrNotAvailable, losing the
    // runtime's own code.
    if (length < 0 || static_cast<size_t>(length) >= sizeof name) throw kErrNotAvailable;
    const int32_t id = engineHost.runtimeIdByName(name);
    if (id < 1) throw kErrNotAvailable;
    const int result =
        direction == Direction::Write ? runtimeWrite(id, value, 0, type) : runtimeRead(id, value, 0, type);
    if (result != 0) throw kErrNotAvailable;
}

int ParameterEngine::runtimeWrite(int32_t id, const void* value, uint32_t index, int32_t type) {
    // During a load every write and read goes to the hold instead of the runtime.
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
    // No runtime configuration is saved while a load holds writes.
    if (heldWrites) return kErrNotAvailable;
    return engineHost.runtimeSaveConfig(path);
}

int32_t ParameterEngine::runtimeIdByName(const char* name) {
    return engineHost.runtimeIdByName(name);
}

const ParameterNode* ParameterEngine::runtimeDesignParameter(const char* name) {
    // Looks the name's id up in the runtime's design tree; null when no parameter node has that
    // id.
    const int32_t id = engineHost.runtimeIdByName(name);
    return findDesignObject(engineHost.runtimeParameterInfo(), id);
}

void ParameterEngine::holdBoardWrites() {
    // One hold object is made on first use and reused; clearing it makes each load start with no
    // pending writes.
    if (!heldRoom) heldRoom = std::make_unique<HeldBoardWrites>(engineHost);
    heldRoom->clear();
    heldWrites = heldRoom.get();
}

void ParameterEngine::dropHeldWrites() {
    // Discards pending writes without replaying them.
    if (heldWrites) heldWrites->clear();
    heldWrites = nullptr;
}

ParameterEngine::Release ParameterEngine::releaseHeldWrites() {
    // The engine stops holding before the replay, so it no longer holds whether the replay
    // succeeds or fails.
    HeldBoardWrites* held = std::exchange(heldWrites, nullptr);
    if (!held) return {};
    const HeldBoardWrites::Replay replay = held->replay();
    if (replay.code == 0) return {};
    // Row 0 from the replay means no row refused; notPutBack lists register names joined by ", ".
    Release release{.code = replay.code,
                    .refusedRow = replay.row != 0 ? findRow(replay.row) : nullptr,
                    .refusedRegister = registerName(replay.registerId),
                    .notPutBack = {}};
    for (const int32_t id : replay.notPutBack)
        release.notPutBack += (release.notPutBack.empty() ? "" : ", ") + registerName(id);
    return release;
}

std::string ParameterEngine::registerName(int32_t id) const {
    // Names are sought first among the applet's resolved registers, then the parameter rows, then
    // every design register through the host, and only then fall back to "register" plus the id.
    for (size_t slot = 0; slot < designRegisterIds.size(); ++slot) {
        if (designRegisterIds[slot] == id) return appletProfile.registers[slot].path;
    }
    // A write to one of the runtime's own parameters goes under its row's id.
    if (const ParamRow* row = findRow(id)) return row->name;
    // A register a handler found by its path, beside the applet's list.
    for (int32_t index = 1, count = engineHost.designRegisterCount(); index <= count; ++index) {
        std::string name = engineHost.designRegisterName(index);
        if (engineHost.designRegisterIdByName(name) == id) return name;
    }
    return "register " + std::to_string(id);
}

}  // namespace korv::engine
