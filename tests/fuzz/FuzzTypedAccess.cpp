// Typed access of a live instance of an applet: a run of (id, type, DMA index, value bytes) records, each
// written and read back through the exports. Values are well-formed host buffers (texts are
// terminated, value arrays point at storage of their count); their content is arbitrary.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "sim/common/ValueRecords.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/LiveApplet.h"

namespace {

constexpr std::array<int, 10> kTypes = {1, 2, 3, 4, 5, 6, 22, 0x1000, 0x1002, 0};
constexpr std::size_t kValueBytes = 256;
// A host's value buffer: room for the longest text any parameter answers.
constexpr std::size_t kValueBufferBytes = 1 << 16;
// Array storage: larger than any table of the applet, so a record of any legal count fits.
constexpr std::size_t kArrayElements = 1 << 17;
constexpr int kRawIdMarker = 0x80;
constexpr int kDirectIdBase = 1000000;
constexpr int kDesignIdBase = 2000000;

struct Request {
    int id = 0;
    int type = 0;
    unsigned int dma = 0;
    bool write = false;
};

int pickId(korv::fuzz::ByteReader& in, korv::fuzz::LiveApplet& applet, int count) {
    const auto selector = in.take<std::uint8_t>();
    const auto raw = in.take<std::int32_t>();
    if ((selector & kRawIdMarker) != 0) {
        switch (selector & 3) {
            case 0:
                return raw;
            case 1:
                return kDirectIdBase + (raw & 0xFFFFF);
            case 2:
                return kDesignIdBase + (raw & 0xFFFFF);
            default:
                // Negated without overflow: the lowest value stays itself.
                return static_cast<int>(0u - static_cast<std::uint32_t>(raw));
        }
    }
    return applet.api->getParameterId(
        applet.cell(), static_cast<int>(static_cast<std::uint32_t>(raw) % static_cast<std::uint32_t>(count)));
}

Request takeRequest(korv::fuzz::ByteReader& in, korv::fuzz::LiveApplet& applet, int count) {
    Request request;
    request.id = pickId(in, applet, count);
    const auto typeSelector = in.take<std::uint8_t>();
    request.type = typeSelector < kTypes.size() * 16 ? kTypes[typeSelector % kTypes.size()]
                                                     : static_cast<int>(in.take<std::int32_t>());
    const auto dmaSelector = in.take<std::uint8_t>();
    request.dma = dmaSelector < 0xF0 ? 0u : in.take<std::uint32_t>();
    request.write = (in.take<std::uint8_t>() & 1) != 0;
    return request;
}

void runRequest(const Request& request, korv::fuzz::ByteReader& in, korv::fuzz::LiveApplet& applet,
                std::vector<std::uint64_t>& elements) {
    alignas(16) static std::array<std::uint8_t, kValueBufferBytes> value;
    value.fill(0);
    in.takeBytes(value.data(), std::min<std::size_t>(in.take<std::uint8_t>(), kValueBytes));
    const std::uint32_t elementType = in.take<std::uint32_t>() % 8;
    const auto firstIndex = static_cast<std::uint32_t>(in.take<std::uint32_t>() % kArrayElements);
    const auto count =
        static_cast<std::uint32_t>(in.take<std::uint32_t>() % (kArrayElements - firstIndex + 1));
    korv::sim::ValueArray array{.elementType = elementType,
                                .firstIndex = firstIndex,
                                .count = count,
                                .reserved = 0,
                                .data = elements.data()};
    // A text cell (type 22) sits at the start of a large zeroed block: the single-element handlers
    // read their record (up to 16 bytes) from whatever the host passes, whatever the type.
    alignas(16) static std::array<std::uint8_t, kValueBytes> textCell;
    textCell.fill(0);
    void* cellValue = request.type == 0x1000 ? static_cast<void*>(&array) : value.data();
    if (request.type == 22) {
        const char* text = reinterpret_cast<const char*>(value.data());
        std::memcpy(textCell.data(), &text, sizeof text);
        cellValue = request.write ? static_cast<void*>(textCell.data()) : static_cast<void*>(value.data());
    }
    if (request.write) {
        applet.set(request.id, request.dma, [&] {
            return applet.api->setParameterWithType(applet.cell(), request.id, cellValue, request.dma,
                                                    request.type);
        });
        return;
    }
    if (request.type == 22) {
        textCell.fill(0);
        cellValue = textCell.data();
    }
    const int result =
        applet.api->getParameterWithType(applet.cell(), request.id, cellValue, request.dma, request.type);
    char* text = nullptr;
    std::memcpy(&text, textCell.data(), sizeof text);
    if (request.type == 22 && result == 0 && text != nullptr) {
        applet.api->freeParameterStringWithType(applet.cell(), request.id, text, request.dma, request.type);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<std::uint64_t> elements(kArrayElements);
    for (korv::fuzz::LiveApplet* applet : korv::fuzz::LiveApplet::forInput(size)) {
        const int count = applet->api->getNrOfParameter(applet->cell());
        if (count <= 0) {
            std::abort();
        }
        korv::fuzz::ByteReader in(data, size);
        while (!in.empty()) {
            const Request request = takeRequest(in, *applet, count);
            runRequest(request, in, *applet, elements);
        }
        applet->reset();
    }
    return 0;
}
