// Configuration files: any bytes read by the parser key by key, then loaded into a live instance of an
// applet, whose setters receive what the file holds. Keys announced to the parser before the reads
// must answer as keys read without announcement.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A few fixed keys, and the text before the first "=" of the input's first lines with a shorter and a
// longer variant of each.
std::vector<std::string> askedKeys(std::string_view text) {
    std::vector<std::string> keys = {"FG_WIDTH", "FG_FRAMESPERSEC", "FG_CAMERASIMULATOR_PATTERN", "Typ"};
    constexpr int kLines = 64;
    for (int line = 0; line < kLines && !text.empty(); ++line) {
        const std::string_view current = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), current.size() + 1));
        const std::size_t equals = current.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        const std::string key(current.substr(0, equals));
        keys.push_back(key);
        keys.push_back(key.substr(0, key.size() / 2));
        keys.push_back(key + "X");
    }
    return keys;
}

// Every asked key's result and text from the port section, after a header read as a load does first.
std::vector<std::pair<std::int32_t, std::string>> portAnswers(const char* path,
                                                              const std::vector<std::string>& keys,
                                                              bool announced) {
    Fg_ConfigFileParser parser(nullptr, path, true);
    std::string text;
    parser.parseKeyFromLine("Hersteller", text);
    if (announced) {
        for (const std::string& key : keys) parser.expectPortKey(0, key.c_str());
    }
    std::vector<std::pair<std::int32_t, std::string>> answers;
    for (const std::string& key : keys) {
        const std::int32_t result = parser.parsePortKey(0, key.c_str(), text);
        answers.emplace_back(result, text);
    }
    return answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const korv::fuzz::ScratchFile file(".tcf");
    if (!file.write(data, size)) {
        return 0;
    }
    parseHeaderAndPort(file.name());
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> keys = askedKeys(text);
    if (portAnswers(file.name(), keys, false) != portAnswers(file.name(), keys, true)) std::abort();
    for (korv::fuzz::LiveApplet* applet : korv::fuzz::LiveApplet::forInput(size)) {
        applet->load(text, [&] { return applet->api->loadConfig(applet->cell(), file.name()); });
        applet->reset();
    }
    return 0;
}
