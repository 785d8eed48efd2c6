#include "generated/common/designinfo/DesignReadOut.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "applet/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/camsim/CameraSimulatorHandlers.h"

namespace korv::designinfo {
namespace {

using engine::kErrNotAvailable;

constexpr const char* kDebugEntries = "Device1_Process0_Debug_Entries";
constexpr const char* kDebugName = "Device1_Process0_Debug_Name";
constexpr const char* kDebugType = "Device1_Process0_Debug_Type";
constexpr const char* kDebugPath = "Device1_Process0_Debug_Path";
constexpr const char* kInputCount = "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs";
constexpr const char* kMaxBits = "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits";
constexpr const char* kInputFormat = "Device1_Process0_OutputFormat_FG_FORMAT_Input";
constexpr const char* kInputFlag = "Device1_Process0_OutputFormat_FG_FORMAT_InputFlag";
constexpr const char* kTrashEnableHead = "Device1_Process0_OutputFormat_Convert";
constexpr const char* kTrashEnableTail = "_VirtualTrash_EnableTrash_Value";

struct FormatName {
    const char* name;
    int32_t formatCode;
    int32_t bits;
};

constexpr FormatName kFormatNames[] = {
    {.name = "FG_GRAY", .formatCode = 3, .bits = 8},
    {.name = "FG_GRAY10", .formatCode = 21, .bits = 10},
    {.name = "FG_GRAY12", .formatCode = 22, .bits = 12},
    {.name = "FG_GRAY14", .formatCode = 23, .bits = 14},
    {.name = "FG_GRAY16", .formatCode = 1, .bits = 16},
    {.name = "FG_COL24", .formatCode = 2, .bits = 8},
    {.name = "FG_COL30", .formatCode = 5, .bits = 10},
    {.name = "FG_COL36", .formatCode = 7, .bits = 12},
    {.name = "FG_COL42", .formatCode = 9, .bits = 14},
    {.name = "FG_COL48", .formatCode = 6, .bits = 16},
    {.name = "FG_RGBX32", .formatCode = 408, .bits = 8},
    {.name = "FG_RGBX40", .formatCode = 410, .bits = 10},
    {.name = "FG_RGBX48", .formatCode = 412, .bits = 12},
    {.name = "FG_RGBX56", .formatCode = 414, .bits = 14},
    {.name = "FG_RGBX64", .formatCode = 416, .bits = 16},
};

// The runtime writes a design text without knowing the buffer's size; the buffer leaves room beyond
// the design's longest text and is cut to the slot size when copied.
constexpr size_t kReadBufferSize = 1024;

struct DesignText {
    bool ok = false;
    char text[kReadBufferSize] = {};
};

DesignText readText(engine::ParameterEngine& engine, const std::string& name) {
    DesignText result;
    int32_t id = engine.host().runtimeIdByName(name.c_str());
    result.ok = engine.host().runtimeGet(id, result.text, 0, engine::kTypeText) == 0;
    result.text[kReadBufferSize - 1] = '\0';
    return result;
}

// A per-entry name: the base followed by the character '0' + index.
std::string entryName(const char* base, int index) {
    return std::string(base) + static_cast<char>('0' + index);
}

const char* requireText(engine::ParameterEngine& engine, DesignText& holder, const char* base, int index) {
    holder = readText(engine, entryName(base, index));
    if (!holder.ok) throw kErrNotAvailable;
    return holder.text;
}

// A count from its single character, kept within the slots.
int32_t countOf(const DesignText& text) {
    if (!text.ok) return 0;
    return std::clamp<int32_t>(text.text[0] - '0', 0, kDesignInfoSlots);
}

void copyText(char (&target)[kDesignTextSize], const char* source) {
    size_t length = std::min(std::strlen(source), static_cast<size_t>(kDesignTextSize - 1));
    std::memcpy(target, source, length);
    target[length] = '\0';
}

void readDebugModules(engine::ParameterEngine& engine, DesignInfo& info) {
    info.debugModuleCount = countOf(readText(engine, kDebugEntries));
    DesignText holder;
    for (int i = 0; i < info.debugModuleCount; ++i) {
        DebugModuleEntry& slot = info.debugModules[i];
        copyText(slot.name, requireText(engine, holder, kDebugName, i));
        std::string_view type = requireText(engine, holder, kDebugType, i);
        if (type == "Inject") {
            slot.kind = 0;
        } else if (type == "InjectMonitor") {
            slot.kind = 1;
        } else {
            throw kErrNotAvailable;
        }
        copyText(slot.path, requireText(engine, holder, kDebugPath, i));
    }
}

// The decimal number a design text starts with, 0 when it starts with no digit. Designs state the
// output stage's bits with two digits ("16"); a one-digit text ("8") must not read as 10 x 8 plus
// the terminator's distance from '0'. Digits beyond any stage width are not taken.
int32_t leadingNumber(const char* text) {
    constexpr int32_t kMaxDigits = 4;
    int32_t value = 0;
    for (int32_t i = 0; i < kMaxDigits && text[i] >= '0' && text[i] <= '9'; ++i)
        value = 10 * value + (text[i] - '0');
    return value;
}

const FormatName& formatNamed(std::string_view name) {
    for (const FormatName& row : kFormatNames) {
        if (name == row.name) return row;
    }
    throw kErrNotAvailable;
}

void readOutputFormatInputs(engine::ParameterEngine& engine, DesignInfo& info) {
    info.outputFormatInputCount = countOf(readText(engine, kInputCount));
    DesignText maxBits = readText(engine, kMaxBits);
    info.outputFormatMaxBits = maxBits.ok ? leadingNumber(maxBits.text) : 0;
    DesignText holder;
    for (int i = 0; i < info.outputFormatInputCount; ++i) {
        OutputFormatInput& slot = info.outputFormatInputs[i];
        const FormatName& format = formatNamed(requireText(engine, holder, kInputFormat, i));
        slot.formatCode = format.formatCode;
        slot.bits = format.bits;
        slot.used = requireText(engine, holder, kInputFlag, i)[0] == '1';
        slot.trashEnableId = 0;
        if (slot.used) {
            std::string trashName = entryName(kTrashEnableHead, i) + kTrashEnableTail;
            slot.trashEnableId = engine.host().runtimeIdByName(trashName.c_str());
        }
    }
}

}  // namespace

void readDesignDescription(engine::ParameterEngine& engine) {
    DesignInfo& info = engine.state<DesignInfo>();
    readDebugModules(engine, info);
    readOutputFormatInputs(engine, info);
    if (const engine::CameraSimulatorProfile* simulator = engine.profile().cameraSimulator) {
        camsim::startCameraSimulator(engine, *simulator);
    }
}

void readDesignInfo(engine::ParameterEngine& engine) {
    try {
        readDesignDescription(engine);
    } catch (...) {
        // The read-out reports nothing; start-up goes on with the defaults.
    }
}

}  // namespace korv::designinfo
