// What a configuration load does, seed by seed, as one digest per load, so that two builds of the
// applets can be compared load for load (tools/load-equivalence.sh). For each seed an instance on a
// board of its own is brought to a random state and saved; a second instance on a board of its own is
// brought to another random state and loads that file, or ("edited") the file with one to four lines of
// its port section given values as a hand edits them. Recorded: the load's answer, the board's writes
// during the load in order, the applet's log lines during the load, what the board holds afterwards,
// every catalogued parameter's answer afterwards and the bytes of a save right after. One line per
// load: "<applet> <mode> <seed> <digest>"; with --verbose the records follow, each indented.
//
// It drives the applets through their exports and the simulated board through its control interface
// only, so the same source builds against any revision of the applets. Every seed starts from nothing
// (boards reset, scratch folder emptied), so a seed run alone gives the line it gives among others.
// The applets' log goes to a file in the scratch folder (the program sets KORV_TRACEHUB_LOG_FILE);
// the id of the thread that wrote a line is taken out of it, as it is the process's.
//
//     load_digest <applet> clean|edited <first seed> <count> [--verbose]

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/ParameterNode.h"
#include "base/TypedAccess.h"
#include "platform/StableHash.h"
#include "sim/control/SimControl.h"
#include "tests/load/EditedValues.h"
#include "tests/load/FileEdits.h"
#include "tests/load/RandomSets.h"
#include "tests/load/SavedState.h"
#include "tests/support/ParameterAnswers.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestedApplets.h"
#include "tests/support/TextFiles.h"
#include "tests/support/TreeNodes.h"
#include "tests/support/WriteLog.h"

