// Every runtime access an operation makes can fail: each operation of each applet runs once per
// access it makes, with the n-th access failing (n = 1, 2, ... until a run no longer reaches the
// armed failure). After every run the instance must answer, free cleanly and leave nothing open;
// a failed call answers a negative code that the last error repeats; a failed SET or GET leaves
// every parameter answering what it answered before, unless the exception tables below say why not.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "sim/control/SimControl.h"
#include "tests/applet/TestEnvironment.h"
#include "tests/faultsweep/SweptApplet.h"
#include "tests/support/ParameterAnswers.h"
#include "tests/support/TestedApplets.h"

namespace korv::faultsweep {
namespace {

using applet::testing::ScopedEnvironment;
using testing::DescribedParameter;
using testing::kSkipDefaults;
using testing::ParameterAnswer;
using testing::ParameterAnswers;
using typed::kTypeHandOutText;

// A code no runtime answers by itself, so that the injected failure shows where it surfaces.
constexpr int kInjectedCode = -2199;
// Answered from the instance alone in every applet: the instance still answers after a failure.
constexpr int kProbeParameter = 600;  // FG_TIMEOUT
// The answer to a SET of a read-only parameter, whatever the value: one refusal stands for all.
constexpr int kReadOnlyRefusal = -12;
// No operation makes this many accesses; a sweep that gets here never stops failing.
constexpr int kMaxRuns = 20000;

enum class Fault { Access, IdLookupZero, IdLookupNegative };

const char* faultName(Fault fault) {
    switch (fault) {
        case Fault::Access:
            return "access";
        case Fault::IdLookupZero:
            return "id lookup answering 0";
        case Fault::IdLookupNegative:
            return "id lookup answering a code";
    }
    return "?";
}

// Parameters whose answer may stay changed after a SET that failed part-way, and why.
struct KeptChange {
    const char* parameter;
    const char* reason;
};

constexpr KeptChange kKeptChanges[] = {
    {"FG_CAMERASIMULATOR_WIDTH",
     "answers the effective width, which keeps what was written to the design before the failure"},
    {"FG_CAMERASIMULATOR_FRAMERATE",
     "answers the frame rate in force, which keeps what was written to the design before the failure"},
    {"FG_CAMERASIMULATOR_LINERATE",
     "answers the line rate in force, read from the design's sequence length in the line-rate mode, which "
     "keeps what was written to the design before the failure"},
};

// Parameters other than the one set whose answer may stay changed after a SET that failed part-way,
// and why: (set parameter, changed parameter), each a name or, ending in "*", a prefix of names.
struct KeptChangeElsewhere {
    const char* setParameter;
    const char* changed;
    const char* reason;
};

constexpr const char* kTablesKeepNewContent =
    "the tables keep what the curve or the file put in them before a table write failed; the board may "
    "hold the old content of that table and of the tables written after it";
constexpr const char* kSimulatorRatesInForce =
    "the rates answered are computed from the simulator's effective sizes and clock registers, which keep "
    "what was written to the design before the failure";

constexpr KeptChangeElsewhere kKeptChangesElsewhere[] = {
    {"FG_LUT_TYPE", "FG_LUT_VALUE*", kTablesKeepNewContent},
    {"FG_LUT_CUSTOM_FILE", "FG_LUT_VALUE*", kTablesKeepNewContent},
    {"FG_PROCESSING_*", "FG_LUT_VALUE*", kTablesKeepNewContent},
    {"FG_CAMERASIMULATOR_*", "FG_CAMERASIMULATOR_FRAMERATE", kSimulatorRatesInForce},
    {"FG_CAMERASIMULATOR_*", "FG_CAMERASIMULATOR_LINERATE", kSimulatorRatesInForce},
};

// Parameters that a fresh instance refuses to set, or sets without reaching the design, until others
// are set first: (parameter, name, value), or (parameter, name of a file parameter, the prepared
// lookup-table file).
struct Preparation {
    const char* parameter;
    const char* name;
    std::int32_t value = 0;
    bool lutFile = false;
};

constexpr std::int32_t kLutTypeCustom = 0;

// A lookup-table load reads and writes only with a file named and the custom type chosen: the type
// loads the file named before it, the file loads when named under the custom type.
constexpr Preparation kLutPreparations[] = {
    {"FG_LUT_TYPE", "FG_LUT_CUSTOM_FILE", 0, true},
    {"FG_LUT_CUSTOM_FILE", "FG_LUT_TYPE", kLutTypeCustom},
};

// An area software trigger needs the software trigger mode, running; with the queue on it does not
// wait for the generator.
constexpr Preparation kAreaTriggerPreparations[] = {
    {"FG_SENDSOFTWARETRIGGER", "FG_TRIGGERQUEUE_MODE", 1},
    {"FG_SENDSOFTWARETRIGGER", "FG_AREATRIGGERMODE", 4},
    {"FG_SENDSOFTWARETRIGGER", "FG_TRIGGERSTATE", 0},
};

// A line-scan software trigger writes its pulse whatever the image trigger's mode and source; the
// asynchronous height reaches the design only in the multi-buffer trigger mode.
constexpr Preparation kLineScanTriggerPreparations[] = {
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", "FG_IMGTRIGGERMODE", 8},
};

// The trigger systems of the applets, each known by a parameter that only it describes.
struct TriggerFamily {
    const char* marker;
    std::span<const Preparation> preparations;
};

constexpr TriggerFamily kTriggerFamilies[] = {
    {"FG_AREATRIGGERMODE", kAreaTriggerPreparations},
    {"FG_IMGTRIGGERMODE", kLineScanTriggerPreparations},
};

const KeptChange* keptChange(const std::string& parameter) {
    for (const KeptChange& row : kKeptChanges) {
        if (parameter == row.parameter) return &row;
    }
    return nullptr;
}

bool namedBy(const std::string& parameter, std::string_view nameOrPrefix) {
    if (!nameOrPrefix.ends_with('*')) return parameter == nameOrPrefix;
    nameOrPrefix.remove_suffix(1);
    return parameter.starts_with(nameOrPrefix);
}

bool keptElsewhere(const std::string& setParameter, const std::string& changed) {
    for (const KeptChangeElsewhere& row : kKeptChangesElsewhere) {
        if (namedBy(setParameter, row.setParameter) && namedBy(changed, row.changed)) return true;
    }
    return false;
}

class FaultSweep : public ::testing::TestWithParam<testing::TestedApplet> {
protected:
    void SetUp() override {
        api = testing::loadApplet(GetParam().fileName);
        ASSERT_NE(api, nullptr) << "cannot load " << GetParam().fileName;
        korvSimResetAll();
        // The sweep starts an applet thousands of times: one parse of its design image serves them all.
        korvSimKeepParsedDesignImages(1);
    }
    void TearDown() override {
        korvSimResetAll();
        std::remove(configPath().c_str());
        std::remove(lutFilePath().c_str());
    }

