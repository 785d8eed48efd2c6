/*
 * Records the runtime calls a body makes by turning the call log on around it and copying each
 * entry's value and element bytes. Binds the runtime library's entry points by name. Replays the
 * recorded calls in their recorded order on a runtime handle. Replay points each copied array
 * value at its own copied elements, and a string free takes the text that an earlier get of the
 * same replay wrote. RuntimeHandleOf binds, opens the design and makes a handle in its
 * constructor, and undoes these in reverse order in its destructor.
 */
#include "bench/RuntimeReplay.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "interfaces/aprun/Aprun.h"
#include "sim/common/ValueRecords.h"
#include "sim/control/SimControl.h"
#include "tests/support/AppletLibrary.h"

namespace korv::bench {

std::vector<RecordedCall> recordRuntimeCalls(const std::function<void()>& body) {
    // The log holds only the calls made while it is on, so only body's calls are recorded.
    korvSimKeepCallLog(1);
    body();
    korvSimKeepCallLog(0);
    std::vector<RecordedCall> calls;
    const std::uint32_t count = korvSimCallLogSize();
    for (std::uint32_t i = 0; i < count; ++i) {
        KorvSimCallRecord record{};
        // Reading stops at the first entry that cannot be fetched, so fewer than count calls may
        // come back.
        if (korvSimCallLogEntry(i, &record) != 0) break;
        const auto* value = static_cast<const unsigned char*>(record.value);
        const auto* elements = static_cast<const unsigned char*>(record.elements);
        // The byte ranges are copied into vectors, so the record no longer uses the log's buffers.
        calls.push_back(RecordedCall{.call = record.call,
                                     .id = record.id,
                                     .dma = record.dma,
                                     .valueType = record.valueType,
                                     .name = record.name,
                                     .value = {value, value + record.valueSize},
                                     .elements = {elements, elements + record.elementsSize},
                                     .handOutCall = record.handOutCall});
    }
    return calls;
}

bool RuntimeEntries::bind() {
    module = os::loadLibraryByName("grabkit5").module;
    using testing::resolve;
    // The && chain stops at the first entry that is missing. The module stays set, so unbind still
    // frees it.
    return resolve(module, "Fg_InitHandleSlaveAware", initHandleSlaveAware) &&
           resolve(module, "Fg_FreeGrabber", freeGrabber) &&
           resolve(module, "Fg_getParameterIdByName", idByName) &&
           resolve(module, "Fg_getParameterWithType", get) &&
           resolve(module, "Fg_setParameterWithType", set) &&
           resolve(module, "Fg_freeParameterStringWithType", freeString) &&
           resolve(module, "Fg_getParameterInfo", parameterInfo);
}

void RuntimeEntries::unbind() {
    if (module != nullptr) os::freeLibrary(module);
    // Resetting the module makes a second unbind do nothing.
    module = nullptr;
}

RuntimeHandleOf::RuntimeHandleOf(const BenchedApplet& benched) {
    const auto image = benched.designImage();
    const std::string hapName = std::string(benched.name) + ".hap";
    // A design is opened only after binding succeeds, and a handle is made only for an opened
    // design.
    design = runtime.bind() ? aprunOpenDesignImage(image.data, image.size, 1) : nullptr;
    handle = design != nullptr ? runtime.initHandleSlaveAware(hapName.c_str(), boardOf(benched), design, 0)
                               : nullptr;
}

RuntimeHandleOf::~RuntimeHandleOf() {
    // Release runs in reverse order of acquisition: handle, then design, then library.
    if (handle != nullptr) runtime.freeGrabber(handle);
    if (design != nullptr) aprunReleaseDesign(design);
    runtime.unbind();
}

Replay::Replay(std::vector<RecordedCall> recorded) : calls(std::move(recorded)) {
    // A slice's record points at its own elements.
    for (RecordedCall& call : calls) {
        // Only array values exactly the size of a ValueArray are patched. Their data pointer is
        // rewritten to this record's elements, or null when there are none. The calls vector is
        // never resized, and Replay cannot be copied or moved, so these pointers stay valid.
        if (call.valueType != sim::kValueArray || call.value.size() != sizeof(sim::ValueArray)) continue;
        void* data = call.elements.empty() ? nullptr : call.elements.data();
        std::memcpy(call.value.data() + offsetof(sim::ValueArray, data), &data, sizeof data);
    }
}

std::int64_t Replay::run(const RuntimeEntries& runtime, void* handle) {
    std::int64_t sum = 0;
    for (RecordedCall& call : calls) {
        // An empty value buffer is passed as null.
        void* value = call.value.empty() ? nullptr : call.value.data();
        switch (call.call) {
            case KORVSIM_CALL_ID_BY_NAME:
                sum += runtime.idByName(handle, call.name.c_str());
                break;
            case KORVSIM_CALL_GET:
                sum += runtime.get(handle, call.id, value, call.dma, call.valueType);
                break;
            case KORVSIM_CALL_SET:
                sum += runtime.set(handle, call.id, value, call.dma, call.valueType);
                break;
            case KORVSIM_CALL_FREE_STRING: {
                // The text that this replay's own read handed out.
                const char* text = nullptr;
                // handOutCall indexes the earlier get whose value cell received a text pointer
                // during this run. An index of -1 or one out of range frees a null text.
                if (call.handOutCall >= 0 && static_cast<std::size_t>(call.handOutCall) < calls.size()) {
                    const auto& cell = calls[static_cast<std::size_t>(call.handOutCall)].value;
                    if (cell.size() == sizeof text) std::memcpy(&text, cell.data(), sizeof text);
                }
                sum += runtime.freeString(handle, call.id, text, call.dma, call.valueType);
                break;
            }
            case KORVSIM_CALL_PARAMETER_INFO:
                // Each info call counts 1 when it returns a record.
                sum += runtime.parameterInfo(handle, call.id) != nullptr;
                break;
            // Call kinds other than these are skipped and add nothing to the sum.
            default:
                break;
        }
    }
    return sum;
}

}  // namespace korv::bench
