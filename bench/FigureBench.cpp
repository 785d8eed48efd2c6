// The figures of the summary table: each operation of the applet next to an anchor, the least work
// that the same result takes without the applet, measured in the same run.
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
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchApplet.h"
#include "designs/mosaikframe/MosaikframeDesign.h"
#include "platform/os/Os.h"
#include "sim/aprun/Aprun.h"

namespace {

using korv::bench::applet;
using korv::bench::Session;

constexpr std::int32_t kDesignOpenFlags = 1;
constexpr int kExtraLines = 4000;

// ---- start ----

void startApplet(benchmark::State& state, int flags) {
    int board = 0;
    for (auto _ : state) {
        int error = 0;
        korv::robustness::Instance instance = applet().stdEntry(&board, &error, flags);
        if (instance == nullptr) {
            state.SkipWithError("Std_entry failed");
            break;
        }
        applet().freeGrabber(&instance);
        korv::bench::clearWriteLog(state, &board);
    }
}
BENCHMARK_CAPTURE(startApplet, defaults, korv::bench::kApplyDefaults)
    ->Name("start, defaults applied/applet")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(startApplet, noDefaults, korv::bench::kSkipDefaults)
    ->Name("start, no defaults/applet")
    ->Unit(benchmark::kMicrosecond);

void startAnchor(benchmark::State& state) {
    const auto image = korv::designs::mosaikframeDesignImage();
    int board = 0;
    for (auto _ : state) {
        const auto library = korv::os::loadLibraryByName("grabkit5");
        void* (*initHandle)(const char*, void*, void*) = nullptr;
        int (*freeGrabber)(void*) = nullptr;
        if (!korv::robustness::resolve(library.module, "Fg_InitHandle", initHandle) ||
            !korv::robustness::resolve(library.module, "Fg_FreeGrabber", freeGrabber)) {
            state.SkipWithError("the runtime library cannot be bound");
            break;
        }
        void* design = aprunOpenDesignImage(image.data, image.size, kDesignOpenFlags);
        void* handle = initHandle("mosaikframe.hap", &board, design);
        benchmark::DoNotOptimize(handle);
        freeGrabber(handle);
        aprunReleaseDesign(design);
        korv::os::freeLibrary(library.module);
        korv::bench::clearWriteLog(state, &board);
    }
}
BENCHMARK(startAnchor)->Name("start/anchor")->Unit(benchmark::kMicrosecond);

// ---- configuration files ----

// A scratch folder with the file a fresh instance saves, and the same file with extra lines.
class SavedFiles {
public:
    SavedFiles() : folder(std::filesystem::temp_directory_path() / "korv-bench-files") {
        std::filesystem::create_directories(folder);
        Session session;
        if (applet().saveConfig(session.cell(), plain().c_str()) != 0) {
            std::fprintf(stderr, "Fg_saveConfig failed\n");
            std::abort();
        }
        std::ostringstream text;
        text << std::ifstream(plain(), std::ios::binary).rdbuf();
        content = text.str();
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

const SavedFiles& savedFiles() {
    static const SavedFiles files;
    return files;
}

void loadApplet(benchmark::State& state, bool longer) {
    Session session;
    const std::string path = longer ? savedFiles().longer() : savedFiles().plain();
    for (auto _ : state) {
        if (applet().loadConfig(session.cell(), path.c_str()) != 0) {
            state.SkipWithError("Fg_loadConfig failed");
            break;
        }
        korv::bench::clearWriteLog(state, session.boardHandle());
    }
}
BENCHMARK_CAPTURE(loadApplet, plain, false)->Name("Fg_loadConfig/applet")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(loadApplet, longer, true)
    ->Name("Fg_loadConfig, 4000 extra lines/applet")
    ->Unit(benchmark::kMicrosecond);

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

void loadAnchor(benchmark::State& state) {
    const std::string path = savedFiles().plain();
    const std::vector<FileKey> keys = keysOf(savedFiles().text());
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
BENCHMARK(loadAnchor)->Name("Fg_loadConfig/anchor")->Unit(benchmark::kMicrosecond);

void saveApplet(benchmark::State& state) {
    Session session;
    const std::string path = savedFiles().scratch();
    for (auto _ : state) {
        if (applet().saveConfig(session.cell(), path.c_str()) != 0) {
            state.SkipWithError("Fg_saveConfig failed");
            break;
        }
        korv::bench::clearWriteLog(state, session.boardHandle());
    }
}
BENCHMARK(saveApplet)->Name("Fg_saveConfig/applet")->Unit(benchmark::kMicrosecond);

void saveAnchor(benchmark::State& state) {
    const std::string path = savedFiles().scratch();
    std::vector<std::string> lines;
    std::istringstream text(savedFiles().text());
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
BENCHMARK(saveAnchor)->Name("Fg_saveConfig/anchor")->Unit(benchmark::kMicrosecond);

// ---- description ----

void descriptionApplet(benchmark::State& state) {
    Session session;
    std::vector<char> buffer;
    for (auto _ : state) {
        std::uint64_t size = 0;
        applet().getParameterInfoXML(session.cell(), 0, nullptr, &size);
        buffer.resize(size);
        if (applet().getParameterInfoXML(session.cell(), 0, buffer.data(), &size) != 0) {
            state.SkipWithError("Fg_getParameterInfoXML failed");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(buffer.size());
}
BENCHMARK(descriptionApplet)->Name("Fg_getParameterInfoXML/applet")->Unit(benchmark::kMicrosecond);

void descriptionAnchor(benchmark::State& state) {
    Session session;
    std::uint64_t size = 0;
    applet().getParameterInfoXML(session.cell(), 0, nullptr, &size);
    std::vector<char> document(size);
    applet().getParameterInfoXML(session.cell(), 0, document.data(), &size);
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
BENCHMARK(descriptionAnchor)->Name("Fg_getParameterInfoXML/anchor")->Unit(benchmark::kMicrosecond);

}  // namespace
