// The figures of the summary table, for every applet of the build: each operation of the applet next
// to an anchor, the least work that the same result takes without the applet, measured in the same
// run.
//   start        the stand-ins' own work for a start: bind the runtime library, open the design,
//                make and free a runtime handle, release the design;
//   load         the file format's own way of reading a key: rewind, then read line by line (256-byte
//                pieces) to the section and on to the key, once for every key of the file;
//   save         the same bytes written with stdio, flushed per line;
//   description  a general XML parser reading the same document.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchApplet.h"
#include "interfaces/aprun/Aprun.h"
#include "platform/os/Os.h"

namespace {

using korv::bench::BenchedApplet;
using korv::bench::exportsOf;
using korv::bench::Session;

constexpr std::int32_t kDesignOpenFlags = 1;
constexpr int kExtraLines = 4000;

// ---- start ----

void startApplet(benchmark::State& state, const BenchedApplet& benched, int flags) {
    const korv::testing::AppletExports& applet = exportsOf(benched);
    int board = 0;
    for (auto _ : state) {
        int error = 0;
        korv::testing::Instance instance = applet.stdEntry(&board, &error, flags);
        if (instance == nullptr) {
            state.SkipWithError("Std_entry failed");
            break;
        }
        applet.freeGrabber(&instance);
    }
}

std::string fileBytes(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

void startAnchor(benchmark::State& state, const BenchedApplet& benched) {
    const auto image = benched.designImage();
    const std::string hapName = std::string(benched.name) + ".hap";
    int board = 0;
    for (auto _ : state) {
        const auto library = korv::os::loadLibraryByName("grabkit5");
        void* (*initHandle)(const char*, void*, void*) = nullptr;
        int (*freeGrabber)(void*) = nullptr;
        if (!korv::testing::resolve(library.module, "Fg_InitHandle", initHandle) ||
            !korv::testing::resolve(library.module, "Fg_FreeGrabber", freeGrabber)) {
            state.SkipWithError("the runtime library cannot be bound");
            break;
        }
        void* design = aprunOpenDesignImage(image.data, image.size, kDesignOpenFlags);
        void* handle = design != nullptr ? initHandle(hapName.c_str(), &board, design) : nullptr;
        if (handle == nullptr) {
            state.SkipWithError("the design cannot be opened or no runtime handle made");
            break;
        }
        freeGrabber(handle);
        aprunReleaseDesign(design);
        korv::os::freeLibrary(library.module);
    }
}

// ---- configuration files ----

// A scratch folder with the file a fresh instance saves, and the same file with extra lines.
class SavedFiles {
public:
    explicit SavedFiles(const BenchedApplet& benched)
        : folder(std::filesystem::temp_directory_path() / ("korv-bench-files-" + std::string(benched.name))) {
        std::filesystem::create_directories(folder);
        Session session(benched, korv::bench::kApplyDefaults);
        if (exportsOf(benched).saveConfig(session.cell(), plain().c_str()) != 0) {
            std::fprintf(stderr, "Fg_saveConfig failed\n");
            std::abort();
        }
        content = fileBytes(plain());
        std::ofstream out(longer(), std::ios::binary | std::ios::trunc);
        out << content;
        for (int i = 0; i < kExtraLines; ++i) out << "BenchExtra_P" << i << "=" << i << ";\n";
    }

    std::string plain() const { return (folder / "saved.tcf").string(); }
    std::string longer() const { return (folder / "longer.tcf").string(); }
    std::string scratch() const { return (folder / "scratch.tcf").string(); }
    const std::string& text() const { return content; }

private:
    std::filesystem::path folder;
    std::string content;
};

const SavedFiles& savedFiles(const BenchedApplet& benched) {
    static std::map<std::string, std::unique_ptr<SavedFiles>> files;
    std::unique_ptr<SavedFiles>& saved = files[benched.name];
    if (!saved) saved = std::make_unique<SavedFiles>(benched);
    return *saved;
}

void loadApplet(benchmark::State& state, const BenchedApplet& benched, bool longer) {
    Session session(benched, korv::bench::kApplyDefaults);
    const std::string path = longer ? savedFiles(benched).longer() : savedFiles(benched).plain();
    for (auto _ : state) {
        if (exportsOf(benched).loadConfig(session.cell(), path.c_str()) != 0) {
            state.SkipWithError("Fg_loadConfig failed");
            break;
        }
    }
}

constexpr std::size_t kPiece = 256;

// The first line (piece) after the line holding `section` that starts with the key and "=".
bool anchorReadKey(std::FILE* file, const char* section, const std::string& key, char* value) {
    std::rewind(file);
    char line[kPiece];
    bool inSection = false;
    while (!inSection && std::fgets(line, sizeof line, file) != nullptr)
        inSection = std::strstr(line, section);
    while (inSection && std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, key.c_str(), key.size()) == 0 && line[key.size()] == '=') {
            const char* start = line + key.size() + 1;
            const std::size_t length = std::strcspn(start, ";'\r\n");
            std::memcpy(value, start, length);
            value[length] = '\0';
            return true;
        }
    }
    return false;
}

