// Design runtime and direct hardware access of the simulation core.

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "sim/common/SimErrors.h"
#include "sim/core/CoreApi.h"
#include "sim/core/SimState.h"

using namespace korv::sim;

namespace {

// 16 << 20 is 16 MiB, the largest design file readFile accepts.
constexpr std::streamoff kMaxDesignFileBytes = 16 << 20;
// At most this many parsed images are kept, and the oldest is dropped first.
constexpr std::size_t kParsedImagesKept = 4;

// Designs are immutable once parsed, so every open of one image may share one parse when a test asks
// for it (korvSimKeepParsedDesignImages): a test that starts thousands of instances then does not
// parse the image each time. Off, every open parses the image, as a design runtime must.
std::shared_ptr<Design> parsedImage(SimState& state, std::string_view image) {
    if (!state.parsedImagesKept) return parseDesign(image);
    auto& kept = state.parsedImages;
    // A hit needs both the same address and the same bytes. A buffer refilled in place with a new
    // design is parsed again, and equal text at another address is parsed and kept as its own
    // entry.
    for (const ParsedImage& parsed : kept) {
        if (parsed.address == image.data() && parsed.bytes == image) return parsed.design;
    }
    auto design = parseDesign(image);
    // A failed parse is not kept, so the next open of the same malformed image parses it again.
    if (!design) return nullptr;
    if (kept.size() == kParsedImagesKept) kept.erase(kept.begin());
    kept.push_back(ParsedImage{.address = image.data(), .bytes = std::string(image), .design = design});
    return design;
}

// The handle is the address of the OpenDesign that state.designs owns. It holds one shared
// reference to the design, and releasing the handle drops only that reference.
void* registerDesign(SimState& state, std::shared_ptr<Design> design) {
    if (!design) return nullptr;
    auto open = std::make_unique<OpenDesign>();
    open->design = std::move(design);
    void* key = open.get();
    state.designs.emplace(key, std::move(open));
    return key;
}

// tellg after seeking to the end gives the size. An empty file, a failed tellg (-1) and a file
// above the limit are all refused before anything is read.
bool readFile(const char* fileName, std::string& content) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return false;
    file.seekg(0, std::ios::end);
    std::streamoff size = file.tellg();
    if (size <= 0 || size > kMaxDesignFileBytes) return false;
    file.seekg(0, std::ios::beg);
    content.resize(static_cast<std::size_t>(size));
    return static_cast<bool>(file.read(content.data(), size));
}

// Only register ids pass; the id of a design parameter gives null, just as an unknown id does.
const DesignEntry* registerOf(SimState& state, void* design, std::int32_t registerId) {
    auto parsed = state.design(design);
    if (!parsed) return nullptr;
    const DesignEntry* entry = parsed->entryById(registerId);
    return entry != nullptr && entry->isRegister ? entry : nullptr;
}

// The register of a board's bound design, or the code that says why there is none.
std::int32_t boardRegister(SimState& state, void* board, std::uint32_t registerId,
                           const DesignEntry*& entry) {
    // The checks run in this order, so a null board reports an invalid handle first, and a board
    // with no bound design reports that before the id is looked at. Ids above INT32_MAX cannot be
    // entry ids and count as unknown.
    if (board == nullptr) return kSimErrorInvalidHandle;
    const auto& design = state.board(board).design();
    if (!design) return kSimErrorNoDesign;
    entry = registerId > INT32_MAX ? nullptr : design->entryById(static_cast<std::int32_t>(registerId));
    if (entry == nullptr || !entry->isRegister) return kSimErrorNoSuchParameter;
    // Only integer and double registers fit the single 64-bit value of direct access.
    if (entry->form == ValueForm::Text || entry->form == ValueForm::Array) return kSimErrorValueType;
    return kSimOk;
}

}  // namespace

