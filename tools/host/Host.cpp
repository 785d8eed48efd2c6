// korv-host: an example host for the applet libraries. It loads an applet by path, opens an instance
// on a simulated board with Std_entry and runs one subcommand; every error code ends it with a message
// and a non-zero exit status.

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/ErrorCodes.h"
#include "base/ParameterNode.h"
#include "tools/host/AppletLibrary.h"
#include "tools/host/CodeTexts.h"
#include "tools/host/DescriptionTree.h"
#include "tools/host/ParameterShape.h"
#include "tools/host/ValueTypes.h"

namespace korv::host {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kDma = 0;
constexpr std::size_t kReadCellBytes = 64 * 1024;

int fail(const std::string& what, long long code) {
    std::fprintf(stderr, "korv-host: %s failed: %lld (%s)\n", what.c_str(), code, describe(code));
    return kExitFailed;
}

int failFile(const std::string& what, const char* file, long long code, bool saving) {
    std::fprintf(stderr, "korv-host: %s failed: %lld (%s)\n", what.c_str(), code,
                 describeFileCode(code, file, saving).c_str());
    return kExitFailed;
}

int usage() {
    std::fprintf(stderr,
                 "usage: korv-host <command> <applet library> [arguments]\n"
                 "  list    <applet>                          list the parameters\n"
                 "  get     <applet> <name> [type]            read a parameter (type: int32 uint32 int64\n"
                 "                                            uint64 double string; default: the type its\n"
                 "                                            description gives it)\n"
                 "  set     <applet> <name> <value> [type]    write a parameter\n"
                 "  save    <applet> <file.tcf>               save the configuration\n"
                 "  load    <applet> <file.tcf> [name...]     load a configuration, print the load's\n"
                 "                                            answer and the named parameters' values\n"
                 "  xml     <applet> [port]                   print the GenApi XML of a port\n"
                 "  info    <applet> [query [index [flag]]]   query Info (no query: the identity)\n"
                 "  free    <applet>                          open and free an instance\n"
                 "  demo    <applet> [<applet>...]            run a short example session on each\n"
                 "A port, query, index, flag or integer value is decimal, or 0x and hexadecimal digits,\n"
                 "after a minus sign when negative; a double value is any form C's strtod reads whole.\n");
    return kExitUsage;
}

int unknownCommand(const std::string& command) {
    std::fprintf(stderr, "korv-host: unknown command '%s'\n", command.c_str());
    return usage();
}

// Reads a numeric argument of a command whole, in the form a value of that type takes (see
// ValueTypes.h); false after naming the argument when it is not one.
template <class T>
bool readArgument(const char* what, const char* text, const ValueType& type, T& number) {
    static_assert(sizeof(T) <= kNumberCellBytes);
    unsigned char cell[kNumberCellBytes] = {};
    if (!type.parse(text, cell)) {
        std::fprintf(stderr, "korv-host: %s '%s' is not a number of type %s\n", what, text, type.name);
        return false;
    }
    std::memcpy(&number, cell, sizeof number);
    return true;
}

// One open instance on a simulated board; freed when the session ends.
class Session {
public:
    explicit Session(const AppletLibrary& library) : f(library.fn()) {
        instance = f.Std_entry(&board, &openError, 0);
    }
    ~Session() { close(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ok() const { return instance != nullptr; }
    int openResult() const { return openError; }
    Cell cell() { return &instance; }
    int close() { return instance != nullptr ? f.Fg_FreeGrabber(&instance) : 0; }

    const AppletFunctions& f;

private:
    int board = 0;  // its address names the simulated board
    int openError = 0;
    void* instance = nullptr;
};

// The id of a design parameter published for direct access ("DTWA_..."), from its node in the
// description tree, where the applet's name lookup has none. The node carries the design's own name,
// which an applet whose settings keys are upper-cased lists upper-cased: a node whose name differs
// only in case is taken when none matches exactly. Nothing for any other name.
std::optional<int> designParameterId(Session& s, const char* name) {
    constexpr char kPrefix[] = "DTWA_";
    if (name == nullptr || std::strncmp(name, kPrefix, sizeof kPrefix - 1) != 0) {
        return std::nullopt;
    }
    const ParameterNode* node = describedNodeNamed(s.f, s.cell(), name);
    if (node == nullptr) {
        node = describedNodeNamedInAnyCase(s.f, s.cell(), name);
    }
    return node != nullptr ? std::optional<int>(node->id) : std::nullopt;
}

int listParameters(Session& s) {
    const int count = s.f.Fg_getNrOfParameter(s.cell());
    if (count < 0) {
        return fail("Fg_getNrOfParameter", count);
    }
    std::printf("%d parameters\n", count);
    for (int i = 0; i < count; ++i) {
        const char* name = s.f.Fg_getParameterName(s.cell(), i);
        int id = s.f.Fg_getParameterId(s.cell(), i);
        if (id < 0) {
            id = designParameterId(s, name).value_or(id);
        }
        std::printf("  %4d  %-40s id %d\n", i, name != nullptr ? name : "(none)", id);
    }
    return kExitOk;
}

int idOf(Session& s, const char* name, int& id) {
    id = s.f.Fg_getParameterIdByName(s.cell(), name);
    if (id < 0) {
        id = designParameterId(s, name).value_or(id);
    }
    if (id >= 0) {
        return kExitOk;
    }
    std::fprintf(stderr, "korv-host: Fg_getParameterIdByName(%s) failed: %d (%s)\n", name, id,
                 describeNameCode(id, name).c_str());
    return kExitFailed;
}

int unknownType(const char* given) {
    std::fprintf(stderr, "korv-host: unknown type '%s' (int32 uint32 int64 uint64 double string)\n", given);
    return kExitUsage;
}

// A parameter the host can read and write: its id and the type it goes as.
struct Target {
    int id = 0;
    const ValueType* type = nullptr;
};

// The parameter's id and type: the given type (a name, or null for none) when the parameter's node
// takes it, else the node's own. A type the node does not take, or an array, is refused naming both.
int targetOf(Session& s, const char* name, const char* given, Target& target) {
    const ValueType* givenType = given != nullptr ? valueTypeNamed(given) : nullptr;
    if (given != nullptr && givenType == nullptr) {
        return unknownType(given);
    }
    if (const int status = idOf(s, name, target.id); status != kExitOk) {
        return status;
    }
    const ParameterShape shape = shapeOf(s.f, s.cell(), target.id);
    if (shape.natural == nullptr) {
        std::fprintf(stderr, "korv-host: %s is %s", name, shape.what);
        if (shape.elementCount > 0) {
            std::fprintf(stderr, " of %d element%s", shape.elementCount, shape.elementCount == 1 ? "" : "s");
        }
        std::fprintf(stderr, "; the host reads and writes single numbers and texts only\n");
        return kExitUsage;
    }
    if (givenType != nullptr && !takes(shape, *givenType)) {
        std::fprintf(stderr, "korv-host: %s is %s (%s%s%s); it does not take type %s\n", name, shape.what,
                     shape.natural->name, shape.alternative != nullptr ? " or " : "",
                     shape.alternative != nullptr ? shape.alternative->name : "", givenType->name);
        return kExitUsage;
    }
    target.type = givenType != nullptr ? givenType : shape.natural;
    return kExitOk;
}

int getText(Session& s, const char* name, int id) {
    char* text = nullptr;
    const int result = s.f.Fg_getParameterWithType(s.cell(), id, &text, kDma, kTypeHandOutText);
    if (result != 0) {
        return fail(std::string("reading ") + name, result);
    }
    std::printf("%s = '%s'\n", name, text != nullptr ? text : "");
    const int freed = s.f.Fg_freeParameterStringWithType(s.cell(), id, text, kDma, kTypeHandOutText);
    return freed != 0 ? fail("Fg_freeParameterStringWithType", freed) : kExitOk;
}

int getParameter(Session& s, const char* name, const char* givenType) {
    Target target;
    if (const int status = targetOf(s, name, givenType, target); status != kExitOk) {
        return status;
    }
    if (target.type == &kText) {
        return getText(s, name, target.id);
    }
    // A text behind a node that said otherwise would be copied whole into the cell, without the cell's
    // size: the cell has room for any text the applet holds.
    std::vector<unsigned char> cell(kReadCellBytes, 0);
    const int result = s.f.Fg_getParameterWithType(s.cell(), target.id, cell.data(), kDma, target.type->code);
    if (result != 0) {
        return fail(std::string("reading ") + name, result);
    }
    std::printf("%s = %s\n", name, target.type->format(cell.data()).c_str());
    return kExitOk;
}

int setParameter(Session& s, const char* name, const char* text, const char* givenType) {
    Target target;
    if (const int status = targetOf(s, name, givenType, target); status != kExitOk) {
        return status;
    }
    unsigned char cell[kNumberCellBytes] = {};
    const void* value = cell;
    if (target.type == &kText) {
        value = text;
    } else if (!target.type->parse(text, cell)) {
        std::fprintf(stderr, "korv-host: value '%s' is not a number of type %s\n", text, target.type->name);
        return kExitUsage;
    }
    const int code = target.type == &kText ? kTypeWrittenText : target.type->code;
    const int result = s.f.Fg_setParameterWithType(s.cell(), target.id, value, kDma, code);
    if (result != 0) {
        return fail(std::string("writing ") + name, result);
    }
    // The number as it was passed, in decimal: "0x400" was 1024.
    // A text as `get` prints it, in single quotes.
    if (target.type == &kText) {
        std::printf("%s := '%s'\n", name, text);
    } else {
        std::printf("%s := %s\n", name, target.type->format(cell).c_str());
    }
    return kExitOk;
}

// Loads the file, prints the load's answer, then each named parameter's value as the instance holds
// it after the load: a load answers 0 for a file whose values a setter refused, so only the values
// show what it took.
int loadAndShow(Session& s, const char* file, int count, char** names) {
    const int result = s.f.Fg_loadConfig(s.cell(), file);
    if (result != 0) {
        std::printf("Fg_loadConfig %s: %d (%s)\n", file, result,
                    describeFileCode(result, file, false).c_str());
    } else {
        std::printf("Fg_loadConfig %s: 0\n", file);
    }
    int status = result != 0 ? kExitFailed : kExitOk;
    for (int i = 0; i < count; ++i) {
        if (const int shown = getParameter(s, names[i], nullptr); shown != kExitOk && status == kExitOk) {
            status = shown;
        }
    }
    return status;
}

int printXml(Session& s, int port) {
    std::uint64_t size = 0;
    int result = s.f.Fg_getParameterInfoXML(s.cell(), port, nullptr, &size);
    if (result != 0) {
        return fail("Fg_getParameterInfoXML of port " + std::to_string(port), result);
    }
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '\0');
    result = s.f.Fg_getParameterInfoXML(s.cell(), port, buffer.data(), &size);
    if (result != 0) {
        return fail("Fg_getParameterInfoXML", result);
    }
    std::fputs(buffer.data(), stdout);
    return kExitOk;
}

int printIdentity(const AppletFunctions& f) {
    const struct {
        int query;
        const char* label;
    } texts[] = {
        {.query = 0x1050, .label = "applet name"}, {.query = 0x1060, .label = "version"},
        {.query = 0x1070, .label = "build stamp"}, {.query = 0x1010, .label = "category"},
        {.query = 0x1000, .label = "description"},
    };
    for (const auto& t : texts) {
        const char* text = nullptr;
        const int result = f.Info(t.query, 0, 0, nullptr, &text);
        if (result != 0) {
            return fail(std::string("Info ") + t.label, result);
        }
        std::printf("%-12s %s\n", t.label, text != nullptr ? text : "");
    }
    std::uint64_t size = 0;
    const void* data = nullptr;
    if (const int result = f.Info(0x412, 0, 0, &size, &data); result != 0) {
        return fail("Info design image", result);
    }
    std::printf("%-12s %" PRIu64 " bytes\n", "design image", size);
    void* board = nullptr;
    void* design = nullptr;
    f.Info(0x1030, 0, 0, &board, nullptr);
    f.Info(0x1040, 0, 0, &design, nullptr);
    std::printf("%-12s board %p, design %p\n", "last start", board, design);
    return kExitOk;
}

// What an Info query hands out besides its result, as the applets' query table answers it.
enum class InfoForm {
    Number,  // the result, and the value cell where the query writes one
    Text,    // the data cell points to a text
    Bytes,   // the value cell holds the size of the bytes the data cell points to
    Handle,  // the value cell holds a handle
};

struct InfoQueryForm {
    int query;
    InfoForm form;
};

constexpr InfoQueryForm kInfoQueryForms[] = {
    {.query = 0x411, .form = InfoForm::Bytes},   {.query = 0x412, .form = InfoForm::Bytes},
    {.query = 0x413, .form = InfoForm::Text},    {.query = 0x414, .form = InfoForm::Text},
    {.query = 0x1000, .form = InfoForm::Text},   {.query = 0x1010, .form = InfoForm::Text},
    {.query = 0x1020, .form = InfoForm::Text},   {.query = 0x1030, .form = InfoForm::Handle},
    {.query = 0x1040, .form = InfoForm::Handle}, {.query = 0x1050, .form = InfoForm::Text},
    {.query = 0x1060, .form = InfoForm::Text},   {.query = 0x1070, .form = InfoForm::Text},
};

InfoForm infoFormOf(int query) {
    for (const InfoQueryForm& entry : kInfoQueryForms) {
        if (entry.query == query) {
            return entry.form;
        }
    }
    return InfoForm::Number;
}

void printInfoAnswer(InfoForm form, int result, std::uint64_t value, const void* data) {
    switch (form) {
        case InfoForm::Text:
            std::printf("result %d, text '%s'\n", result,
                        data != nullptr ? static_cast<const char*>(data) : "");
            return;
        case InfoForm::Bytes:
            std::printf("result %d, %" PRIu64 " bytes\n", result, value);
            return;
        case InfoForm::Handle: {
            void* handle = nullptr;
            std::memcpy(&handle, &value, sizeof handle);
            std::printf("result %d, handle %p\n", result, handle);
            return;
        }
        case InfoForm::Number:
            std::printf("result %d, value %" PRIu64 "\n", result, value);
            return;
    }
}

struct InfoArguments {
    int query = 0;
    int index = 0;
    unsigned int flag = 0;
};

bool readInfoArguments(int argc, char** argv, InfoArguments& read) {
    return readArgument("query", argv[0], kInt32, read.query) &&
           (argc < 2 || readArgument("index", argv[1], kInt32, read.index)) &&
           (argc < 3 || readArgument("flag", argv[2], kUint32, read.flag));
}

int queryInfo(const AppletFunctions& f, const InfoArguments& arguments) {
    // A handle fills the 64-bit value cell whole.
    static_assert(sizeof(void*) <= sizeof(std::uint64_t));
    std::uint64_t value = 0;
    const void* data = nullptr;
    const int result = f.Info(arguments.query, arguments.index, arguments.flag, &value, &data);
    if (result < 0) {
        return fail("Info", result);
    }
    printInfoAnswer(infoFormOf(arguments.query), result, value, data);
    return kExitOk;
}

// A value the demo writes and reads back.
struct DemoValue {
    const char* name;
    const char* value;
};

constexpr DemoValue kDemoGeometry[] = {
    {.name = "FG_WIDTH", .value = "640"},
    {.name = "FG_HEIGHT", .value = "480"},
    {.name = "FG_XOFFSET", .value = "64"},
};

// The trigger steps by the trigger system the applet has: frames of an area-scan camera, lines of a
// line-scan camera.
struct DemoTrigger {
    const char* title;
    DemoValue values[2];
};

constexpr DemoTrigger kDemoTriggers[] = {
    {.title = "area trigger mode 1 (ATM_GENERATOR) at 25 frames per second",
     .values = {{.name = "FG_AREATRIGGERMODE", .value = "1"},
                {.name = "FG_TRIGGER_FRAMESPERSECOND", .value = "25"}}},
    {.title = "line trigger mode 1 (GRABBER_CONTROLLED), a line every 100 us",
     .values = {{.name = "FG_LINETRIGGERMODE", .value = "1"}, {.name = "FG_LINEPERIODE", .value = "100"}}},
};

// The first trigger whose parameters the applet has; null when it has none of them.
const DemoTrigger* demoTriggerOf(Session& s) {
    for (const DemoTrigger& trigger : kDemoTriggers) {
        if (s.f.Fg_getParameterIdByName(s.cell(), trigger.values[0].name) > 0) {
            return &trigger;
        }
    }
    return nullptr;
}

constexpr int kDemoListed = 8;
constexpr const char* kDemoFile = "korv-host-demo.tcf";

int listFirstParameters(Session& s, int shown) {
    const int count = s.f.Fg_getNrOfParameter(s.cell());
    if (count < 0) {
        return fail("Fg_getNrOfParameter", count);
    }
    std::printf("%d parameters, the first %d:\n", count, count < shown ? count : shown);
    for (int i = 0; i < count && i < shown; ++i) {
        const char* name = s.f.Fg_getParameterName(s.cell(), i);
        std::printf("  %-32s id %d\n", name != nullptr ? name : "(none)", s.f.Fg_getParameterId(s.cell(), i));
    }
    return kExitOk;
}

// Writes every value, then reads every one back; each failure is reported and the rest still run.
template <std::size_t N>
int writeAndReadBack(Session& s, const DemoValue (&values)[N]) {
    int status = kExitOk;
    for (const DemoValue& v : values) {
        if (setParameter(s, v.name, v.value, nullptr) != kExitOk) {
            status = kExitFailed;
        }
    }
    std::printf("read back:\n");
    for (const DemoValue& v : values) {
        std::printf("  ");
        if (getParameter(s, v.name, nullptr) != kExitOk) {
            status = kExitFailed;
        }
    }
    return status;
}

int startInstance(Session& s, const char* label) {
    if (!s.ok()) {
        return fail(std::string("Std_entry (") + label + ")", s.openResult());
    }
    std::printf("%s instance started on its own simulated board\n", label);
    return kExitOk;
}

int saveConfig(Session& s, const char* file) {
    const int result = s.f.Fg_saveConfig(s.cell(), file);
    if (result != 0) {
        return failFile(std::string("Fg_saveConfig(") + file + ")", file, result, true);
    }
    std::printf("configuration saved to %s\n", file);
    return kExitOk;
}

int loadConfig(Session& s, const char* file) {
    const int result = s.f.Fg_loadConfig(s.cell(), file);
    if (result != 0) {
        return failFile(std::string("Fg_loadConfig(") + file + ")", file, result, false);
    }
    std::printf("configuration loaded from %s\n", file);
    return kExitOk;
}

int printXmlSize(Session& s) {
    std::uint64_t size = 0;
    const int result = s.f.Fg_getParameterInfoXML(s.cell(), 0, nullptr, &size);
    if (result != 0) {
        return fail("Fg_getParameterInfoXML (size)", result);
    }
    // The size asked for counts the terminating NUL, which the document does not hold.
    std::printf("the GenApi XML of port 0 has %" PRIu64 " bytes\n", size > 0 ? size - 1 : size);
    return kExitOk;
}

int freeInstance(Session& s, const char* label) {
    const int result = s.close();
    if (result != 0) {
        return fail(std::string("Fg_FreeGrabber (") + label + ")", result);
    }
    std::printf("%s instance freed\n", label);
    return kExitOk;
}

// A short session a person can follow: it goes on after a failed step and reports the failure in its
// exit status; only a failed start ends it early.
int demo(const AppletLibrary& library) {
    int status = kExitOk;
    const auto step = [&status](int stepStatus) {
        if (stepStatus != kExitOk) {
            status = kExitFailed;
        }
    };
    std::printf("== start the applet on a simulated board\n");
    Session first(library);
    if (startInstance(first, "first") != kExitOk) {
        return kExitFailed;
    }
    step(listFirstParameters(first, kDemoListed));

    std::printf("\n== geometry: write, then read back\n");
    step(writeAndReadBack(first, kDemoGeometry));
    const DemoTrigger* trigger = demoTriggerOf(first);
    if (trigger != nullptr) {
        std::printf("\n== trigger: %s\n", trigger->title);
        step(writeAndReadBack(first, trigger->values));
    }

    std::printf("\n== save the configuration, load it into a second instance\n");
    step(saveConfig(first, kDemoFile));
    Session second(library);
    if (startInstance(second, "second") != kExitOk) {
        return kExitFailed;
    }
    std::printf("before loading, in the second instance: ");
    step(getParameter(second, "FG_WIDTH", nullptr));
    step(loadConfig(second, kDemoFile));
    std::printf("after loading, in the second instance:\n  ");
    step(getParameter(second, "FG_WIDTH", nullptr));
    if (trigger != nullptr) {
        std::printf("  ");
        step(getParameter(second, trigger->values[1].name, nullptr));
    }
    std::remove(kDemoFile);

    std::printf("\n== parameter description and Info\n");
    step(printXmlSize(first));
    step(printIdentity(library.fn()));

    std::printf("\n== free both instances\n");
    step(freeInstance(second, "second"));
    step(freeInstance(first, "first"));
    std::printf("\ndemo %s\n", status == kExitOk ? "completed" : "FAILED (see the messages above)");
    return status;
}

// The demo on each named applet in turn; fails when one of them fails.
int demoEach(int count, char** paths) {
    int status = kExitOk;
    for (int i = 0; i < count; ++i) {
        std::printf("%s== applet %s\n", i > 0 ? "\n" : "", paths[i]);
        const AppletLibrary library(paths[i]);
        if (!library.ok()) {
            std::fprintf(stderr, "korv-host: %s\n", library.error().c_str());
            status = kExitFailed;
        } else if (demo(library) != kExitOk) {
            status = kExitFailed;
        }
    }
    return status;
}

constexpr int kAnyCount = -1;

// A command and the most arguments it takes after the applet's path.
struct CommandShape {
    const char* name;
    int maxArguments;
};

constexpr CommandShape kCommands[] = {
    {.name = "list", .maxArguments = 0},         {.name = "get", .maxArguments = 2},
    {.name = "set", .maxArguments = 3},          {.name = "save", .maxArguments = 1},
    {.name = "load", .maxArguments = kAnyCount}, {.name = "xml", .maxArguments = 1},
    {.name = "info", .maxArguments = 3},         {.name = "free", .maxArguments = 0},
    {.name = "demo", .maxArguments = kAnyCount},
};

const CommandShape* commandNamed(const std::string& command) {
    for (const CommandShape& known : kCommands) {
        if (command == known.name) {
            return &known;
        }
    }
    return nullptr;
}

// Arguments after a command's last are refused, naming them, rather than passed over in silence.
int extraArguments(const CommandShape& command, int count, char** extra) {
    std::fprintf(stderr, "korv-host: %s takes at most %d argument%s after the applet; extra:", command.name,
                 command.maxArguments, command.maxArguments == 1 ? "" : "s");
    for (int i = 0; i < count; ++i) {
        std::fprintf(stderr, " '%s'", extra[i]);
    }
    std::fprintf(stderr, "\n");
    return kExitUsage;
}

int run(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    const std::string command = argv[1];
    const CommandShape* shape = commandNamed(command);
    if (shape == nullptr) {
        return unknownCommand(command);
    }
    if (argc < 3) {
        return usage();
    }
    if (command == "demo") {
        return demoEach(argc - 2, argv + 2);
    }
    const int rest = argc - 3;
    char** args = argv + 3;
    if (shape->maxArguments != kAnyCount && rest > shape->maxArguments) {
        return extraArguments(*shape, rest - shape->maxArguments, args + shape->maxArguments);
    }
    // Numbers are read before the applet is loaded, so a mistyped one costs no start.
    int port = 0;
    if (command == "xml" && rest >= 1 && !readArgument("port", args[0], kInt32, port)) {
        return kExitUsage;
    }
    InfoArguments info;
    if (command == "info" && rest >= 1 && !readInfoArguments(rest, args, info)) {
        return kExitUsage;
    }
    AppletLibrary library(argv[2]);
    if (!library.ok()) {
        std::fprintf(stderr, "korv-host: %s\n", library.error().c_str());
        return kExitFailed;
    }
    if (command == "info") {
        return rest == 0 ? printIdentity(library.fn()) : queryInfo(library.fn(), info);
    }
    Session s(library);
    if (!s.ok()) {
        return fail("Std_entry", s.openResult());
    }
    if (command == "list") {
        return listParameters(s);
    }
    if (command == "get" && rest >= 1) {
        return getParameter(s, args[0], rest >= 2 ? args[1] : nullptr);
    }
    if (command == "set" && rest >= 2) {
        return setParameter(s, args[0], args[1], rest >= 3 ? args[2] : nullptr);
    }
    if (command == "save" && rest >= 1) {
        const int result = s.f.Fg_saveConfig(s.cell(), args[0]);
        if (result != 0) {
            return failFile("Fg_saveConfig", args[0], result, true);
        }
        std::printf("saved %s\n", args[0]);
        return kExitOk;
    }
    if (command == "load" && rest >= 1) {
        return loadAndShow(s, args[0], rest - 1, args + 1);
    }
    if (command == "xml") {
        return printXml(s, port);
    }
    if (command == "free") {
        const int result = s.close();
        if (result != 0) {
            return fail("Fg_FreeGrabber", result);
        }
        std::printf("instance freed\n");
        return kExitOk;
    }
    return usage();
}

}  // namespace
}  // namespace korv::host

int main(int argc, char** argv) {
    return korv::host::run(argc, argv);
}
