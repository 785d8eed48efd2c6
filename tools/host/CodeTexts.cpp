/*
 * Turns applet result codes into texts for the host's messages by a linear search of a fixed
 * table. It adds hints in two cases: file codes where the name lacks ".tcf" or a save's folder is
 * missing, and the no-such-name code for DRA_ and DTWA_ names whose environment switch is off. The
 * hints read the environment and the filesystem at call time, so the same code can yield different
 * texts from one call to the next.
 */
#include "tools/host/CodeTexts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace korv::host {
namespace {

// One table row: a code and the text that describe() returns for it.
struct CodeText {
    long long code;
    const char* text;
};

// The applets' own codes, then those the simulated board's libraries answer (passed on by the applet,
// for direct access to design parameters among others).
constexpr CodeText kCodeTexts[] = {
    {.code = -1, .text = "shading memory not allocated"},
    {.code = -12, .text = "read-only, or not available from the runtime library"},
    {.code = -60, .text = "software trigger busy"},
    {.code = -100, .text = "design not opened"},
    {.code = -500, .text = "buffer too small"},
    {.code = -2001, .text = "invalid handle"},
    {.code = -2031, .text = "not available: runtime library, design register or design information missing"},
    {.code = -2070, .text = "no such parameter, name or index"},
    {.code = -2075, .text = "value outside its set, or a port without a description"},
    {.code = -2076, .text = "file missing or not readable"},
    {.code = -2078,
     .text = "downscale the pulse timing cannot hold, or a text handed back with a type other than 22"},
    {.code = -2079, .text = "pulse timing the generators cannot produce"},
    {.code = -2099, .text = "internal error in the applet"},
    {.code = -2100, .text = "runtime: unknown handle"},
    {.code = -2101, .text = "runtime: no such design register or design parameter"},
    {.code = -2102, .text = "runtime: value type the design parameter does not take"},
    {.code = -2103, .text = "runtime: null pointer"},
    {.code = -2104, .text = "runtime: index out of range"},
    {.code = -2105, .text = "runtime: read-only"},
    {.code = -2106, .text = "runtime: text too long"},
    {.code = -2107, .text = "runtime: start failed"},
    {.code = -2108, .text = "runtime: text not handed out"},
    {.code = -2109, .text = "runtime: acquisition not running"},
    {.code = -2110, .text = "runtime: acquisition already running"},
    {.code = -2111, .text = "runtime: picture will not arrive"},
    {.code = -2112, .text = "runtime: not supported"},
    {.code = -2113, .text = "runtime: file not writable"},
    {.code = -2114, .text = "runtime: no design on the board"},
    {.code = -2115, .text = "runtime: value outside the design parameter's limits"},
    {.code = -2130, .text = "unsupported"},
    {.code = -2140, .text = "trigger mode is not software trigger"},
    {.code = -2141, .text = "trigger not active"},
    {.code = -5000, .text = "configuration file rejected"},
    {.code = -5001, .text = "file not writable"},
    {.code = -6000, .text = "value out of range"},
    {.code = -7080, .text = "value not a multiple of the step"},
};

// Codes that get extra hints: a name lookup's no-such-parameter code and a save's
// file-not-writable code.
constexpr long long kNoSuchName = -2070;
constexpr long long kFileNotWritable = -5001;

// As the applets read their switches: "yes", "true", "on" or "1" in any case.
bool switchOn(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable counts as off.
    if (value == nullptr) {
        return false;
    }
    std::string lower(value);
    // Each character goes through unsigned char so that bytes above 127 never reach tolower as
    // negative values; "TRUE" and "On" therefore match.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "yes" || lower == "true" || lower == "on" || lower == "1";
}

bool startsWith(const char* name, std::string_view prefix) {
    // A null name never matches.
    return name != nullptr && std::string_view(name).starts_with(prefix);
}

// The folder a save names that does not exist; empty when it exists (or the name has none).
std::string missingFolderOf(const char* file) {
    // For "out/a.tcf" the folder is "out". For "a.tcf" the parent path is empty, so no hint is
    // given.
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // The error_code overload keeps a filesystem failure from throwing. is_directory then returns
    // false, and the folder is reported as missing.
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error)) {
        return {};
    }
    return folder.string();
}

}  // namespace

const char* describe(long long code) {
    // Linear search where the first match wins. No code appears twice in the table.
    for (const CodeText& entry : kCodeTexts) {
        if (entry.code == code) {
            return entry.text;
        }
    }
    return "error";
}

std::string describeFileCode(long long code, const char* file, bool saving) {
    std::string text = describe(code);
    // This check comes before the folder hint. A name with no ".tcf" anywhere in it (a
    // case-sensitive substring test) gets only the naming rule, whatever the code. file must not
    // be null.
    if (std::strstr(file, ".tcf") == nullptr) {
        text += "; a configuration file's name must contain \".tcf\", lower case";
    } else if (saving && code == kFileNotWritable) {
        const std::string folder = missingFolderOf(file);
        if (!folder.empty()) {
            text += "; the folder '" + folder + "' does not exist";
        }
    }
    return text;
}

std::string describeNameCode(long long code, const char* name) {
    std::string text = describe(code);
    // Any other code gets the plain text, whatever the name.
    if (code != kNoSuchName) {
        return text;
    }
    // A DRA_ name gets the switch hint when KORV_ENABLE_DRA is unset or not on. With the switch
    // on, it gets only the plain text.
    if (startsWith(name, "DRA_") && !switchOn("KORV_ENABLE_DRA")) {
        text += "; DRA_ names are listed only with KORV_ENABLE_DRA=1 in the environment";
    } else if (startsWith(name, "DTWA_") && !switchOn("KORV_ENABLE_DTWA")) {
        text +=
            "; DTWA_ names are listed only with KORV_ENABLE_DTWA=1 in the environment or the design "
            "parameter switched on in inspect.conf beside the applet";
    }
    return text;
}

}  // namespace korv::host
