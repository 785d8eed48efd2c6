// The figures of the summary table for configuration files, for every applet of the build, in the
// bench folder (memory-backed where the system has one). Anchors, measured in the same run:
//   load   usual: the file format's own way of reading a key, rewind and read line by line
//          (256-byte pieces) to the section and on to the key, once for every key of the file;
//          strict: one read of the file and one pass of its lines into a hash map, plus the runtime
//          calls that the applet's load made, replayed; for the file grown by a million lines of
//          one shape (empty, comment, unknown key, repeated key), the applet's load of the saved
//          file and one read of the grown file into a buffer of its size;
//   save   usual: the same bytes written with stdio, flushed per line;
//          strict: the same lines written with a flush per line into a temporary file, renamed over
//          the target; for context, one write of the same bytes into a temporary file, renamed.
// One more figure, without anchor: the first applet's save into a folder on disk, in wall time, which
// the sync of the new file before its move dominates.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bench/BenchApplet.h"
#include "bench/ExtraLines.h"
#include "bench/RuntimeReplay.h"

namespace {

using korv::bench::BenchedApplet;
using korv::bench::exportsOf;
using korv::bench::LineShapeName;
using korv::bench::RemovedFile;
using korv::bench::Replay;
using korv::bench::RuntimeEntries;
using korv::bench::Session;

constexpr int kExtraLines = 4000;
constexpr std::int64_t kShapeLines = 1000000;

std::string fileBytes(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// A scratch folder with the file a fresh instance saves, and the same file with extra lines.
class SavedFiles {
public:
    explicit SavedFiles(const BenchedApplet& benched)
        : folder(std::filesystem::path(korv::bench::benchFolder().path) /
                 ("files-" + std::string(benched.name))) {
        std::filesystem::create_directories(folder);
        Session session(benched, korv::bench::kApplyDefaults);
        if (exportsOf(benched).saveConfig(session.cell(), plain().c_str()) != 0) {
            std::fprintf(stderr, "Fg_saveConfig failed\n");
            std::abort();
        }
        content = fileBytes(plain());
    }

    std::string plain() const { return (folder / "saved.tcf").string(); }
    std::string longer() const { return withExtraLines(kExtraLines); }
    // The saved file followed by `extra` lines of keys that no applet reads, written once by this run:
    // a file of that name that stood before holds what another build saved.
    std::string withExtraLines(int extra) const {
        const std::string path = (folder / ("extra-" + std::to_string(extra) + ".tcf")).string();
        if (!written.insert(extra).second) return path;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
        for (int i = 0; i < extra; ++i) out << "BenchExtra_P" << i << "=" << i << ";\n";
        return path;
    }
    std::string shaped(const LineShapeName& shape) const {
        return (folder / ("shape-" + std::string(shape.name) + ".tcf")).string();
    }
    std::string scratch() const { return (folder / "scratch.tcf").string(); }
    const std::string& text() const { return content; }

private:
    std::filesystem::path folder;
    std::string content;
    mutable std::set<int> written;  // the extra-line counts whose files this run wrote
};

const SavedFiles& savedFiles(const BenchedApplet& benched) {
    static std::map<std::string, std::unique_ptr<SavedFiles>> files;
    std::unique_ptr<SavedFiles>& saved = files[benched.name];
    if (!saved) saved = std::make_unique<SavedFiles>(benched);
    return *saved;
}

std::string filePath(const BenchedApplet& benched, bool longer) {
    return longer ? savedFiles(benched).longer() : savedFiles(benched).plain();
}

// ---- load ----

void loadApplet(benchmark::State& state, const BenchedApplet& benched, bool longer) {
    Session session(benched, korv::bench::kApplyDefaults);
    const std::string path = filePath(benched, longer);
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

// The runtime calls of one load of the file by the applet, recorded at the first use.
Replay& loadCalls(const BenchedApplet& benched, bool longer) {
    static std::map<std::pair<std::string, bool>, std::unique_ptr<Replay>> kept;
    auto& replay = kept[{benched.name, longer}];
    if (!replay) {
        Session session(benched, korv::bench::kApplyDefaults);
        const std::string path = filePath(benched, longer);
        // The benchmark loads again and again into one instance: the calls of a load after the first.
        exportsOf(benched).loadConfig(session.cell(), path.c_str());
        replay = std::make_unique<Replay>(korv::bench::recordRuntimeCalls(
            [&] { exportsOf(benched).loadConfig(session.cell(), path.c_str()); }));
    }
    return *replay;
}

// One read of the whole file.
std::string readWhole(const std::string& path) {
    std::string text;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return text;
    char buffer[1 << 16];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    std::fclose(file);
    return text;
}

// Every "key=value;" line's value (up to ";" or "'", quotes skipped) under its key, as views into
// the text.
std::unordered_map<std::string_view, std::string_view> valuesByKey(std::string_view text) {
    std::unordered_map<std::string_view, std::string_view> values;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        std::string_view value = line.substr(equals + 1);
        if (value.starts_with('\'')) value.remove_prefix(1);
        values.emplace(line.substr(0, equals), value.substr(0, value.find_first_of(";'\r")));
    }
    return values;
}

void loadStrictAnchor(benchmark::State& state, const BenchedApplet& benched, bool longer) {
    Replay& calls = loadCalls(benched, longer);
    const std::string path = filePath(benched, longer);
    korv::bench::RuntimeHandleOf runtime(benched);
    if (runtime.handle == nullptr) {
        state.SkipWithError("no runtime handle");
        return;
    }
    for (auto _ : state) {
        const std::string text = readWhole(path);
        benchmark::DoNotOptimize(valuesByKey(text).size());
        benchmark::DoNotOptimize(calls.run(runtime.runtime, runtime.handle));
    }
    state.counters["runtime calls"] = static_cast<double>(calls.size());
}

// The load of mosaikframe's file with more and more lines: the work grows with the file.
void loadGrowing(benchmark::State& state) {
    const BenchedApplet& benched = korv::bench::benchedApplets().front();
    const int extra = static_cast<int>(state.range(0));
    const std::string path = savedFiles(benched).withExtraLines(extra);
    Session session(benched, korv::bench::kApplyDefaults);
    for (auto _ : state) {
        if (exportsOf(benched).loadConfig(session.cell(), path.c_str()) != 0) {
            state.SkipWithError("Fg_loadConfig failed");
            break;
        }
    }
    state.counters["extra lines"] = extra;
}

// The saved file grown by kShapeLines lines of one shape; removed with the object.
class ShapedFile : public RemovedFile {
public:
    ShapedFile(const BenchedApplet& benched, const LineShapeName& shape)
        : RemovedFile(savedFiles(benched).shaped(shape)),
          written(korv::bench::writeWithExtraLines(name(), savedFiles(benched).text(), shape.shape,
                                                   kShapeLines)) {}
    const bool written;
};

// One grown file at a time, since one may take tens of megabytes: the benchmarks of a shape run one
// after the other.
const ShapedFile& shapedFile(const BenchedApplet& benched, const LineShapeName& shape) {
    static std::unique_ptr<ShapedFile> current;
    if (!current || current->name() != savedFiles(benched).shaped(shape)) {
        current.reset();
        current = std::make_unique<ShapedFile>(benched, shape);
    }
    return *current;
}

void loadShapedApplet(benchmark::State& state, const BenchedApplet& benched, LineShapeName shape) {
    const ShapedFile& file = shapedFile(benched, shape);
    Session session(benched, korv::bench::kApplyDefaults);
    for (auto _ : state) {
        if (!file.written || exportsOf(benched).loadConfig(session.cell(), file.name().c_str()) != 0) {
            state.SkipWithError("Fg_loadConfig failed");
            break;
        }
    }
    state.counters["extra lines"] = static_cast<double>(kShapeLines);
}

// The grown file read in one piece into a buffer of its size.
std::size_t readOnce(const std::string& path) {
    const std::size_t size = std::filesystem::file_size(path);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return 0;
    const std::size_t got = std::fread(buffer.get(), 1, size, file);
    std::fclose(file);
    return got;
}

void loadShapedAnchor(benchmark::State& state, const BenchedApplet& benched, LineShapeName shape) {
    const ShapedFile& file = shapedFile(benched, shape);
    const std::string plain = savedFiles(benched).plain();
    Session session(benched, korv::bench::kApplyDefaults);
    for (auto _ : state) {
        if (!file.written || exportsOf(benched).loadConfig(session.cell(), plain.c_str()) != 0) {
            state.SkipWithError("Fg_loadConfig failed");
            break;
        }
        benchmark::DoNotOptimize(readOnce(file.name()));
    }
    state.counters["extra lines"] = static_cast<double>(kShapeLines);
}

// ---- save ----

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

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line + "\n");
    return lines;
}

