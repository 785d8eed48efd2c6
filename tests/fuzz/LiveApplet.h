#pragma once

// Live applet instances on the simulated board for the fuzz targets that drive the exports. An instance
// is started once per process, on the first input, and reset after each input, so that an input's
// outcome does not depend on the inputs before it. The reset undoes what the input changed by setting
// the parameters it touched back to their fresh answers; when that does not bring the instance and its
// board back to fresh, or the input did something a SET cannot revert, the instance is freed and started
// anew on a freshly powered board.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sim/control/SimControl.h"
#include "tests/support/AppletLibrary.h"
#include "tests/support/AppletList.h"
#include "tests/support/ParameterAnswers.h"

namespace korv::fuzz {

class LiveApplet {
public:
    // Every tested applet, started; the caller resets each after its input.
    static std::vector<std::unique_ptr<LiveApplet>>& all() {
        static std::vector<std::unique_ptr<LiveApplet>> applets = startAll();
        return applets;
    }

    // The applets an input goes through: one, picked by the input's size (a mutation of the content
    // keeps the applet), so that an input costs one applet's time; every applet under
    // KORV_FUZZ_EVERY_APPLET, as the corpus replay sets.
    static std::vector<LiveApplet*> forInput(std::size_t size) {
        static const bool every = std::getenv("KORV_FUZZ_EVERY_APPLET") != nullptr;
        std::vector<LiveApplet*> picked;
        if (every) {
            for (const auto& applet : all()) picked.push_back(applet.get());
        } else {
            picked.push_back(all()[size % all().size()].get());
        }
        return picked;
    }

    LiveApplet(const LiveApplet&) = delete;
    LiveApplet& operator=(const LiveApplet&) = delete;
    ~LiveApplet() { api->freeGrabber(&instance); }

    testing::Cell cell() { return &instance; }

    // Runs a SET of parameter `id` at DMA index `dma`. One refused before it reached the runtime changed
    // nothing (a refusal leaves every parameter as it was; the fault sweep holds the applets to that);
    // the reset undoes any other when the id is a described parameter of DMA index 0, and starts the
    // instance anew otherwise. Reads never change the instance.
    template <typename Call>
    int set(int id, unsigned int dma, Call call) {
        const auto [result, reached] = run(call);
        if (reached) {
            const auto found = indexOfId.find(id);
            if (found == indexOfId.end() || dma != 0) {
                restartNeeded = true;
            } else {
                touched[found->second] = true;
            }
        }
        return result;
    }

    // Runs the load of a configuration file holding `text`; the reset undoes every parameter the text
    // names (a name inside a longer one is taken as named too: undoing more is harmless). Even a
    // refused load may have changed the instance without reaching the board: a file that lacks a key
    // keeps the values read into the shadows before it.
    template <typename Call>
    int load(std::string_view text, Call call) {
        const int result = run(call).first;
        changed = true;
        touchNamed(text);
        return result;
    }

    void reset() {
        if (changed) {
            if (restartNeeded || !undo()) restart();
            changed = false;
            boardReached = false;
            restartNeeded = false;
            touched.assign(parameters.size(), false);
        }
        // The replay of the corpus (KORV_FUZZ_CHECK_RESET set) checks that after every reset the
        // instance answers every parameter as it did fresh: the proof that the reset is complete.
        if (checkResets() && testing::readAnswers(*api, &instance, parameters) != fresh) {
            const auto differing = testing::changedParameters(
                parameters, fresh, testing::readAnswers(*api, &instance, parameters));
            fail(std::string(name) + ": after its reset the instance answers differently from fresh, first " +
                 (differing.empty() ? std::string("?") : differing.front()));
        }
    }

    const testing::AppletExports* api = nullptr;
    const char* name = nullptr;

private:
    // Passes over the touched parameters, each setting back those that do not answer as fresh; more
    // than one when setting one moves the limits or value of another.
    static constexpr int kUndoPasses = 4;

    static std::vector<std::unique_ptr<LiveApplet>> startAll() {
        // Each instance loads and unloads the runtime library; holding it here keeps its code (and the
        // coverage counters the fuzzing engine clears between inputs) mapped for the process.
        static const bool runtimeHeld = os::loadLibraryByName("grabkit5").module != nullptr;
        if (!runtimeHeld) fail("cannot load the runtime library");
        korvSimResetAll();
        // Only the first start of each applet parses its design image; the targets read no write log.
        korvSimKeepParsedDesignImages(1);
        korvSimKeepWriteLog(0);
        std::vector<std::unique_ptr<LiveApplet>> applets;
        for (const testing::TestedApplet& tested : testing::testedApplets())
            applets.push_back(std::unique_ptr<LiveApplet>(new LiveApplet(tested)));
        return applets;
    }

    static bool checkResets() {
        static const bool check = std::getenv("KORV_FUZZ_CHECK_RESET") != nullptr;
        return check;
    }

