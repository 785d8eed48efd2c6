// korv-host: an example host for the applet libraries. It loads an applet by path, opens an instance
// on a simulated board with Std_entry and runs one subcommand; every error code ends it with a message
// and a non-zero exit status.

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/host/AppletLibrary.h"

namespace korv::host {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kDma = 0;

struct TypeName {
    const char* name;
    int code;
};

constexpr TypeName kTypes[] = {
    {.name = "int32", .code = 1},  {.name = "uint32", .code = 2}, {.name = "int64", .code = 3},
    {.name = "uint64", .code = 4}, {.name = "double", .code = 5}, {.name = "string", .code = 22},
};

struct CodeText {
    int code;
    const char* text;
};

constexpr CodeText kCodeTexts[] = {
    {.code = -12, .text = "read-only, or not available from the runtime library"},
    {.code = -100, .text = "design not opened"},
    {.code = -500, .text = "buffer too small"},
    {.code = -2001, .text = "invalid handle"},
    {.code = -2031, .text = "runtime library or a required function not available"},
    {.code = -2070, .text = "no such parameter, name or index"},
    {.code = -2075, .text = "value outside its set"},
    {.code = -2076, .text = "file missing or not readable"},
    {.code = -2099, .text = "internal error in the applet"},
    {.code = -2130, .text = "unsupported"},
    {.code = -5000, .text = "configuration file rejected"},
    {.code = -5001, .text = "file not writable"},
    {.code = -6000, .text = "value out of range"},
    {.code = -7080, .text = "value not a multiple of the step"},
};

const char* describe(long long code) {
    for (const CodeText& entry : kCodeTexts) {
        if (entry.code == code) {
            return entry.text;
        }
    }
    return "error";
}

int fail(const std::string& what, long long code) {
    std::fprintf(stderr, "korv-host: %s failed: %lld (%s)\n", what.c_str(), code, describe(code));
    return kExitFailed;
}

int usage() {
    std::fprintf(stderr,
                 "usage: korv-host <command> <applet library> [arguments]\n"
                 "  list    <applet>                          list the parameters\n"
                 "  get     <applet> <name> [type]            read a parameter (type: int32 uint32 int64\n"
                 "                                            uint64 double string; default int32)\n"
                 "  set     <applet> <name> <value> [type]    write a parameter\n"
                 "  save    <applet> <file.tcf>               save the configuration\n"
                 "  load    <applet> <file.tcf>               load a configuration\n"
                 "  xml     <applet> [port]                   print the GenApi XML of a port\n"
                 "  info    <applet> [query [index [flag]]]   query Info (no query: the identity)\n"
                 "  free    <applet>                          open and free an instance\n"
                 "  demo    <applet>                          run a short example session\n");
    return kExitUsage;
}

int typeCode(const char* name) {
    for (const TypeName& type : kTypes) {
        if (std::strcmp(type.name, name) == 0) {
            return type.code;
        }
    }
    return 0;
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

int listParameters(Session& s) {
    const int count = s.f.Fg_getNrOfParameter(s.cell());
    if (count < 0) {
        return fail("Fg_getNrOfParameter", count);
    }
    std::printf("%d parameters\n", count);
    for (int i = 0; i < count; ++i) {
        const char* name = s.f.Fg_getParameterName(s.cell(), i);
        const int id = s.f.Fg_getParameterId(s.cell(), i);
        std::printf("  %4d  %-40s id %d\n", i, name != nullptr ? name : "(none)", id);
    }
    return kExitOk;
}

int idOf(Session& s, const char* name, int& id) {
    id = s.f.Fg_getParameterIdByName(s.cell(), name);
    return id < 0 ? fail(std::string("Fg_getParameterIdByName(") + name + ")", id) : kExitOk;
}

int getParameter(Session& s, const char* name, int type) {
    int id = 0;
    if (const int status = idOf(s, name, id); status != kExitOk) {
        return status;
    }
    if (type == 22) {
        char* text = nullptr;
        const int result = s.f.Fg_getParameterWithType(s.cell(), id, &text, kDma, type);
        if (result != 0) {
            return fail(std::string("reading ") + name, result);
        }
        std::printf("%s = '%s'\n", name, text != nullptr ? text : "");
        const int freed = s.f.Fg_freeParameterStringWithType(s.cell(), id, text, kDma, type);
        return freed != 0 ? fail("Fg_freeParameterStringWithType", freed) : kExitOk;
    }
    unsigned char value[8] = {};
    const int result = s.f.Fg_getParameterWithType(s.cell(), id, value, kDma, type);
    if (result != 0) {
        return fail(std::string("reading ") + name, result);
    }
    switch (type) {
        case 1: {
            std::int32_t v;
            std::memcpy(&v, value, sizeof v);
            std::printf("%s = %" PRId32 "\n", name, v);
            break;
        }
        case 2: {
            std::uint32_t v;
            std::memcpy(&v, value, sizeof v);
            std::printf("%s = %" PRIu32 "\n", name, v);
            break;
        }
        case 3: {
            std::int64_t v;
            std::memcpy(&v, value, sizeof v);
            std::printf("%s = %" PRId64 "\n", name, v);
            break;
        }
        case 4: {
            std::uint64_t v;
            std::memcpy(&v, value, sizeof v);
            std::printf("%s = %" PRIu64 "\n", name, v);
            break;
        }
        default: {
            double v;
            std::memcpy(&v, value, sizeof v);
            std::printf("%s = %.17g\n", name, v);
            break;
        }
    }
    return kExitOk;
}

int setParameter(Session& s, const char* name, const char* text, int type) {
    int id = 0;
    if (const int status = idOf(s, name, id); status != kExitOk) {
        return status;
    }
    unsigned char value[8] = {};
    char* end = nullptr;
    const void* pointer = value;
    switch (type) {
        case 1: {
            const auto v = static_cast<std::int32_t>(std::strtol(text, &end, 0));
            std::memcpy(value, &v, sizeof v);
            break;
        }
        case 2: {
            const auto v = static_cast<std::uint32_t>(std::strtoul(text, &end, 0));
            std::memcpy(value, &v, sizeof v);
            break;
        }
        case 3: {
            const auto v = static_cast<std::int64_t>(std::strtoll(text, &end, 0));
            std::memcpy(value, &v, sizeof v);
            break;
        }
        case 4: {
            const auto v = static_cast<std::uint64_t>(std::strtoull(text, &end, 0));
            std::memcpy(value, &v, sizeof v);
            break;
        }
        case 5: {
            const double v = std::strtod(text, &end);
            std::memcpy(value, &v, sizeof v);
            break;
        }
        default:
            pointer = text;
            end = const_cast<char*>(text + std::strlen(text));
            break;
    }
    if (end == text || *end != '\0') {
        std::fprintf(stderr, "korv-host: '%s' is not a number\n", text);
        return kExitUsage;
    }
    const int result = s.f.Fg_setParameterWithType(s.cell(), id, pointer, kDma, type);
    if (result != 0) {
        return fail(std::string("writing ") + name, result);
    }
    std::printf("%s := %s\n", name, text);
    return kExitOk;
}

int printXml(Session& s, int port) {
    std::uint64_t size = 0;
    int result = s.f.Fg_getParameterInfoXML(s.cell(), port, nullptr, &size);
    if (result != 0) {
        return fail("Fg_getParameterInfoXML (size)", result);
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

int queryInfo(const AppletFunctions& f, int argc, char** argv) {
    const int query = static_cast<int>(std::strtol(argv[0], nullptr, 0));
    const int index = argc > 1 ? static_cast<int>(std::strtol(argv[1], nullptr, 0)) : 0;
    const auto flag = argc > 2 ? static_cast<unsigned int>(std::strtoul(argv[2], nullptr, 0)) : 0U;
    std::uint64_t value = 0;
    const void* data = nullptr;
    const int result = f.Info(query, index, flag, &value, &data);
    if (result < 0) {
        return fail("Info", result);
    }
    std::printf("result %d, value %" PRIu64 ", data %p\n", result, value, data);
    return kExitOk;
}

// A short session that goes on after a failed step and reports the failure in its exit status.
int demo(const AppletLibrary& library) {
    const AppletFunctions& f = library.fn();
    int status = kExitOk;
    const auto step = [&status](int stepStatus) {
        if (stepStatus != kExitOk) {
            status = kExitFailed;
        }
    };
    const auto report = [&](const char* what, long long result) {
        std::printf("%s: %lld%s%s\n", what, result, result < 0 ? " - " : "",
                    result < 0 ? describe(result) : "");
        step(result < 0 ? kExitFailed : kExitOk);
    };
    std::printf("== the applet\n");
    step(printIdentity(f));
    std::printf("\n== open an instance on a simulated board\n");
    Session s(library);
    if (!s.ok()) {
        return fail("Std_entry", s.openResult());
    }
    std::printf("Std_entry: ok, last error %d\n", f.Fg_getLastErrorNumber(s.cell()));
    const int count = f.Fg_getNrOfParameter(s.cell());
    std::printf("%d parameters, the first ones:\n", count);
    for (int i = 0; i < count && i < 5; ++i) {
        std::printf("  %-32s id %d\n", f.Fg_getParameterName(s.cell(), i), f.Fg_getParameterId(s.cell(), i));
    }
    std::printf("\n== read and write FG_WIDTH\n");
    step(getParameter(s, "FG_WIDTH", 1));
    step(setParameter(s, "FG_WIDTH", "512", 1));
    step(getParameter(s, "FG_WIDTH", 1));
    const int refused = f.Fg_setParameterWithType(s.cell(), 999999, "", kDma, 1);
    std::printf("writing the unknown id 999999: %d (%s), last error %d\n", refused, describe(refused),
                f.Fg_getLastErrorNumber(s.cell()));
    std::printf("\n== acquisition, forwarded to the runtime library\n");
    report("Fg_AcquireEx", f.Fg_AcquireEx(s.cell(), 0, 10, 0, 0));
    report("Fg_getLastPicNumberEx", f.Fg_getLastPicNumberEx(s.cell(), 0, 0));
    report("Fg_stopAcquireEx", f.Fg_stopAcquireEx(s.cell(), 0, 0, 0));
    std::printf("\n== save and load a configuration\n");
    const char* file = "korv-host-demo.tcf";
    report("Fg_saveConfig(korv-host-demo.tcf)", f.Fg_saveConfig(s.cell(), file));
    report("Fg_loadConfig(korv-host-demo.tcf)", f.Fg_loadConfig(s.cell(), file));
    std::remove(file);
    std::printf("\n== GenApi XML of port 0\n");
    std::uint64_t size = 0;
    report("Fg_getParameterInfoXML (size)", f.Fg_getParameterInfoXML(s.cell(), 0, nullptr, &size));
    std::printf("%" PRIu64 " bytes\n", size);
    std::printf("\n== free the instance\n");
    report("Fg_FreeGrabber", s.close());
    return status;
}

int run(int argc, char** argv) {
    if (argc < 3) {
        return usage();
    }
    const std::string command = argv[1];
    AppletLibrary library(argv[2]);
    if (!library.ok()) {
        std::fprintf(stderr, "korv-host: %s\n", library.error().c_str());
        return kExitFailed;
    }
    const int rest = argc - 3;
    char** args = argv + 3;
    if (command == "demo") {
        return demo(library);
    }
    if (command == "info") {
        return rest == 0 ? printIdentity(library.fn()) : queryInfo(library.fn(), rest, args);
    }
    const bool known = command == "list" || command == "get" || command == "set" || command == "save" ||
                       command == "load" || command == "xml" || command == "free";
    if (!known) {
        return usage();
    }
    Session s(library);
    if (!s.ok()) {
        return fail("Std_entry", s.openResult());
    }
    if (command == "list") {
        return listParameters(s);
    }
    if (command == "get" && rest >= 1) {
        const int type = rest >= 2 ? typeCode(args[1]) : 1;
        return type != 0 ? getParameter(s, args[0], type) : usage();
    }
    if (command == "set" && rest >= 2) {
        const int type = rest >= 3 ? typeCode(args[2]) : 1;
        return type != 0 ? setParameter(s, args[0], args[1], type) : usage();
    }
    if ((command == "save" || command == "load") && rest >= 1) {
        const bool save = command == "save";
        const int result = save ? s.f.Fg_saveConfig(s.cell(), args[0]) : s.f.Fg_loadConfig(s.cell(), args[0]);
        if (result != 0) {
            return fail(save ? "Fg_saveConfig" : "Fg_loadConfig", result);
        }
        std::printf("%s %s\n", save ? "saved" : "loaded", args[0]);
        return kExitOk;
    }
    if (command == "xml") {
        return printXml(s, rest >= 1 ? static_cast<int>(std::strtol(args[0], nullptr, 0)) : 0);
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