void saveAnchor(benchmark::State& state, const BenchedApplet& benched) {
    const std::string path = savedFiles(benched).scratch();
    const std::vector<std::string> lines = linesOf(savedFiles(benched).text());
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "w");
        for (const std::string& line : lines) {
            std::fputs(line.c_str(), file);
            std::fflush(file);
        }
        std::fclose(file);
    }
}

void saveOnDisk(benchmark::State& state, const BenchedApplet& benched) {
    const korv::bench::BenchFolder folder = korv::bench::workingFolder();
    if (folder.memoryBacked) {
        state.SkipWithError("the working folder is memory-backed");
        return;
    }
    std::filesystem::create_directories(folder.path);
    const std::string path = (std::filesystem::path(folder.path) / "saved.tcf").string();
    Session session(benched, korv::bench::kApplyDefaults);
    for (auto _ : state) {
        if (exportsOf(benched).saveConfig(session.cell(), path.c_str()) != 0) {
            state.SkipWithError("Fg_saveConfig failed");
            break;
        }
    }
    std::filesystem::remove_all(folder.path);
}

// perLine: each line written and flushed; otherwise all bytes in one write.
void saveStrictAnchor(benchmark::State& state, const BenchedApplet& benched, bool perLine) {
    const std::string path = savedFiles(benched).scratch();
    const std::string temporary = path + ".tmp";
    const std::string& text = savedFiles(benched).text();
    const std::vector<std::string> lines = linesOf(text);
    for (auto _ : state) {
        std::FILE* file = std::fopen(temporary.c_str(), "w");
        if (perLine) {
            for (const std::string& line : lines) {
                std::fputs(line.c_str(), file);
                std::fflush(file);
            }
        } else {
            std::fwrite(text.data(), 1, text.size(), file);
        }
        std::fclose(file);
        if (std::rename(temporary.c_str(), path.c_str()) != 0) {
            state.SkipWithError("rename failed");
            break;
        }
    }
}

}  // namespace