    explicit LiveApplet(const testing::TestedApplet& applet) : name(applet.name) {
        api = testing::loadApplet(applet.fileName);
        if (api == nullptr) fail(std::string("cannot load ") + applet.fileName);
        start();
        // From a second instance: the live one is not asked for its tree, as a fresh one is not.
        testing::Instance probe = api->stdEntry(&probeBoard, &probeError, 0);
        if (probe == nullptr) fail(std::string(name) + ": cannot start a second instance");
        parameters = testing::describedParameters(*api, &probe);
        api->freeGrabber(&probe);
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            indexOfId.emplace(parameters[i].id, i);
            const std::string_view parameterName = parameters[i].name;
            if (parameterName.starts_with(kNamePrefix)) {
                indexOfName.emplace(parameterName, i);
                nameLengths.push_back(parameterName.size());
            } else {
                otherNames.push_back(i);
            }
        }
        std::sort(nameLengths.begin(), nameLengths.end());
        nameLengths.erase(std::unique(nameLengths.begin(), nameLengths.end()), nameLengths.end());
        touched.assign(parameters.size(), false);
        fresh = testing::readAnswers(*api, &instance, parameters);
        freshBoard = korvSimBoardDigest(&board);
    }

    // The call's result, and whether it succeeded or reached the board; either may have changed the
    // instance.
    template <typename Call>
    std::pair<int, bool> run(Call call) {
        const std::uint32_t accesses = korvSimAccessCount(&board);
        const int result = call();
        const bool reached = result == 0 || korvSimAccessCount(&board) != accesses;
        changed = changed || reached;
        boardReached = boardReached || reached;
        return {result, reached};
    }

    // Marks every parameter whose name stands in the text. The names begin with "FG_": the text is
    // searched for that once, and only the names that begin where it stands are looked up (a search
    // per name, through the fuzzing engine's comparison hooks, would cost more than the load).
    void touchNamed(std::string_view text) {
        for (std::size_t at = text.find(kNamePrefix); at != std::string_view::npos;
             at = text.find(kNamePrefix, at + 1)) {
            const std::string_view rest = text.substr(at);
            for (std::size_t length : nameLengths) {
                if (length > rest.size()) break;
                const auto found = indexOfName.find(rest.substr(0, length));
                if (found != indexOfName.end()) touched[found->second] = true;
            }
        }
        for (std::size_t i : otherNames)
            touched[i] = touched[i] || text.find(parameters[i].name) != std::string_view::npos;
    }

    // Sets the touched parameters back; true when they and the whole board are as fresh again. The board
    // is compared only when something reached it: its digest costs more than most inputs.
    bool undo() {
        for (int pass = 0; pass < kUndoPasses; ++pass) {
            bool settled = true;
            for (std::size_t i = 0; i < parameters.size(); ++i) {
                if (!touched[i] || testing::readAnswer(*api, &instance, parameters[i]) == fresh[i]) continue;
                // A text may name a file that was read or written; an unreadable parameter has no
                // answer to set back.
                if (parameters[i].type == typed::kTypeText || fresh[i].result != 0) return false;
                settled = false;
                boardReached = true;
                setFresh(i);
            }
            if (settled) return !boardReached || korvSimBoardDigest(&board) == freshBoard;
        }
        return false;
    }

    void setFresh(std::size_t index) {
        const testing::DescribedParameter& parameter = parameters[index];
        const std::string& value = fresh[index].value;
        if (parameter.type == typed::kTypeValueArray) {
            std::vector<std::uint32_t> entries(parameter.elements);
            std::memcpy(entries.data(), value.data(),
                        std::min(value.size(), entries.size() * sizeof entries[0]));
            typed::ValueArray array{.elementType = 2,
                                    .firstIndex = 0,
                                    .count = parameter.elements,
                                    .reserved = 0,
                                    .data = entries.data()};
            api->setParameterWithType(&instance, parameter.id, &array, 0, parameter.type);
        } else {
            alignas(8) std::uint8_t scalar[16] = {};
            std::memcpy(scalar, value.data(), std::min(value.size(), sizeof scalar));
            api->setParameterWithType(&instance, parameter.id, scalar, 0, parameter.type);
        }
    }

    void restart() {
        api->freeGrabber(&instance);
        korvSimResetBoard(&board);
        start();
    }

    void start() {
        int error = 0;
        instance = api->stdEntry(&board, &error, 0);
        if (instance == nullptr) fail(std::string(name) + ": Std_entry failed: " + std::to_string(error));
    }

    [[noreturn]] static void fail(const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        std::abort();
    }

    int board = 0;
    int probeBoard = 0;
    int probeError = 0;
    testing::Instance instance = nullptr;
    bool changed = false;
    bool boardReached = false;  // since the last reset, by the input or the undo
    bool restartNeeded = false;
    std::vector<bool> touched;
    std::vector<testing::DescribedParameter> parameters;
    std::unordered_map<int, std::size_t> indexOfId;
    static constexpr std::string_view kNamePrefix = "FG_";
    std::unordered_map<std::string_view, std::size_t> indexOfName;  // names beginning with the prefix
    std::vector<std::size_t> nameLengths;                           // theirs, ascending, each once
    std::vector<std::size_t> otherNames;                            // indexes of the rest
    testing::ParameterAnswers fresh;
    std::uint64_t freshBoard = 0;
};

}  // namespace korv::fuzz
