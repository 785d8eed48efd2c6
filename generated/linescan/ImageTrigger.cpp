/*
 * Setters of the line-scan image trigger: its mode, the asynchronous height used in multi-buffer
 * mode, and the input source. Each setter hands runSetter a check step and an apply step. The
 * check derives and bounds the register values from shadowed parameter values, so a refused value
 * throws before any node access or register changes. The apply step then sets node access and
 * writes the registers, writing the Y length with the Y offset first cleared to 0 and then
 * restored.
 */
#include "generated/linescan/ImageTrigger.h"

#include "generated/common/geometry/GeometryProfile.h"
#include "generated/linescan/LineScanAccess.h"
#include "generated/linescan/LineScanTables.h"

namespace korv::linescan {
namespace {

constexpr int32_t kMultiBufferTrigger = 8;  // ASYNC_TRIGGER_MULTIFRAME
constexpr uint32_t kInputSource = 2;
constexpr uint32_t kSoftwareSource = 4;
constexpr int32_t kSoftwareTrigger = -1;  // TRGINSOFTWARE

// What an image trigger mode writes and which access it gives the input nodes.
struct ImgTriggerModeRow {
    // Parameter value that modeRowOf matches.
    int32_t value;
    // Value for the image trigger mode register.
    uint32_t modeRegister;
    uint32_t maxGatedHeight;
    // Access given to every node in kImgInputNodes.
    int32_t inputAccess;
};

// Modes 2 and 8 share register value 1, and modes 5 and 6 share 2; they differ in the maximum
// gated height and in the Y length that imageTriggerValues derives.
constexpr ImgTriggerModeRow kImgTriggerModes[] = {
    {.value = 0, .modeRegister = 0, .maxGatedHeight = 0, .inputAccess = kNodeReadOnly},  // FREE_RUN
    {.value = 2, .modeRegister = 1, .maxGatedHeight = 0, .inputAccess = kNodeWritable},  // ASYNC_TRIGGER
    {.value = 8, .modeRegister = 1, .maxGatedHeight = 0, .inputAccess = kNodeWritable},  // ..._MULTIFRAME
    {.value = 5, .modeRegister = 2, .maxGatedHeight = 0, .inputAccess = kNodeWritable},  // ASYNC_GATED
    {.value = 6, .modeRegister = 2, .maxGatedHeight = 1, .inputAccess = kNodeWritable},  // ..._MULTIFRAME
};

constexpr int32_t kImgInputNodes[] = {
    sdk::FG_IMGTRIGGERINSRC,
    sdk::FG_IMGTRIGGERINPOLARITY,
    sdk::FG_IMGTRIGGERGATEDELAY,
    sdk::FG_IMGTRIGGERDEBOUNCING,
};

// The register values of one image-trigger write, checked against what the registers hold.
struct ImageTriggerValues {
    uint32_t yOffset;
    uint32_t yLength;
    uint32_t height;
};

void requireLines(int32_t value, uint32_t min, uint32_t max) {
    // The cast to unsigned turns a negative value into a large one that fails the upper bound, for
    // example -1 into 4294967295.
    const auto lines = static_cast<uint32_t>(value);
    if (lines < min || lines > max) throw kErrOutOfRange;
}

// Heights and offsets count lines up to the geometry's line limit.
uint32_t lineLimit(ParameterEngine& engine) {
    const engine::GeometryProfile* geometry = engine.profile().geometry;
    if (geometry == nullptr) throw engine::kErrNotAvailable;
    return geometry->yLimit;
}

// The Y length follows the mode: modes 0, 2 and 5 use the height, mode 6 the whole line limit, and
// mode 8 the asynchronous height bounded by its row's maximum instead of the line limit. Example:
// with a limit of 4096 lines, mode 6 and height 100 give a Y length of 4096. An unknown mode
// throws before any bound is checked.
ImageTriggerValues imageTriggerValues(ParameterEngine& engine, int32_t yOffset, int32_t height,
                                      int32_t mode) {
    const uint32_t lines = lineLimit(engine);
    int32_t yLength = height;
    uint32_t maxLength = lines;
    switch (mode) {
        case 0:
        case 2:
        case 5:
            break;
        case 6:
            yLength = static_cast<int32_t>(lines);
            break;
        case kMultiBufferTrigger:
            // The asynchronous height's own row bounds it, one line past a 24-bit count.
            yLength = shadowInt(engine, sdk::FG_IMGTRIGGER_ASYNC_HEIGHT);
            maxLength = static_cast<uint32_t>(engine.row(sdk::FG_IMGTRIGGER_ASYNC_HEIGHT).check.max);
            break;
        default:
            throw kErrOutOfRange;
    }
    // The offset may equal the line limit, while height and length must be at least 1.
    requireLines(yOffset, 0, lines);
    requireLines(height, 1, lines);
    requireLines(yLength, 1, maxLength);
    return {.yOffset = static_cast<uint32_t>(yOffset),
            .yLength = static_cast<uint32_t>(yLength),
            .height = static_cast<uint32_t>(height)};
}

void writeImageTriggerValues(ParameterEngine& engine, const ImageTriggerValues& values) {
    // The offset is cleared before the new length goes in and is written afterwards;
    // setImgTriggerAsyncHeight writes in the same order.
    write32(engine, Reg::TriggerTriggerYOffset, 0);
    write32(engine, Reg::TriggerTriggerYLength, values.yLength);
    write32(engine, Reg::TriggerTriggerYOffset, values.yOffset);
    write32(engine, Reg::ImageHeightImageHeight, values.height);
}

}  // namespace

// All values are checked before the first write, so a refused value leaves the registers
// unchanged.
void writeImageTriggerRegisters(ParameterEngine& engine, int32_t yOffset, int32_t height, int32_t mode) {
    writeImageTriggerValues(engine, imageTriggerValues(engine, yOffset, height, mode));
}

void setImgTriggerMode(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    // The mode is looked up before runSetter, but a missing mode is only thrown inside the check
    // step.
    const ImgTriggerModeRow* mode = modeRowOf(kImgTriggerModes, value.i);
    // Filled by the check step and read by the apply step through the reference captures.
    ImageTriggerValues values{};
    engine.runSetter(
        row, value, rethrow,
        [&] {
            if (mode == nullptr) throw kErrOutOfRange;
            // The geometry a configuration file left unchecked is refused before anything changes.
            values = imageTriggerValues(engine, shadowInt(engine, sdk::FG_YOFFSET),
                                        shadowInt(engine, sdk::FG_HEIGHT), value.i);
        },
        [&] {
            // Free run makes the input nodes read-only, and the asynchronous height is writable
            // only in multi-buffer mode.
            setNodesAccess(engine, kImgInputNodes, mode->inputAccess);
            engine::setNodeAccess(engine, sdk::FG_IMGTRIGGER_ASYNC_HEIGHT,
                                  value.i == kMultiBufferTrigger ? kNodeWritable : kNodeReadOnly);
            write32(engine, Reg::TriggerTriggerImgTriggerMode, mode->modeRegister);
            write32(engine, Reg::TriggerTriggerMaxGatedHeight, mode->maxGatedHeight);
            writeImageTriggerValues(engine, values);
        });
}

void setImgTriggerAsyncHeight(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                              bool rethrow) {
    // The current mode and Y offset are read from the shadow before runSetter, so the checks and
    // writes use the values held before this set.
    const bool written = shadowInt(engine, sdk::FG_IMGTRIGGERMODE) == kMultiBufferTrigger;
    const int32_t yOffset = shadowInt(engine, sdk::FG_YOFFSET);
    engine.runSetter(
        row, value, rethrow,
        [&] {
            engine.checkValue(row, value);
            // The offset is checked only when the height is about to be written.
            if (written) requireLines(yOffset, 0, lineLimit(engine));
        },
        [&] {
            // Outside the multi-buffer mode the height waits for that mode to be chosen.
            if (!written) return;
            write32(engine, Reg::TriggerTriggerYOffset, 0);
            write32(engine, Reg::TriggerTriggerYLength, static_cast<uint32_t>(value.i));
            write32(engine, Reg::TriggerTriggerYOffset, static_cast<uint32_t>(yOffset));
        });
}

void setImgTriggerInSrc(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow, [&] { requireRowTable(row, value.i); },
        [&] {
            // The software trigger selects source 4 with input select 0; every other value selects
            // source 2 and its index in triggerInSrcTable, after requireRowTable has accepted the
            // value.
            const bool software = value.i == kSoftwareTrigger;
            write32(engine, Reg::TriggerTriggerImgTrgInSource, software ? kSoftwareSource : kInputSource);
            write32(engine, Reg::TriggerInputSignalImgTrgInSourceInputSelect,
                    software ? 0u : rowIndexOf(triggerInSrcTable, value.i));
        });
}

}  // namespace korv::linescan