    std::string applet() const { return GetParam().name; }
    // Per test: the cases run side by side in separate processes.
    std::string configPath() const {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return std::string("faultsweep-") + GetParam().name + "-" + test.substr(0, test.find('/')) + ".tcf";
    }
    std::string fileFolder() const { return std::string("faultsweep-") + GetParam().name + "-"; }
    std::string lutFilePath() const { return configPath() + ".lut"; }

    void arm(Fault fault, int n) {
        const auto nth = static_cast<std::uint32_t>(n);
        switch (fault) {
            case Fault::Access:
                korvSimFailAccess(&board, 0, KORVSIM_READ | KORVSIM_WRITE, nth, kInjectedCode);
                break;
            case Fault::IdLookupZero:
                korvSimFailIdLookup(&board, nth, 0);
                break;
            case Fault::IdLookupNegative:
                korvSimFailIdLookup(&board, nth, kInjectedCode);
                break;
        }
    }

    // True when the armed failure was reached; drops it either way.
    bool disarm() {
        const bool reached = korvSimPendingFailureCount(&board) == 0;
        korvSimClearFailures(&board);
        return reached;
    }

    // A started instance on a freshly powered board, without armed failures, prepared for setting
    // `parameter` when that needs other parameters set first.
    Instance start(const std::string& parameter = {}) {
        korvSimResetAll();
        int error = 1;
        Instance instance = api->stdEntry(&board, &error, 0);
        EXPECT_NE(instance, nullptr) << "start without a failure gave " << error;
        for (std::span<const Preparation> steps :
             {preparations, std::span<const Preparation>(kLutPreparations)}) {
            for (const Preparation& step : steps) {
                if (instance == nullptr || parameter != step.parameter) continue;
                TypedValue value;
                value.integer = step.value;
                if (step.lutFile) {
                    value.type = kTypeText;
                    value.text = lutFilePath();
                }
                EXPECT_EQ(setValue(*api, &instance, api->getParameterIdByName(&instance, step.name), value),
                          0)
                    << step.name;
            }
        }
        return instance;
    }

