// Typed access from the host: the value read from or written into the caller's cell, by type.
#include <cstring>
#include <string>

#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"

namespace korv::engine {

// ---- dispatch --------------------------------------------------------------------------------------

int32_t ParameterEngine::lookupProcessOfPort(uint32_t port) const {
    // Only ports present in the catalogue's processOfPort map are accepted. An unknown port throws
    // kErrNotExisting instead of falling back to a default process.
    const auto it = catalogueMaps->processOfPort.find(static_cast<int32_t>(port));
    if (it == catalogueMaps->processOfPort.end()) throw kErrNotExisting;
    return it->second;
}

// The checks run in a fixed order: process, then row, then read-only, then a null value. So a null
// value on a read-only row reports kErrReadOnly, not kErrNotExisting.
void ParameterEngine::setSdkParameter(int32_t id, const void* value, uint32_t dmaIndex, int32_t type) {
    const int32_t process = lookupProcessOfPort(dmaIndex);
    // Only process 0 is served. A port that maps to any other process is logged at level 4 and
    // refused.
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
    // The cell is read by the row's own kind. The caller's type only chooses between the array
    // setter and the scalar setter.
    const SetValue v = SetValue::ofCell(target->kind, value);
    // The array setter is used only when the caller asks for kTypeValueArray and the row has one.
    // Otherwise an array request falls through to the scalar setter.
    if (type == kTypeValueArray && target->setArray) {
        target->setArray(*this, *target, v, true);
    } else {
        callSetter(*target, v, true);
    }
    // This is reached only when the setter returned without throwing.
    dropRefusedAnswer(*target);
}

void ParameterEngine::getSdkParameter(int32_t id, void* value, uint32_t dmaIndex, int32_t type) {
    // Unlike the setter, the getter refuses a null cell before any other check.
    if (!value) throw kErrNotExisting;
    // The answer is 1 for any DMA index, even one missing from the catalogue, because this returns
    // before lookupProcessOfPort. It writes 4 bytes.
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
    // A row read from the runtime with no getter of its own goes straight to runtimeRead. A
    // nonzero result is thrown as the error code, and this takes precedence over every case below.
    if (target.getSource == GetSource::Runtime && !target.get) {
        const int result = runtimeRead(id, value, dmaIndex, type);
        if (result != 0) throw result;
        return;
    }
    if (id == sdk::FG_PARAM_DESCR) {
        answerParamDescr(value, type);
        return;
    }
    // Text rows asked for with kTypeHandOutText get a pointer to a host-owned copy in the cell
    // instead of the characters.
    if (target.kind == ValueKind::Text && type == kTypeHandOutText) {
        handOut(target, value);
        return;
    }
    // The array getter is used only when the type and the row both allow it. Otherwise callGetter
    // answers.
    if (type == kTypeValueArray && target.getArray) {
        target.getArray(*this, target, value);
        return;
    }
    callGetter(target, value);
}

std::string ParameterEngine::textAnswer(const ParamRow& target) {
    if (!target.get && target.getSource == GetSource::Shadow) return shadow(target.id).text;
    // A constant row with a null constantText answers the empty string.
    if (!target.get && target.getSource == GetSource::Constant)
        return target.constantText ? target.constantText : "";
    // The buffer is allocated once, on first use, with room for a terminator, and is reused by
    // later calls. The returned std::string copies it.
    if (!stringAnswerBuffer)
        stringAnswerBuffer = std::make_unique_for_overwrite<char[]>(kStringAnswerCapacity + 1);
    // Clearing the first byte makes a getter that writes nothing answer "".
    stringAnswerBuffer[0] = '\0';
    callGetter(target, stringAnswerBuffer.get());
    // A getter that writes no terminator within the capacity is cut to kStringAnswerCapacity
    // characters.
    stringAnswerBuffer[kStringAnswerCapacity] = '\0';
    return stringAnswerBuffer.get();
}

void ParameterEngine::handOut(const ParamRow& target, void* value) {
    const std::string answer = textAnswer(target);
    char* copy = engineHost.handOutText(answer);
    // The cell receives the pointer itself (sizeof(char*) bytes), and the host keeps the text.
    std::memcpy(value, &copy, sizeof copy);
}

// The help text of a catalogued parameter by name, "-" for any other name. Looked up through the
// catalogue's name (the last catalogued row of a name holds it), so a start copies no help texts.
void ParameterEngine::answerParamDescr(void* value, int32_t type) {
    // The cell holds the parameter name on entry and is overwritten with the answer. A match must
    // agree on both id and name.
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
    // The caller's cell must hold answer.size() + 1 bytes. For an unknown name this is 2 bytes,
    // for "-".
    std::memcpy(value, answer.c_str(), answer.size() + 1);
}

}  // namespace korv::engine
