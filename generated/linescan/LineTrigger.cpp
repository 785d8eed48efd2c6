#include "generated/linescan/LineTrigger.h"

#include <limits>

#include "generated/linescan/LineScanAccess.h"
#include "generated/linescan/LineScanTables.h"

namespace korv::linescan {
namespace {

// A node maximum never falls to zero or below: the smallest positive normal double stands in.
constexpr double kSmallestMaximum = std::numeric_limits<double>::min();
// The debounce prescaler counts 24 ns steps: three periods of the 125 MHz design clock.
constexpr double kDesignClocksPerMicrosecond = 125.0;
constexpr double kDesignClocksPerPrescaleStep = 3.0;
// The first register of each input pair names the input of the pair: A for the line trigger, B for
// the shaft encoder's second signal.
constexpr uint32_t kSourceA = 0;
constexpr uint32_t kSourceB = 1;
constexpr int32_t kOn = 1;

// What a line trigger mode writes and which access it gives the external-input nodes.
struct LineTriggerModeRow {
    int32_t value;
    uint32_t modeRegister;
    int32_t inputAccess;
};

constexpr LineTriggerModeRow kLineTriggerModes[] = {
    {.value = 1, .modeRegister = 0, .inputAccess = kNodeReadOnly},  // GRABBER_CONTROLLED
    {.value = 2, .modeRegister = 1, .inputAccess = kNodeWritable},  // ASYNC_TRIGGER
    {.value = 6, .modeRegister = 2, .inputAccess = kNodeReadOnly},  // GRABBER_CONTROLLED_GATED
    {.value = 5, .modeRegister = 3, .inputAccess = kNodeWritable},  // ASYNC_GATED
};

bool grabberControlled(int32_t mode) {
    return mode == 1 || mode == 6;
}

constexpr int32_t kLineInputNodes[] = {
    sdk::FG_LINETRIGGERINSRC, sdk::FG_LINETRIGGERINPOLARITY, sdk::FG_LINETRIGGERDEBOUNCING,
    sdk::FG_LINE_DOWNSCALE,   sdk::FG_LINE_DOWNSCALEINIT,    sdk::FG_SHAFTENCODERON,
};

constexpr int32_t kShaftEncoderNodes[] = {
    sdk::FG_SHAFTENCODERMODE,
    sdk::FG_SHAFTENCODERINSRC,
    sdk::FG_SHAFTENCODERLEADING,
    sdk::FG_SHAFTENCODER_COMPENSATION_ENABLE,
    sdk::FG_SHAFTENCODER_COMPENSATION_COUNT,
};

void requireRange(double value, double min, double max) {
    if (!(value >= min && value <= max)) throw kErrOutOfRange;
}

void setInputSource(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow,
                    Reg sourceKey, uint32_t source, Reg selectKey) {
    engine.runSetter(
        row, value, rethrow, [&] { requireRowTable(row, value.i); },
        [&] {
            write32(engine, sourceKey, source);
            write32(engine, selectKey, rowIndexOf(triggerInSrcTable, value.i));
        });
}

}  // namespace

void setLineTriggerMode(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    const LineTriggerModeRow* mode = modeRowOf(kLineTriggerModes, value.i);
    engine.runSetter(
        row, value, rethrow,
        [&] {
            if (mode == nullptr) throw kErrOutOfRange;
        },
        [&] {
            setNodesAccess(engine, kLineInputNodes, mode->inputAccess);
            if (shadowInt(engine, sdk::FG_SHAFTENCODERON) == kOn) {
                setNodesAccess(engine, kShaftEncoderNodes, mode->inputAccess);
            }
            write32(engine, Reg::TriggerTriggerLineTriggerMode, mode->modeRegister);
            updateLineExposureMax(engine);
        });
}

void setLineTriggerInSrc(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    setInputSource(engine, row, value, rethrow, Reg::TriggerTriggerLineTrgInSourceA, kSourceA,
                   Reg::TriggerInputSignalLineTrgInSourceAInputSelect);
}

void setShaftEncoderInSrc(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    setInputSource(engine, row, value, rethrow, Reg::TriggerTriggerLineTrgInSourceB, kSourceB,
                   Reg::TriggerInputSignalLineTrgInSourceBInputSelect);
}

void setLineTriggerDebouncing(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                              bool rethrow) {
    engine.runSetter(
        row, value, rethrow, [&] { engine.checkValue(row, value); },
        [&] {
            writeMicroseconds(engine, Reg::TriggerTriggerLineTrgDebouncingTime, value.d);
            // The nearest whole step. Clocks first, then steps: the quotient 125 / 3 taken as one
            // factor is not exact, and many times halfway between two steps would fall to the lower.
            const auto steps = static_cast<uint32_t>(
                value.d * kDesignClocksPerMicrosecond / kDesignClocksPerPrescaleStep + 0.5);
            write32(engine, Reg::TriggerInputsDebounce8PrescalePeriod, steps);
        });
}

void setShaftEncoderOn(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    const int32_t filterMode = shadowInt(engine, sdk::FG_SHAFTENCODERMODE);
    engine.runSetter(
        row, value, rethrow,
        [&] {
            requireRowTable(row, value.i);
            // The encoder register takes the filter mode; a mode that a configuration file left
            // outside its table never reaches the design.
            if (value.i == kOn && !engine::enumContains(shaftEncoderModeTable, filterMode))
                throw kErrOutOfRange;
        },
        [&] {
            const bool on = value.i == kOn;
            // Switched on, the encoder's nodes take the access that the line trigger mode gave the
            // switch itself.
            int32_t access = kNodeReadOnly;
            if (on) {
                const ParameterNode* own = engine.node(sdk::FG_SHAFTENCODERON);
                access = own != nullptr ? own->access : kNodeReadOnly;
            }
            write32(engine, Reg::TriggerTriggerEncoderABMode, on ? static_cast<uint32_t>(filterMode) : 0u);
            setNodesAccess(engine, kShaftEncoderNodes, access);
        });
}

void setShaftEncoderMode(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow, [&] { requireRowTable(row, value.i); },
        [&] {
            // With the encoder off its register holds 0; the mode waits for the switch.
            if (shadowInt(engine, sdk::FG_SHAFTENCODERON) != 0) {
                write32(engine, Reg::TriggerTriggerEncoderABMode, static_cast<uint32_t>(value.i));
            }
        });
}