    // A lookup-table file whose tables differ from a fresh instance's in every entry: the inverted curve.
    void writeLutFile() {
        Instance instance = start();
        TypedValue value;
        value.integer = 1;
        ASSERT_EQ(
            setValue(*api, &instance, api->getParameterIdByName(&instance, "FG_PROCESSING_INVERT"), value),
            0);
        value.type = kTypeText;
        value.text = lutFilePath();
        ASSERT_EQ(setValue(*api, &instance, api->getParameterIdByName(&instance, "FG_LUT_SAVE_FILE"), value),
                  0);
        freeAndExpectNothingLeft(instance);
    }

    std::vector<DescribedParameter>& described(Instance& instance) {
        if (describedList.empty()) describedList = testing::describedParameters(*api, &instance);
        return describedList;
    }
    ParameterAnswers answers(Instance& instance) {
        return testing::readAnswers(*api, &instance, described(instance));
    }

    // After a failed operation every parameter answers as before, but for `allowed` ones.
    void expectAnswersKept(Instance& instance, const ParameterAnswers& before,
                           const std::function<bool(const std::string&)>& allowed) {
        for (const std::string& changed :
             testing::changedParameters(described(instance), before, answers(instance))) {
            if (!allowed(changed)) ADD_FAILURE() << changed << " answers otherwise after the failure";
        }
    }

    // Runs once per n until a run does not reach its armed failure; stops at the first run that fails
    // a check, so that the report names that n. The number of runs, or 0 when a check failed.
    int sweep(const std::string& operation, const std::function<bool(int n)>& run) {
        const int failuresBefore = failureCount();
        for (int n = 1; n <= kMaxRuns; ++n) {
            SCOPED_TRACE(applet() + ": " + operation + ", failing access " + std::to_string(n));
            const bool reached = run(n);
            if (failureCount() != failuresBefore) return 0;
            if (!reached) {
                std::printf("%s: %s: %d runs\n", applet().c_str(), operation.c_str(), n);
                return n;
            }
        }
        ADD_FAILURE() << applet() << ": " << operation << " still reaches its failure after " << kMaxRuns
                      << " runs";
        return 0;
    }

    static int failureCount() {
        const ::testing::TestResult* result =
            ::testing::UnitTest::GetInstance()->current_test_info()->result();
        int failures = 0;
        for (int i = 0; i < result->total_part_count(); ++i)
            failures += result->GetTestPartResult(i).failed();
        return failures;
    }

    void expectAnswer(Instance& instance, int result) {
        EXPECT_LE(result, 0) << "a failure must answer a negative code";
        EXPECT_EQ(api->getLastErrorNumber(&instance), result) << "the last error must repeat the answer";
    }

    // Every catalogued parameter answers a GET without harm; the probe answers 0.
    void expectUsable(Instance& instance) {
        answers(instance);
        TypedValue probe;
        EXPECT_EQ(getValue(*api, &instance, kProbeParameter, TypedValue{}, probe), 0);
    }

    void expectNothingLeft() {
        EXPECT_EQ(korvSimOpenHandleCount(), 0) << "runtime handle left open";
        EXPECT_EQ(korvSimOpenDesignCount(), 0) << "design left open";
        EXPECT_EQ(korvSimLoadedRuntimeCount(), 0) << "runtime library left loaded";
        EXPECT_EQ(korvSimRefusedDesignReleaseCount(), 0) << "design released twice";
    }