extern "C" {

// Unlike an image, a file is always parsed anew. The design's boardcode must equal boardCode
// exactly or the open fails, and flags is ignored.
void* korvSimDesignOpenFile(const char* fileName, std::int32_t boardCode, std::int32_t /*flags*/) {
    return guarded<void*>(nullptr, [&](SimState& state) -> void* {
        std::string content;
        if (fileName == nullptr || !readFile(fileName, content)) return nullptr;
        auto design = parseDesign(content);
        if (!design || design->boardCode != boardCode) return nullptr;
        return registerDesign(state, std::move(design));
    });
}

void* korvSimDesignOpenImage(const void* image, std::uint64_t size, std::int32_t /*flags*/) {
    return guarded<void*>(nullptr, [&](SimState& state) -> void* {
        // size is checked against SIZE_MAX before the cast, so it cannot be cut short where size_t
        // is narrower than 64 bits.
        if (image == nullptr || size == 0 || size > SIZE_MAX) return nullptr;
        return registerDesign(state, parsedImage(state, std::string_view(static_cast<const char*>(image),
                                                                         static_cast<std::size_t>(size))));
    });
}

std::int32_t korvSimDesignRelease(void* design) {
    return guarded<std::int32_t>(kSimErrorInvalidHandle, [&](SimState& state) {
        // Only a handle still in state.designs is released. An unknown or already released handle
        // is counted in refusedDesignReleases.
        if (state.designs.erase(design) == 1) return kSimOk;
        ++state.refusedDesignReleases;
        return kSimErrorInvalidHandle;
    });
}

std::int32_t korvSimDesignRegisterCount(void* design) {
    return guarded<std::int32_t>(0, [&](SimState& state) {
        auto parsed = state.design(design);
        return parsed ? parsed->registerCount() : 0;
    });
}

const char* korvSimDesignRegisterName(void* design, std::int32_t index) {
    return guarded<const char*>(nullptr, [&](SimState& state) -> const char* {
        auto parsed = state.design(design);
        const DesignEntry* entry = parsed ? parsed->registerByCatalogueIndex(index) : nullptr;
        return entry ? entry->name.c_str() : nullptr;
    });
}

std::int32_t korvSimDesignRegisterIdByName(void* design, const char* name) {
    return guarded<std::int32_t>(0, [&](SimState& state) {
        auto parsed = state.design(design);
        const DesignEntry* entry = parsed && name ? parsed->entryByName(name) : nullptr;
        return entry != nullptr && entry->isRegister ? entry->id : 0;
    });
}

std::int32_t korvSimDesignRegisterBitWidth(void* design, std::int32_t registerId) {
    return guarded<std::int32_t>(0, [&](SimState& state) {
        const DesignEntry* entry = registerOf(state, design, registerId);
        return entry ? entry->bitWidth : 0;
    });
}

std::int32_t korvSimDesignRegisterWritable(void* design, std::int32_t registerId) {
    return guarded<std::int32_t>(0, [&](SimState& state) {
        const DesignEntry* entry = registerOf(state, design, registerId);
        return entry != nullptr && entry->writable ? 1 : 0;
    });
}

const void* korvSimDesignEventDescriptor(void* design, std::int32_t index) {
    return guarded<const void*>(nullptr, [&](SimState& state) -> const void* {
        auto parsed = state.design(design);
        return parsed ? parsed->eventDescriptor(index) : nullptr;
    });
}

std::int32_t korvSimHwWrite(void* board, std::uint32_t registerId, std::uint64_t value) {
    return guarded<std::int32_t>(kSimErrorInvalidHandle, [&](SimState& state) {
        const DesignEntry* entry = nullptr;
        if (std::int32_t code = boardRegister(state, board, registerId, entry)) return code;
        // A read-only register is refused before any injected failure is consumed.
        if (!entry->writable) return kSimErrorReadOnly;
        Board& target = state.board(board);
        // When takeFailure yields a code for this register and the write direction, that code is
        // returned and the cell is left unchanged.
        if (auto failure = target.takeFailure(entry->id, kDirectionWrite)) return *failure;
        Cell& cell = target.cellOf(*entry);
        if (!state.writeLogKept) {
            // A double register takes value as its raw bit pattern, not as a number. An integer
            // register keeps only its width's bits, so width 8 and value 0x1234 store 0x34.
            if (entry->form == ValueForm::Double) {
                std::memcpy(&cell.real, &value, sizeof value);
            } else {
                cell.integer = value & widthMask(entry->bitWidth);
            }
            return kSimOk;
        }
        WriteLogEntry record;
        record.name = entry->name;
        record.id = entry->id;
        record.origin = kOriginHardware;
        // The record keeps value as passed, before masking: with width 8, 0x1234 is logged
        // although the cell holds 0x34.
        record.integer = value;
        if (entry->form == ValueForm::Double) {
            std::memcpy(&cell.real, &value, sizeof value);
            record.real = cell.real;
        } else {
            cell.integer = value & widthMask(entry->bitWidth);
            // An integer register logs the unmasked value converted to double.
            record.real = static_cast<double>(value);
        }
        target.log(std::move(record));
        return kSimOk;
    });
}

std::int32_t korvSimHwRead(void* board, std::uint32_t registerId, std::uint64_t* value) {
    return guarded<std::int32_t>(kSimErrorInvalidHandle, [&](SimState& state) {
        // A null out-pointer is reported before the board is even checked.
        if (value == nullptr) return kSimErrorNullPointer;
        const DesignEntry* entry = nullptr;
        if (std::int32_t code = boardRegister(state, board, registerId, entry)) return code;
        Board& target = state.board(board);
        if (auto failure = target.takeFailure(entry->id, kDirectionRead)) return *failure;
        const Cell& cell = target.cellOf(*entry);
        // A double register's bits are returned unchanged, matching the raw copy in
        // korvSimHwWrite.
        if (entry->form == ValueForm::Double) {
            std::memcpy(value, &cell.real, sizeof cell.real);
        } else {
            *value = cell.integer;
        }
        return kSimOk;
    });
}

}  // extern "C"