namespace korv::bench {

void registerFileFigures() {
    for (const BenchedApplet& benched : benchedApplets()) {
        addFigure(benched, "Fg_loadConfig/applet", loadApplet, false);
        addFigure(benched, "Fg_loadConfig/anchor", loadAnchor);
        addFigure(benched, "Fg_loadConfig/strict anchor", loadStrictAnchor, false);
        addFigure(benched, "Fg_loadConfig, 4000 extra lines/applet", loadApplet, true);
        addFigure(benched, "Fg_loadConfig, 4000 extra lines/strict anchor", loadStrictAnchor, true);
        for (const LineShapeName& shape : korv::bench::lineShapes()) {
            const std::string figure = "Fg_loadConfig, 1M extra " + std::string(shape.name) + " lines";
            addFigure(benched, (figure + "/applet").c_str(), loadShapedApplet, shape);
            addFigure(benched, (figure + "/plain load and one read").c_str(), loadShapedAnchor, shape);
        }
        addFigure(benched, "Fg_saveConfig/applet", saveApplet);
        addFigure(benched, "Fg_saveConfig/anchor", saveAnchor);
        addFigure(benched, "Fg_saveConfig/strict anchor", saveStrictAnchor, true);
        addFigure(benched, "Fg_saveConfig/one write", saveStrictAnchor, false);
    }
    const std::string onDisk =
        std::string(benchedApplets().front().name) + ": Fg_saveConfig, disk folder, wall time";
    benchmark::RegisterBenchmark(onDisk.c_str(), saveOnDisk, benchedApplets().front())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    const std::string name = std::string(benchedApplets().front().name) + ": Fg_loadConfig, extra lines";
    benchmark::RegisterBenchmark(name.c_str(), loadGrowing)
        ->Arg(0)
        ->Arg(1000)
        ->Arg(4000)
        ->Arg(16000)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace korv::bench