    void freeAndExpectNothingLeft(Instance& instance) {
        EXPECT_EQ(api->freeGrabber(&instance), 0);
        expectNothingLeft();
    }

    void sweepStart(int flags, Fault fault) {
        const std::string operation = std::string("Std_entry") +
                                      (flags & kSkipDefaults ? " without defaults" : " with defaults") +
                                      ", failing " + faultName(fault);
        sweep(operation, [&](int n) {
            korvSimResetAll();
            arm(fault, n);
            int error = 1;
            Instance instance = api->stdEntry(&board, &error, flags);
            const bool reached = disarm();
            if (instance == nullptr) {
                EXPECT_LT(error, 0) << "a failed start must answer a negative code";
                expectNothingLeft();
                return reached;
            }
            EXPECT_EQ(error, 0);
            expectUsable(instance);
            freeAndExpectNothingLeft(instance);
            return reached;
        });
    }

    // The preparations of the applet's trigger family, found by the parameters its description names.
    void findTriggerFamily(const std::vector<SettableParameter>& described) {
        for (const TriggerFamily& family : kTriggerFamilies) {
            for (const SettableParameter& parameter : described) {
                if (parameter.name != family.marker) continue;
                preparations = family.preparations;
                return;
            }
        }
        ADD_FAILURE() << applet() << " describes none of the trigger families' parameters";
    }