struct FileKey {
    std::string section;
    std::string key;
};

// The keys of the file's lines, in order, each with the section it stands in.
std::vector<FileKey> keysOf(const std::string& text) {
    std::vector<FileKey> keys;
    std::istringstream lines(text);
    std::string section;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (line.starts_with("[")) section = line;
        if (equals != std::string::npos && equals > 0) keys.push_back({section, line.substr(0, equals)});
    }
    return keys;
}

void loadAnchor(benchmark::State& state, const BenchedApplet& benched) {
    const std::string path = savedFiles(benched).plain();
    const std::vector<FileKey> keys = keysOf(savedFiles(benched).text());
    char value[kPiece];
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "r");
        double sum = 0.0;
        for (const FileKey& key : keys) {
            if (anchorReadKey(file, key.section.c_str(), key.key, value)) sum += std::atof(value);
        }
        benchmark::DoNotOptimize(sum);
        std::fclose(file);
    }
    state.counters["keys"] = static_cast<double>(keys.size());
}

void saveApplet(benchmark::State& state, const BenchedApplet& benched) {
    Session session(benched, korv::bench::kApplyDefaults);
    const std::string path = savedFiles(benched).scratch();
    for (auto _ : state) {
        if (exportsOf(benched).saveConfig(session.cell(), path.c_str()) != 0) {
            state.SkipWithError("Fg_saveConfig failed");
            break;
        }
    }
}

void saveAnchor(benchmark::State& state, const BenchedApplet& benched) {
    const std::string path = savedFiles(benched).scratch();
    std::vector<std::string> lines;
    std::istringstream text(savedFiles(benched).text());
    for (std::string line; std::getline(text, line);) lines.push_back(line + "\n");
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "w");
        for (const std::string& line : lines) {
            std::fputs(line.c_str(), file);
            std::fflush(file);
        }
        std::fclose(file);
    }
}

// ---- description ----

void descriptionApplet(benchmark::State& state, const BenchedApplet& benched) {
    const korv::testing::AppletExports& applet = exportsOf(benched);
    Session session(benched, korv::bench::kApplyDefaults);
    std::vector<char> buffer;
    for (auto _ : state) {
        std::uint64_t size = 0;
        applet.getParameterInfoXML(session.cell(), 0, nullptr, &size);
        buffer.resize(size);
        if (applet.getParameterInfoXML(session.cell(), 0, buffer.data(), &size) != 0) {
            state.SkipWithError("Fg_getParameterInfoXML failed");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(buffer.size());
}

void descriptionAnchor(benchmark::State& state, const BenchedApplet& benched) {
    const korv::testing::AppletExports& applet = exportsOf(benched);
    Session session(benched, korv::bench::kApplyDefaults);
    std::uint64_t size = 0;
    applet.getParameterInfoXML(session.cell(), 0, nullptr, &size);
    std::vector<char> document(size);
    applet.getParameterInfoXML(session.cell(), 0, document.data(), &size);
    xmlInitParser();
    for (auto _ : state) {
        xmlDocPtr parsed = xmlReadMemory(document.data(), static_cast<int>(size - 1), "description.xml",
                                         nullptr, XML_PARSE_NONET);
        if (parsed == nullptr) {
            state.SkipWithError("the description does not parse");
            break;
        }
        xmlFreeDoc(parsed);
    }
}
template <typename Body, typename... Arguments>
void add(const BenchedApplet& benched, const char* name, Body body, Arguments... arguments) {
    const std::string fullName = std::string(benched.name) + ": " + name;
    benchmark::RegisterBenchmark(fullName.c_str(), body, benched, arguments...)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

namespace korv::bench {

void registerFigures() {
    for (const BenchedApplet& benched : benchedApplets()) {
        add(benched, "start, defaults applied/applet", startApplet, kApplyDefaults);
        add(benched, "start, no defaults/applet", startApplet, kSkipDefaults);
        add(benched, "start/anchor", startAnchor);
        add(benched, "Fg_loadConfig/applet", loadApplet, false);
        add(benched, "Fg_loadConfig, 4000 extra lines/applet", loadApplet, true);
        add(benched, "Fg_loadConfig/anchor", loadAnchor);
        add(benched, "Fg_saveConfig/applet", saveApplet);
        add(benched, "Fg_saveConfig/anchor", saveAnchor);
        add(benched, "Fg_getParameterInfoXML/applet", descriptionApplet);
        add(benched, "Fg_getParameterInfoXML/anchor", descriptionAnchor);
    }
}

}  // namespace korv::bench