namespace {

using korv::loadtest::Draw;
using korv::loadtest::LineEdit;
using korv::loadtest::SavedLine;
using korv::testing::AppletInstance;
using korv::testing::TestedApplet;

// Each seed draws its two states and its edits from streams of its own.
constexpr uint64_t kSavingStream = 1;
constexpr uint64_t kLoadingStream = 2;
constexpr uint64_t kEditStream = 3;
// A state takes from no SET (the instance as it started) up to this many.
constexpr uint64_t kMostStateSets = 16;
// An edited file has one to this many lines edited.
constexpr uint64_t kMostEdits = 4;

const char* const kSaved = "saved.tcf";
const char* const kEdited = "edited.tcf";
const char* const kAfter = "after.tcf";
const char* const kLogFile = "applet.log";
const char* const kLogVariable = "KORV_TRACEHUB_LOG_FILE";

uint64_t streamSeed(uint64_t seed, uint64_t stream) {
    // splitmix64's finaliser: neighbouring seeds and streams draw unrelated sequences.
    uint64_t z = seed * 4 + stream + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::string hex(uint64_t value) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string real(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

template <class Bytes>
std::string bytesHash(const Bytes& bytes) {
    return hex(korv::platform::stableHash<unsigned char>(bytes));
}

// The records of one load, in the order they were taken; the digest is taken over all of them.
class Records {
public:
    void add(std::string_view kind, const std::string& text) {
        lines.append(kind).append(": ").append(text).push_back('\n');
    }
    uint64_t digest() const { return korv::platform::stableHash<unsigned char>(lines); }
    const std::string& text() const { return lines; }

private:
    std::string lines;
};

std::string shownWrite(const korv::testing::Write& write) {
    std::string text =
        write.name + " type " + std::to_string(write.type) + " index " + std::to_string(write.index);
    if (write.type == korv::typed::kTypeDouble) {
        text += " = " + real(write.real);
    } else if (write.type == korv::typed::kTypeText) {
        text += " = '" + write.text + "'";
    } else {
        text += " = " + std::to_string(write.value);
    }
    if (!write.elements.empty()) {
        text += " elements " + std::to_string(write.elements.size()) + " hash " +
                hex(korv::platform::stableHash<uint64_t>(write.elements));
    }
    return text;
}

// Every parameter of the catalogue with the type that reads it: the type of its node in the tree, or
// a 32-bit integer for one without a node. Arrays of doubles (the system monitor's channels) take a
// record that no plain read fills: they are listed, not read.
struct CataloguedParameter {
    korv::testing::DescribedParameter parameter;
    bool read = true;
};

std::vector<CataloguedParameter> catalogue(AppletInstance& fg) {
    std::map<int32_t, const ParameterNode*> nodes;
    korv::testing::forEachParameterNode(
        korv::loadtest::treeOf(fg), [&nodes](const ParameterNode& node) { nodes.emplace(node.id, &node); });
    std::vector<CataloguedParameter> parameters;
    const int count = fg.api.getNrOfParameter(fg.cell());
    for (int i = 0; i < count; ++i) {
        CataloguedParameter entry;
        entry.parameter.id = fg.api.getParameterId(fg.cell(), i);
        const char* name = fg.api.getParameterName(fg.cell(), i);
        entry.parameter.name = name != nullptr ? name : "";
        const auto node = nodes.find(entry.parameter.id);
        if (node != nodes.end()) {
            switch (node->second->kind) {
                case ParameterKind::Integer64:
                    entry.parameter.type = korv::typed::kTypeInt64;
                    break;
                case ParameterKind::FloatArray:
                    entry.read = false;
                    break;
                case ParameterKind::IntegerArray:
                case ParameterKind::IntegerArrayVariant:
                    entry.parameter.type = korv::typed::kTypeValueArray;
                    entry.parameter.elements = uint32_t(node->second->data.integerArray.elementCount);
                    break;
                default:
                    entry.parameter.type = korv::testing::detail::readingType(*node->second);
                    if (entry.parameter.type == 0) entry.read = false;
                    break;
            }
        }
        parameters.push_back(entry);
    }
    return parameters;
}

std::string shownAnswer(AppletInstance& fg, const CataloguedParameter& entry) {
    const korv::testing::DescribedParameter& parameter = entry.parameter;
    std::string text = parameter.name + " (" + std::to_string(parameter.id) + ")";
    if (!entry.read) return text + " not read";
    const korv::testing::ParameterAnswer answer = korv::testing::readAnswer(fg.api, fg.cell(), parameter);
    text += " -> " + std::to_string(answer.result);
    if (answer.result != 0) return text;
    const std::string& value = answer.value;
    switch (parameter.type) {
        case korv::typed::kTypeText:
            return text + " '" + value + "'";
        case korv::typed::kTypeValueArray:
            return text + " table " + std::to_string(parameter.elements) + " hash " + bytesHash(value);
        case korv::typed::kTypeDouble: {
            double number = 0.0;
            std::memcpy(&number, value.data(), sizeof number);
            return text + " " + real(number);
        }
        case korv::typed::kTypeInt32: {
            int32_t number = 0;
            std::memcpy(&number, value.data(), sizeof number);
            return text + " " + std::to_string(number);
        }
        case korv::typed::kTypeInt64: {
            int64_t number = 0;
            std::memcpy(&number, value.data(), sizeof number);
            return text + " " + std::to_string(number);
        }
        default: {
            uint64_t number = 0;
            std::memcpy(&number, value.data(), sizeof number);
            return text + " " + std::to_string(number);
        }
    }
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
        at = end + 1;
    }
    return lines;
}

void addLines(Records& records, std::string_view kind, const std::string& text) {
    for (const std::string& line : linesOf(text)) records.add(kind, line);
}

// The SETs of a state, one record each ("SET <name> = <value> -> <answer>").
void addState(Records& records, std::string_view kind, const korv::loadtest::SetSequence& state) {
    for (std::string line : linesOf(state.text())) {
        line.erase(0, line.find_first_not_of(' '));
        if (!line.empty()) records.add(kind, line);
    }
}

// A log line with the id of the thread that wrote it ("thread-id=1234|") taken out: the id is the
// process's, not the load's.
std::string withoutThreadId(const std::string& line) {
    const std::string mark = "thread-id=";
    const size_t at = line.find(mark);
    if (at == std::string::npos) return line;
    const size_t end = line.find('|', at);
    if (end == std::string::npos) return line;
    return line.substr(0, at + mark.size()) + "*" + line.substr(end);
}

// One to four distinct lines of the port section, each with a value as a hand edits it; the limits are
// those the saving instance's tree shows.
std::vector<LineEdit> drawEdits(Draw& draw, AppletInstance& saving, const std::string& file) {
    const std::vector<SavedLine> lines = korv::loadtest::portSection(file);
    std::vector<LineEdit> edits;
    if (lines.empty()) return edits;
    const uint64_t count = 1 + draw.below(kMostEdits);
    std::set<std::string> chosen;
    for (uint64_t n = 0; n < count; ++n) {
        const SavedLine& line = lines[draw.below(lines.size())];
        if (!chosen.insert(line.key).second) continue;
        const ParameterNode* node =
            korv::testing::findTreeNode(korv::loadtest::treeOf(saving), line.key.c_str());
        edits.push_back({.key = line.key, .value = korv::loadtest::editedValue(draw, node, line)});
    }
    return edits;
}

// Everything the seed's files and boards left goes before the next seed: no seed sees another's.
void forgetSeed(const std::filesystem::path& folder) {
    korvSimResetAll();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        std::filesystem::remove_all(entry.path(), error);
}

bool startedOrSaid(AppletInstance& fg, const TestedApplet& applet, uint64_t seed) {
    if (fg.started()) return true;
    std::fprintf(stderr, "load_digest: %s does not start (seed %llu): %d\n", applet.name,
                 static_cast<unsigned long long>(seed), fg.startError());
    return false;
}

// The records of one seed's load; false when an instance does not start.
bool loadRecords(const TestedApplet& applet, bool editedMode, uint64_t seed, Records& records) {
    int savingBoard = 0;
    int loadingBoard = 0;
    AppletInstance saving(applet, 0, &savingBoard);
    if (!startedOrSaid(saving, applet, seed)) return false;
    Draw savingDraw{streamSeed(seed, kSavingStream)};
    const korv::loadtest::SetSequence savingState =
        korv::loadtest::walk(saving, savingDraw, int(savingDraw.below(kMostStateSets + 1)));
    addState(records, "saving state", savingState);
    records.add("saving save", std::to_string(saving.save(kSaved)));
    std::string file = korv::testing::readText(kSaved);
    records.add("saved file", bytesHash(file));
    const char* loaded = kSaved;
    if (editedMode) {
        Draw editDraw{streamSeed(seed, kEditStream)};
        const std::vector<LineEdit> edits = drawEdits(editDraw, saving, file);
        for (const LineEdit& edit : edits) records.add("edit", edit.key + "=" + edit.value);
        file = korv::loadtest::withEdits(file, edits);
        korv::testing::writeText(kEdited, file);
        loaded = kEdited;
    }

    AppletInstance loading(applet, 0, &loadingBoard);
    if (!startedOrSaid(loading, applet, seed)) return false;
    Draw loadingDraw{streamSeed(seed, kLoadingStream)};
    const korv::loadtest::SetSequence loadingState =
        korv::loadtest::walk(loading, loadingDraw, int(loadingDraw.below(kMostStateSets + 1)));
    addState(records, "loading state", loadingState);

    std::error_code error;
    std::filesystem::remove(kLogFile, error);
    korvSimClearWriteLog(loading.boardHandle());
    records.add("load", std::to_string(loading.load(loaded)));
    for (const korv::testing::Write& write : korv::testing::loggedWrites(loading.boardHandle()))
        records.add("write", shownWrite(write));
    for (const std::string& line : linesOf(korv::testing::readText(kLogFile)))
        records.add("log", withoutThreadId(line));
    records.add("board", hex(korvSimBoardDigest(loading.boardHandle())));
    for (const CataloguedParameter& entry : catalogue(loading))
        records.add("answer", shownAnswer(loading, entry));
    records.add("save", std::to_string(loading.save(kAfter)));
    addLines(records, "saved", korv::testing::readText(kAfter));
    return true;
}

bool seedArgument(const char* text, uint64_t& value) {
    char* end = nullptr;
    errno = 0;
    const unsigned long long number = std::strtoull(text, &end, 10);
    if (*text == '\0' || *text == '-' || *end != '\0' || errno != 0) return false;
    value = number;
    return true;
}

int usage() {
    std::fprintf(stderr, "usage: load_digest <applet> clean|edited <first seed> <count> [--verbose]\n");
    return 2;
}

void setLogFile(const std::string& path) {
#if defined(KORV_OS_WINDOWS)
    _putenv_s(kLogVariable, path.c_str());
#else
    setenv(kLogVariable, path.c_str(), 1);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) return usage();
    const bool verbose = argc == 6 && std::strcmp(argv[5], "--verbose") == 0;
    if (argc == 6 && !verbose) return usage();
    const std::string mode = argv[2];
    if (mode != "clean" && mode != "edited") return usage();
    uint64_t first = 0;
    uint64_t count = 0;
    if (!seedArgument(argv[3], first) || !seedArgument(argv[4], count)) return usage();
    const TestedApplet* applet = korv::testing::findTestedApplet(argv[1]);
    if (applet == nullptr) {
        std::fprintf(stderr, "load_digest: no applet '%s' in this build\n", argv[1]);
        return 2;
    }

    korv::testing::ScratchFolder scratch{"load-digest"};
    // The applets log through the trace hub, which appends each line to this file.
    setLogFile((scratch.path() / kLogFile).string());
    // Every instance parses the same design image: parse it once.
    korvSimKeepParsedDesignImages(1);
    for (uint64_t seed = first; seed < first + count; ++seed) {
        forgetSeed(scratch.path());
        Records records;
        if (!loadRecords(*applet, mode == "edited", seed, records)) return 1;
        std::printf("%s %s %llu %s\n", applet->name, mode.c_str(), static_cast<unsigned long long>(seed),
                    hex(records.digest()).c_str());
        if (verbose) {
            const std::string& text = records.text();
            for (size_t at = 0; at < text.size();) {
                const size_t end = text.find('\n', at);
                std::printf("  %s\n", text.substr(at, end - at).c_str());
                at = end + 1;
            }
        }
    }
    korvSimKeepParsedDesignImages(0);
    korvSimResetAll();
    return 0;
}