    const AppletExports* api = nullptr;
    int board = 0;
    std::span<const Preparation> preparations;
    // Read from a started instance in the case's set-up (direct access changes the list).
    std::vector<DescribedParameter> describedList;
};

// A start that the runtime refuses leaves nothing behind, the runtime library included.
TEST_P(FaultSweep, Start) {
    for (const int errorNumber : {0, kInjectedCode}) {
        SCOPED_TRACE(applet() + ": Std_entry with the runtime refusing the handle, error number " +
                     std::to_string(errorNumber));
        korvSimResetAll();
        korvSimSetInitFailure(1, errorNumber);
        int error = 1;
        Instance instance = api->stdEntry(&board, &error, 0);
        korvSimSetInitFailure(0, 0);
        EXPECT_EQ(instance, nullptr);
        EXPECT_LT(error, 0);
        expectNothingLeft();
    }
}

// Every access fails in turn, the design read-out's text reads among them: each read of a module,
// input or count fails once at its own position.
TEST_P(FaultSweep, StartFailingEveryAccess) {
    sweepStart(0, Fault::Access);
    sweepStart(kSkipDefaults, Fault::Access);
}

// The default pass adds hardly a lookup to the start (its handlers meet the failed ids as the access
// sweep meets failed accesses), so the lookups fail in starts without it.
TEST_P(FaultSweep, StartFailingEveryIdLookup) {
    sweepStart(kSkipDefaults, Fault::IdLookupZero);
    sweepStart(kSkipDefaults, Fault::IdLookupNegative);
}

TEST_P(FaultSweep, SaveConfigFailingEveryAccess) {
    sweep("Fg_saveConfig", [&](int n) {
        Instance instance = start();
        arm(Fault::Access, n);
        const int result = api->saveConfig(&instance, configPath().c_str());
        const bool reached = disarm();
        expectAnswer(instance, result);
        expectUsable(instance);
        freeAndExpectNothingLeft(instance);
        return reached;
    });
}

TEST_P(FaultSweep, LoadConfigFailingEveryAccess) {
    {
        Instance instance = start();
        ASSERT_EQ(api->saveConfig(&instance, configPath().c_str()), 0);
        freeAndExpectNothingLeft(instance);
    }
    sweep("Fg_loadConfig", [&](int n) {
        Instance instance = start();
        arm(Fault::Access, n);
        const int result = api->loadConfig(&instance, configPath().c_str());
        const bool reached = disarm();
        expectAnswer(instance, result);
        expectUsable(instance);
        if (result != 0) {
            EXPECT_EQ(api->loadConfig(&instance, configPath().c_str()), 0)
                << "the file loads after the failure";
        }
        freeAndExpectNothingLeft(instance);
        return reached;
    });
}

TEST_P(FaultSweep, SetFailingEveryAccess) {
    std::vector<SettableParameter> parameters;
    {
        Instance instance = start();
        parameters = settableParameters(*api, &instance, fileFolder());
        freeAndExpectNothingLeft(instance);
    }
    ASSERT_FALSE(parameters.empty());
    findTriggerFamily(parameters);
    writeLutFile();
    for (SettableParameter& parameter : parameters) {
        if (parameter.name != "FG_LUT_CUSTOM_FILE") continue;
        ASSERT_EQ(parameter.candidates.size(), 1u);
        parameter.candidates.front().text = lutFilePath();
    }
    for (const SettableParameter& parameter : parameters) {
        // Values from the description in turn until one is accepted that reaches the runtime; a value
        // refused before any access costs one run. One that the tree shows read-only may refuse all.
        const KeptChange* kept = keptChange(parameter.name);
        bool accepted = false;
        bool checkFailed = false;
        std::string refusals;
        for (const TypedValue& value : parameter.candidates) {
            int lastResult = 0;
            const std::string operation =
                std::string("SET ").append(parameter.name).append(" ").append(describe(value));
            const int runs = sweep(operation, [&](int n) {
                Instance instance = start(parameter.name);
                TypedValue before;
                const int beforeResult = getValue(*api, &instance, parameter.id, value, before);
                const ParameterAnswers answersBefore = answers(instance);
                arm(Fault::Access, n);
                const int result = setValue(*api, &instance, parameter.id, value);
                const bool reached = disarm();
                expectAnswer(instance, result);
                if (result != 0 && kept == nullptr) {
                    TypedValue after;
                    const int afterResult = getValue(*api, &instance, parameter.id, value, after);
                    EXPECT_EQ(afterResult, beforeResult);
                    EXPECT_EQ(after, before) << "a failed SET must leave the parameter's answer";
                }
                if (result != 0) {
                    expectAnswersKept(instance, answersBefore, [&](const std::string& changed) {
                        return changed == parameter.name || keptElsewhere(parameter.name, changed);
                    });
                }
                expectUsable(instance);
                freeAndExpectNothingLeft(instance);
                lastResult = result;
                return reached;
            });
            if (runs == 0) {
                checkFailed = true;
                break;
            }
            if (lastResult != 0) {
                refusals.append(" ")
                    .append(describe(value))
                    .append(" (")
                    .append(std::to_string(lastResult))
                    .append(")");
                if (lastResult == kReadOnlyRefusal && runs == 1) break;
                continue;
            }
            accepted = true;
            if (runs > 1) break;
        }
        if (!accepted && !checkFailed && parameter.writable) {
            ADD_FAILURE() << applet() << ": no value from the description of " << parameter.name
                          << " is accepted:" << refusals;
        }
    }
    for (const SettableParameter& parameter : parameters)
        std::remove((fileFolder() + parameter.name + ".txt").c_str());
}

// With direct register access on, the tree is built at start and the default pass changes its nodes
// at once rather than after a deferred build.
TEST_P(FaultSweep, StartWithDirectRegisterAccessFailingEveryAccess) {
    ScopedEnvironment on("KORV_ENABLE_DRA", "1");
    sweepStart(0, Fault::Access);
    sweepStart(kSkipDefaults, Fault::Access);
}

// With direct access to every design parameter on, the start looks up each design parameter of the
// runtime's tree by name.
TEST_P(FaultSweep, StartWithDirectParameterAccessFailingEveryIdLookup) {
    ScopedEnvironment on("KORV_ENABLE_DTWA", "1");
    sweepStart(kSkipDefaults, Fault::Access);
    sweepStart(kSkipDefaults, Fault::IdLookupZero);
    sweepStart(kSkipDefaults, Fault::IdLookupNegative);
}

// A GET that reads the design, and a text handed out (type 22), fail at each read: the answer is the
// failure, nothing is handed out, and every parameter answers as before.
TEST_P(FaultSweep, GetFailingEveryAccess) {
    Instance instance = start();
    const std::vector<DescribedParameter> parameters = described(instance);
    const ParameterAnswers before = answers(instance);
    auto sweepGet = [&](const DescribedParameter& parameter, int type) {
        sweep("GET " + parameter.name + " type " + std::to_string(type), [&](int n) {
            arm(Fault::Access, n);
            ParameterAnswer answer;
            char* handedOut = nullptr;
            int result = 0;
            if (type == kTypeHandOutText) {
                result = api->getParameterWithType(&instance, parameter.id, &handedOut, 0, type);
            } else {
                answer = testing::readAnswer(*api, &instance, parameter);
                result = answer.result;
            }
            const bool reached = disarm();
            expectAnswer(instance, result);
            if (result != 0) {
                EXPECT_EQ(handedOut, nullptr) << "a failed GET hands out no text";
            } else if (handedOut != nullptr) {
                EXPECT_EQ(api->freeParameterStringWithType(&instance, parameter.id, handedOut, 0, type), 0);
            }
            expectAnswersKept(instance, before, [](const std::string&) { return false; });
            return reached;
        });
    };
    for (const DescribedParameter& parameter : parameters) {
        sweepGet(parameter, parameter.type);
        if (parameter.type == kTypeText) sweepGet(parameter, kTypeHandOutText);
    }
    freeAndExpectNothingLeft(instance);
}

// A table write that fails part-way leaves the applet's tables with the new content, while the board
// keeps the old content in the failed table; the failed value itself is restored.
TEST_P(FaultSweep, FailedTableWriteKeepsTheNewTables) {
    // The whole tables the log shows written, in their order; the log is emptied.
    const auto tableWrites = [&] {
        std::vector<std::string> names;
        for (std::uint32_t i = 0; i < korvSimWriteLogSize(&board); ++i) {
            KorvSimWriteRecord record{};
            korvSimWriteLogEntry(&board, i, &record);
            if (record.valueType == typed::kTypeValueArray) names.push_back(record.name);
        }
        korvSimClearWriteLog(&board);
        return names;
    };
    TypedValue invert;
    invert.integer = 1;
    std::vector<std::string> tables;
    {
        Instance instance = start();
        korvSimClearWriteLog(&board);
        ASSERT_EQ(
            setValue(*api, &instance, api->getParameterIdByName(&instance, "FG_PROCESSING_INVERT"), invert),
            0);
        tables = tableWrites();
        freeAndExpectNothingLeft(instance);
    }
    ASSERT_FALSE(tables.empty());
    Instance instance = start();
    const int invertId = api->getParameterIdByName(&instance, "FG_PROCESSING_INVERT");
    korvSimFailAccess(&board, korvSimRegisterId(&board, tables.back().c_str()), KORVSIM_WRITE, 1,
                      kInjectedCode);
    EXPECT_EQ(setValue(*api, &instance, invertId, invert), kInjectedCode);
    korvSimClearFailures(&board);
    TypedValue answer;
    EXPECT_EQ(getValue(*api, &instance, invertId, invert, answer), 0);
    EXPECT_EQ(answer.integer, 0) << "the failed value is restored";
    for (const DescribedParameter& parameter : described(instance)) {
        if (parameter.type != typed::kTypeValueArray) continue;
        const ParameterAnswer table = testing::readAnswer(*api, &instance, parameter);
        ASSERT_EQ(table.result, 0);
        std::uint32_t first = 0;
        std::memcpy(&first, table.value.data(), sizeof first);
        EXPECT_NE(first, 0u) << parameter.name << " answers the inverted curve";
    }
    for (const std::string& name : tables) {
        std::uint64_t first = 0;
        ASSERT_EQ(korvSimReadElement(&board, name.c_str(), 0, &first), 0);
        if (name == tables.back()) {
            EXPECT_EQ(first, 0u) << name << " keeps the old curve on the board";
        } else {
            EXPECT_NE(first, 0u) << name << " holds the inverted curve on the board";
        }
    }
    freeAndExpectNothingLeft(instance);
}

KORV_INSTANTIATE_FOR_APPLETS(FaultSweep);

}  // namespace
}  // namespace korv::faultsweep
