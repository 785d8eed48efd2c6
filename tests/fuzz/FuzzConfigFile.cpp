// Configuration files: any bytes read by the parser key by key, then loaded into a live instance of an
// applet, whose setters receive what the file holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "paraminfo/ConfigFileParser.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/LiveApplet.h"

namespace {

void parseHeaderAndPort(const char* path) {
    Fg_ConfigFileParser parser(nullptr, path, true);
    std::string text;
    std::int32_t integer = 0;
    std::int64_t wide = 0;
    std::uint64_t unsignedWide = 0;
    double real = 0;
    parser.parseKey("[Kamerasektion]", "Typ", text);
    parser.parseIntKeyFromHeader("AktivePort", integer);
    parser.parsePortIntKey(0, "FG_WIDTH", integer);
    parser.parsePortIntKey(0, "FG_WIDTH", wide);
    parser.parsePortIntKey(0, "FG_WIDTH", unsignedWide);
    parser.parsePortDoubleKey(0, "FG_FRAMESPERSEC", real);
    parser.parsePortKey(0, "FG_CAMERASIMULATOR_PATTERN", text);
    parser.parseKeyFromLine("Hersteller", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const korv::fuzz::ScratchFile file(".tcf");
    if (!file.write(data, size)) {
        return 0;
    }
    parseHeaderAndPort(file.name());
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (korv::fuzz::LiveApplet* applet : korv::fuzz::LiveApplet::forInput(size)) {
        applet->load(text, [&] { return applet->api->loadConfig(applet->cell(), file.name()); });
        applet->reset();
    }
    return 0;
}
