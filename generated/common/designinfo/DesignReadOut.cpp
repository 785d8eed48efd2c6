#include "generated/common/designinfo/DesignReadOut.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/TypedAccess.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/camsim/CameraSimulatorHandlers.h"

namespace korv::designinfo {
namespace {

using engine::kErrNotAvailable;

constexpr std::string_view kDebugEntries = "Device1_Process0_Debug_Entries";
constexpr std::string_view kDebugName = "Device1_Process0_Debug_Name";
constexpr std::string_view kDebugType = "Device1_Process0_Debug_Type";
constexpr std::string_view kDebugPath = "Device1_Process0_Debug_Path";
constexpr std::string_view kInputCount = "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs";
constexpr std::string_view kMaxBits = "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits";
constexpr std::string_view kInputFormat = "Device1_Process0_OutputFormat_FG_FORMAT_Input";
constexpr std::string_view kInputFlag = "Device1_Process0_OutputFormat_FG_FORMAT_InputFlag";
constexpr std::string_view kTrashEnableHead = "Device1_Process0_OutputFormat_Convert";
constexpr std::string_view kTrashEnableTail = "_VirtualTrash_EnableTrash_Value";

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
    char text[kReadBufferSize];
};

// A design entry's name: a base, then the character '0' + index and a tail where the entry is one of
// several. Built in place, since every start reads a few dozen of them; every part is a constant
// above, and the longest name fits.
constexpr size_t kNameRoom = 128;
static_assert(kTrashEnableHead.size() + 1 + kTrashEnableTail.size() < kNameRoom);
static_assert(std::max({kDebugEntries.size(), kInputCount.size(), kMaxBits.size()}) < kNameRoom);
static_assert(std::max({kDebugName.size(), kDebugType.size(), kDebugPath.size(), kInputFormat.size(),
                        kInputFlag.size()}) +
                  1 <
              kNameRoom);

class EntryName {
public:
    explicit EntryName(std::string_view whole) { append(whole); }
    EntryName(std::string_view base, int index, std::string_view tail = std::string_view()) {
        append(base);
        text[length++] = static_cast<char>('0' + index);
        append(tail);
    }
    const char* c_str() const { return text; }

private:
    void append(std::string_view part) {
        length = static_cast<size_t>(std::copy(part.begin(), part.end(), text + length) - text);
        text[length] = '\0';
    }
    size_t length = 0;
    char text[kNameRoom];  // terminated by every append
};

// The design's text for `name` into `holder`, which says whether the runtime answered.
void readText(engine::ParameterEngine& engine, const EntryName& name, DesignText& holder) {
    std::memset(holder.text, 0, sizeof holder.text);
    const int32_t id = engine.runtimeIdByName(name.c_str());
    holder.ok = engine.runtimeRead(id, holder.text, 0, engine::kTypeText) == 0;
    holder.text[kReadBufferSize - 1] = '\0';
}

const char* requireText(engine::ParameterEngine& engine, DesignText& holder, std::string_view base,
                        int index) {
    readText(engine, EntryName(base, index), holder);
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
    DesignText holder;
    readText(engine, EntryName(kDebugEntries), holder);
    info.debugModuleCount = countOf(holder);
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
    DesignText holder;
    readText(engine, EntryName(kInputCount), holder);
    info.outputFormatInputCount = countOf(holder);
    readText(engine, EntryName(kMaxBits), holder);
    info.outputFormatMaxBits = holder.ok ? leadingNumber(holder.text) : 0;
    for (int i = 0; i < info.outputFormatInputCount; ++i) {
        OutputFormatInput& slot = info.outputFormatInputs[i];
        const FormatName& format = formatNamed(requireText(engine, holder, kInputFormat, i));
        slot.formatCode = format.formatCode;
        slot.bits = format.bits;
        slot.used = requireText(engine, holder, kInputFlag, i)[0] == '1';
        slot.trashEnableId = 0;
        if (slot.used) {
            const EntryName trashName(kTrashEnableHead, i, kTrashEnableTail);
            slot.trashEnableId = engine.runtimeIdByName(trashName.c_str());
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