void setLinePeriode(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow, [&] { engine.checkValue(row, value); },
        [&] {
            writeMicroseconds(engine, Reg::TriggerTriggerExsyncPeriod, value.d);
            updateLineExposureMax(engine);
            updateLineTriggerDelayMax(engine);
        });
}

void setLineExposure(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow,
        [&] {
            engine.checkValue(row, value);
            // Under the grabber's control an exposure also ends within its line period.
            if (grabberControlled(shadowInt(engine, sdk::FG_LINETRIGGERMODE)) &&
                value.d > shadowDouble(engine, sdk::FG_LINEPERIODE))
                throw kErrOutOfRange;
        },
        [&] {
            writeMicroseconds(engine, Reg::TriggerTriggerExsyncExposure, value.d);
            updateLineExposureMax(engine);
        });
}

// SETs of the line period and the trigger mode do not look back at the exposure, so any exposure within
// the row's own range can stand beside any of them: a load takes it.
void checkLineExposureInLoad(ParameterEngine& engine, const ParamRow& row, const SetValue& value) {
    engine.checkValue(row, value);
}

void validateLineTriggerDelay(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    requireRange(value.d, 0.0, shadowDouble(engine, sdk::FG_LINEPERIODE));
}

// Nor does a SET of the period look back at the delay: a load takes any delay up to the longest period.
void checkLineTriggerDelayInLoad(ParameterEngine& engine, const ParamRow&, const SetValue& value) {
    requireRange(value.d, 0.0, engine.row(sdk::FG_LINEPERIODE).check.dmax);
}

void applyInvertedLevel(ParameterEngine& engine, const ParamRow& row, const SetValue& value) {
    write32(engine, row.reg, value.i == 0 ? 1u : 0u);
}

void updateLineExposureMax(ParameterEngine& engine) {
    try {
        const double rowMaximum = engine.row(sdk::FG_LINEEXPOSURE).check.dmax;
        double maximum = rowMaximum;
        if (grabberControlled(shadowInt(engine, sdk::FG_LINETRIGGERMODE))) {
            const double period = shadowDouble(engine, sdk::FG_LINEPERIODE);
            maximum = period > rowMaximum ? rowMaximum : period;
            if (!(maximum > kSmallestMaximum)) maximum = kSmallestMaximum;
        }
        engine::setFloatMaximum(engine, sdk::FG_LINEEXPOSURE, maximum);
    } catch (int) {
    }
}

void updateLineTriggerDelayMax(ParameterEngine& engine) {
    try {
        double maximum = shadowDouble(engine, sdk::FG_LINEPERIODE);
        if (!(maximum > kSmallestMaximum)) maximum = kSmallestMaximum;
        engine::setFloatMaximum(engine, sdk::FG_LINETRIGGERDELAY, maximum);
    } catch (int) {
    }
}

}  // namespace korv::linescan
