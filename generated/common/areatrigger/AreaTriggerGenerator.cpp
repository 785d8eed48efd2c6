/*
 * Implements the parameter handlers of the area trigger block's generator, sequencer, queue,
 * software trigger and pulse-form generators. Each setter runs through engine.runSetter with a
 * check step (range and cross-value limits) and an apply step (timing rule, then register writes);
 * getters read registers or shadows into the out cell. Per-generator handlers take the generator
 * index from the row id through a fixed id stride and a table of register keys. Delay, width,
 * downscale and rate changes are vetted by pulseTimingHolds against what the design runs, or
 * against the loaded shadows during a file load. In generator mode a queue-mode change only marks
 * queueRegistersPending, and the queue registers are written later by applyQueueModeRegisters.
 */
#include "generated/common/areatrigger/AreaTriggerGenerator.h"

#include <cstdint>
#include <limits>

#include "generated/common/NodeLimits.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/areatrigger/AreaTriggerAccess.h"
#include "generated/common/areatrigger/TriggerTiming.h"
#include "generated/common/areatrigger/TriggerTransitions.h"
#include "platform/PreciseSleep.h"

namespace korv::areatrigger {
namespace {

using engine::kErrDownscaleOrStringType;
using engine::kErrGeneratorBusy;
using engine::kErrNotAvailable;
using engine::kErrOutOfRange;
using engine::kErrPulseTiming;
using engine::kErrTriggerModeNotSoftware;
using engine::kErrTriggerNotActive;
namespace sdk = korv::sdk;

// Queue depth used three ways: the queue-full value written when queueing is on, the fill level
// reported while the full status bit is set, and the largest software-trigger count in queue mode.
constexpr uint32_t kQueueCapacity = 2040;
// Written as the minimum period whenever the queue is off, in place of the period derived from the
// rate.
constexpr uint32_t kQueueOffMinimumPeriod = 10;
// Tick counts travel as value type 2, a 32-bit integer: a larger count would arrive truncated.
constexpr uint64_t kMaxTicks = std::numeric_limits<uint32_t>::max();

// Bits of MonitoringReadQueueStatusStatus, each tested by its own getter further down.
constexpr uint32_t kStatusPeriodLimitsExceeded = 1u << 0;
constexpr uint32_t kStatusQueueFull = 1u << 1;
constexpr uint32_t kStatusMissingFrame = 1u << 2;

// Distance between the ids of two neighbouring generators; the id of generator g is the
// generator-0 id plus g times this stride.
constexpr int32_t kIdStride =
    sdk::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE - sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE;

// Register keys of one pulse-form generator, indexed by generator number in kGeneratorRegisters.
struct GeneratorRegisters {
    Reg downscale;
    Reg selectedPulse;
    Reg delay;
    Reg width;
};

constexpr GeneratorRegisters kGeneratorRegisters[kGeneratorCount] = {
    {.downscale = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator0DownscaleDownscale,
     .selectedPulse = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator0DownscaleSelectedPulse,
     .delay = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator0DelayDelayWidth,
     .width = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator0WidthWidth},
    {.downscale = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator1DownscaleDownscale,
     .selectedPulse = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator1DownscaleSelectedPulse,
     .delay = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator1DelayDelayWidth,
     .width = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator1WidthWidth},
    {.downscale = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator2DownscaleDownscale,
     .selectedPulse = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator2DownscaleSelectedPulse,
     .delay = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator2DelayDelayWidth,
     .width = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator2WidthWidth},
    {.downscale = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator3DownscaleDownscale,
     .selectedPulse = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator3DownscaleSelectedPulse,
     .delay = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator3DelayDelayWidth,
     .width = Reg::TriggerCam0PulseFormGeneratorsPulseFormGenerator3WidthWidth},
};

// Only the step from generator 0 to generator 1 is asserted; the id helpers below assume the delay
// and width ids step by the same stride as the downscale ids.
static_assert(sdk::FG_TRIGGER_PULSEFORMGEN1_DELAY - sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY == kIdStride &&
              sdk::FG_TRIGGER_PULSEFORMGEN1_WIDTH - sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH == kIdStride);

int32_t downscaleId(int generator) {
    return sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + generator * kIdStride;
}
int32_t phaseId(int generator) {
    return sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE + generator * kIdStride;
}

// A downscale and the pulse of each series that passes it. Beyond their rows' ranges the phase stays
// below the downscale: each setter checks against the other's shadow and moves the other's tree limit.
struct DownscalePair {
    // Tree ids and register keys of one downscale/phase pair, so that the trigger input and every
    // generator share setDownscale and setDownscalePhase.
    int32_t downscaleId;
    int32_t phaseId;
    Reg downscale;
    Reg selectedPulse;
};

constexpr DownscalePair kTriggerInDownscale{.downscaleId = sdk::FG_TRIGGERIN_DOWNSCALE,
                                            .phaseId = sdk::FG_TRIGGERIN_DOWNSCALE_PHASE,
                                            .downscale = Reg::TriggerCam0DownscaleDownscaleDownscale,
                                            .selectedPulse = Reg::TriggerCam0DownscaleDownscaleSelectedPulse};

DownscalePair generatorDownscale(int generator) {
    return {.downscaleId = downscaleId(generator),
            .phaseId = phaseId(generator),
            .downscale = kGeneratorRegisters[generator].downscale,
            .selectedPulse = kGeneratorRegisters[generator].selectedPulse};
}

// The generator a per-generator row belongs to.
int generatorOf(const ParamRow& row) {
    // Offset divided by the stride picks the block: an offset of 2 * kIdStride plus any smaller
    // remainder yields generator 2. Ids below generator 0's downscale or past the last block are
    // refused.
    int32_t offset = row.id - sdk::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE;
    if (offset < 0 || offset >= kGeneratorCount * kIdStride) throw kErrNotAvailable;
    return offset / kIdStride;
}

// Shadows are stored signed; comparisons of downscale and phase are made on the unsigned view.
uint32_t unsignedShadow(ParameterEngine& engine, int32_t id) {
    return static_cast<uint32_t>(shadowInt(engine, id));
}

// Reads the running tick count back, so the result is whole ticks, not the microseconds last
// requested.
double delayOf(ParameterEngine& engine, int generator) {
    return ticksToMicroseconds(clockOf(engine), read64(engine, kGeneratorRegisters[generator].delay));
}

double widthOf(ParameterEngine& engine, int generator) {
    return ticksToMicroseconds(clockOf(engine), read64(engine, kGeneratorRegisters[generator].width));
}

// A generator's delay or width as a check meets it: what the design runs, or, within a load, the value
// the load checked with the rate and the other pulses before any setter ran (kPulseTimingLoadGroup), so
// that no setter of the group meets a value of the instance before the load.
double checkedDelay(ParameterEngine& engine, int generator) {
    if (!engine.loadingFile()) return delayOf(engine, generator);
    return shadowDouble(engine, sdk::FG_TRIGGER_PULSEFORMGEN0_DELAY + generator * kIdStride);
}
double checkedWidth(ParameterEngine& engine, int generator) {
    if (!engine.loadingFile()) return widthOf(engine, generator);
    return shadowDouble(engine, sdk::FG_TRIGGER_PULSEFORMGEN0_WIDTH + generator * kIdStride);
}

// The rate the design runs, read back from the stored rate.
double currentRate(ParameterEngine& engine) {
    // Going through readBackRate means callers see the rate after quantisation to the period
    // register, not the requested value.
    return readBackRate(clockOf(engine), shadowDouble(engine, sdk::FG_TRIGGER_FRAMESPERSECOND));
}

// With 8 ns ticks the 32-bit limit is reached at about 34359738 microseconds; anything longer is
// refused in the check step, before the timing rule runs.
void requireTicksFit(ParameterEngine& engine, double microseconds) {
    if (microsecondsToTicks(clockOf(engine), microseconds) > kMaxTicks) throw kErrOutOfRange;
}

void setIntLimit(ParameterEngine& engine, int32_t id, bool minimum, uint32_t value) {
    // The tree limit is signed, so the unsigned value is reinterpreted bit for bit.
    const int32_t limit = static_cast<int32_t>(value);
    if (minimum) {
        engine::setIntegerMinimum(engine, id, limit);
    } else {
        engine::setIntegerMaximum(engine, id, limit);
    }
}

// The pause follows every pulse, the last one included: 80 ns per pulse at 125 MHz, 60 ns at 160
// MHz.
void writeSoftwarePulses(ParameterEngine& engine, uint32_t count) {
    const AreaTriggerClock& clock = clockOf(engine);
    for (uint32_t i = 0; i < count; ++i) {
        write32(engine, Reg::TriggerCam0TriggerModeSoftwareTriggerMode, kPulse);
        platform::preciseSleep(
            {.seconds = 0, .nanoseconds = static_cast<int32_t>(clock.softwareTriggerPauseNs)});
    }
}

// Queue mode 1 lets one call send up to kQueueCapacity pulses; any other mode allows a single
// pulse.
uint32_t softwareTriggerMaximum(ParameterEngine& engine) {
    return shadowInt(engine, sdk::FG_TRIGGERQUEUE_MODE) == 1 ? kQueueCapacity : 1;
}

// Whether the pulses as the design runs them fit the rate.
bool pulsesFit(ParameterEngine& engine, double rate) {
    // All generators are checked together against one rate, each with its stored downscale.
    PulseTiming generators[kGeneratorCount];
    for (int g = 0; g < kGeneratorCount; ++g) {
        generators[g].delay = checkedDelay(engine, g);
        generators[g].width = checkedWidth(engine, g);
        generators[g].downscale = unsignedShadow(engine, downscaleId(g));
    }
    return pulseTimingHolds(generators, rate);
}

// Reads the rate through its getter, which returns the read-back rate, and runs the rate setter
// again so the period register is rewritten from it.
void reapplyRate(ParameterEngine& engine) {
    double rate = 0.0;
    engine.callGetter(sdk::FG_TRIGGER_FRAMESPERSECOND, &rate);
    engine.reapplySetter(sdk::FG_TRIGGER_FRAMESPERSECOND, SetValue{.d = rate});
}

// The clear stays at 1 while the queue select, period and enable are written; only the final write
// of 0 lets the generator start with the new settings. runTriggerGenerator's stop leaves the clear
// at 1.
void rearm(ParameterEngine& engine, bool queued) {
    write32(engine, Reg::TriggerCam0GeneratorsClearQueuePulseMode, 1);
    write32(engine, Reg::TriggerCam0GeneratorsEnableQueueSelect, queued ? 1 : 0);
    // Rewriting the period here matters after applyQueueModeRegisters put kQueueOffMinimumPeriod
    // in its place.
    reapplyRate(engine);
    write32(engine, Reg::TriggerCam0PulseFormGeneratorsEnableSelect, 1);
    write32(engine, Reg::TriggerCam0GeneratorsClearQueuePulseMode, 0);
}

// Phase 2 makes the downscale's minimum 3.
void updateDownscaleMin(ParameterEngine& engine, const DownscalePair& pair) {
    setIntLimit(engine, pair.downscaleId, true, unsignedShadow(engine, pair.phaseId) + 1);
}

// Downscale 5 makes the phase's maximum 4.
void updatePhaseMax(ParameterEngine& engine, const DownscalePair& pair) {
    setIntLimit(engine, pair.phaseId, false, unsignedShadow(engine, pair.downscaleId) - 1);
}

// `fitsTiming` vets a downscale in range before it is written; the input downscale takes any.
template <typename TimingRule>
void setDownscale(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow,
                  const DownscalePair& pair, TimingRule fitsTiming) {
    // The check step refuses a downscale not above the phase shadow: with phase 3 a downscale of 3
    // is out of range and 4 passes. The timing rule runs only in the apply step, and its failure
    // throws kErrDownscaleOrStringType.
    uint32_t v = static_cast<uint32_t>(value.i);
    engine.runSetter(
        row, value, rethrow,
        [&] {
            engine.checkValue(row, value);
            if (v <= unsignedShadow(engine, pair.phaseId)) throw kErrOutOfRange;
        },
        [&] {
            if (!fitsTiming(v)) throw kErrDownscaleOrStringType;
            write32(engine, pair.downscale, v);
            // Moves the phase's maximum after the write so the tree keeps offering only phases
            // below the new downscale.
            updatePhaseMax(engine, pair);
        });
}

// The design counts the selected pulse from 1.
void setDownscalePhase(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow,
                       const DownscalePair& pair) {
    // Only the stored downscale bounds the phase here; no row range is checked. A negative input
    // becomes a large unsigned value and fails the check.
    uint32_t v = static_cast<uint32_t>(value.i);
    engine.runSetter(
        row, value, rethrow,
        [&] {
            if (v > unsignedShadow(engine, pair.downscaleId) - 1) throw kErrOutOfRange;
        },
        [&] {
            // Phase 0 is written as 1, phase 4 as 5.
            write32(engine, pair.selectedPulse, v + 1);
            updateDownscaleMin(engine, pair);
        });
}

}  // namespace

bool checkPulseTiming(ParameterEngine& engine, double rate) {
    return pulsesFit(engine, rate);
}

// Two passes: all generators together against the stored rate, then each generator alone against
// the read-back rate, since a setter running during the load checks against the rate the design
// carries back. Either failure returns false.
bool pulseTimingHoldsInLoad(ParameterEngine& engine) {
    const double rate = shadowDouble(engine, sdk::FG_TRIGGER_FRAMESPERSECOND);
    if (!checkPulseTiming(engine, rate)) return false;
    // Each pulse's setter meets the rate as the design carries it back.
    const double carried = currentRate(engine);
    for (int g = 0; g < kGeneratorCount; ++g) {
        const PulseTiming timing{.delay = checkedDelay(engine, g),
                                 .width = checkedWidth(engine, g),
                                 .downscale = unsignedShadow(engine, downscaleId(g))};
        if (!pulseTimingHolds({&timing, 1}, carried)) return false;
    }
    return true;
}

// Each downscale must be strictly greater than its phase, compared unsigned, matching the check
// its setter makes.
bool downscalesHoldInLoad(ParameterEngine& engine) {
    const auto holds = [&](int32_t downscale, int32_t phase) {
        return unsignedShadow(engine, downscale) > unsignedShadow(engine, phase);
    };
    if (!holds(sdk::FG_TRIGGERIN_DOWNSCALE, sdk::FG_TRIGGERIN_DOWNSCALE_PHASE)) return false;
    for (int g = 0; g < kGeneratorCount; ++g) {
        if (!holds(downscaleId(g), phaseId(g))) return false;
    }
    return true;
}

// The candidate downscale meets the generator's current delay and width and the read-back rate;
// the other generators are not consulted.
bool checkPulseTimingDownscale(ParameterEngine& engine, int generator, uint32_t downscale) {
    PulseTiming timing{.delay = checkedDelay(engine, generator), .width = 0.0, .downscale = downscale};
    timing.width = checkedWidth(engine, generator);
    return pulseTimingHolds({&timing, 1}, currentRate(engine));
}

bool checkPulseTimingDelay(ParameterEngine& engine, int generator, double delay) {
    PulseTiming timing{.delay = delay,
                       .width = checkedWidth(engine, generator),
                       .downscale = unsignedShadow(engine, downscaleId(generator))};
    return pulseTimingHolds({&timing, 1}, currentRate(engine));
}

bool checkPulseTimingWidth(ParameterEngine& engine, int generator, double width) {
    PulseTiming timing{.delay = checkedDelay(engine, generator),
                       .width = width,
                       .downscale = unsignedShadow(engine, downscaleId(generator))};
    return pulseTimingHolds({&timing, 1}, currentRate(engine));
}

// The clock is taken before runSetter so that both steps use one profile.
void setTriggerFramesPerSecond(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                               bool rethrow) {
    const AreaTriggerClock& clock = clockOf(engine);
    engine.runSetter(
        row, value, rethrow, [&] { engine.checkValue(row, value); },
        [&] {
            // The candidate rate is checked against every generator before the period register is
            // written; on failure nothing is written.
            if (!checkPulseTiming(engine, value.d)) throw kErrPulseTiming;
            write64(engine, Reg::TriggerCam0GeneratorsGeneratorMinimumPeriodNumber,
                    rateToPeriodRegister(clock, value.d));
        });
}

void setTriggerInDownscale(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                           bool rethrow) {
    // The trigger input has no pulse timing, so any downscale above the phase is accepted.
    setDownscale(engine, row, value, rethrow, kTriggerInDownscale, [](uint32_t) { return true; });
}

void setTriggerInDownscalePhase(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                bool rethrow) {
    setDownscalePhase(engine, row, value, rethrow, kTriggerInDownscale);
}

void setSendSoftwareTrigger(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                            bool rethrow) {
    uint32_t count = static_cast<uint32_t>(value.i);
    engine.runSetter(
        row, value, rethrow,
        [&] {
            // A count of 0 is refused; the maximum is 1 without queue and kQueueCapacity with it.
            if (count < 1 || count > softwareTriggerMaximum(engine)) throw kErrOutOfRange;
        },
        [&] {
            // Refusals come in this order: wrong mode, inactive trigger, then busy generator; the
            // busy test is made only when queueing is off.
            if (shadowInt(engine, sdk::FG_AREATRIGGERMODE) != kModeSoftware) throw kErrTriggerModeNotSoftware;
            if (shadowInt(engine, sdk::FG_TRIGGERSTATE) != kStateActive) throw kErrTriggerNotActive;
            if (shadowInt(engine, sdk::FG_TRIGGERQUEUE_MODE) == 0) {
                int32_t busy = 0;
                engine.callGetter(sdk::FG_SOFTWARETRIGGER_IS_BUSY, &busy);
                if (busy == 1) throw kErrGeneratorBusy;
            }
            writeSoftwarePulses(engine, count);
        });
}

void setTriggerMultiplyPulses(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                              bool rethrow) {
    uint32_t v = static_cast<uint32_t>(value.i);
    // The previous value is read before runSetter so that the apply step can tell a raise from a
    // lowering.
    uint32_t old = unsignedShadow(engine, sdk::FG_TRIGGER_MULTIPLY_PULSES);
    engine.runSetter(
        row, value, rethrow, [&] { engine.checkValue(row, value); },
        [&] {
            // The sequencer never sees a selected pulse above its downscale: raise the downscale first,
            // lower it last.
            if (old < v) {
                write32(engine, Reg::TriggerCam0GeneratorsSequenceDownscale, v);
                write32(engine, Reg::TriggerCam0GeneratorsSequenceSelectedPulse, v);
            } else {
                write32(engine, Reg::TriggerCam0GeneratorsSequenceSelectedPulse, v);
                write32(engine, Reg::TriggerCam0GeneratorsSequenceDownscale, v);
            }
            // Pulses the sequencer's downscale clear after both registers hold the new value.
            write32(engine, Reg::TriggerCam0GeneratorsClearDownscaleMode, kPulse);
        });
}

// Queue off: the fixed minimum period, a queue-full value of 1 and the queue disabled. Queue on:
// the period rebuilt from the rate, full at kQueueCapacity, and the queue enabled. Either way the
// pending flag is cleared.
void applyQueueModeRegisters(ParameterEngine& engine) {
    if (shadowInt(engine, sdk::FG_TRIGGERQUEUE_MODE) == 0) {
        write64(engine, Reg::TriggerCam0GeneratorsGeneratorMinimumPeriodNumber, kQueueOffMinimumPeriod);
        write32(engine, Reg::TriggerCam0GeneratorsQueueQueueFullValueNumber, 1);
        write32(engine, Reg::TriggerCam0GeneratorsQueueQueueEnabledSelect, 0);
    } else {
        reapplyRate(engine);
        write32(engine, Reg::TriggerCam0GeneratorsQueueQueueFullValueNumber, kQueueCapacity);
        write32(engine, Reg::TriggerCam0GeneratorsQueueQueueEnabledSelect, 1);
    }
    engine.state<AreaTriggerState>().queueRegistersPending = false;
}

void setTriggerQueueMode(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow) {
    engine.runSetter(
        row, value, rethrow,
        [&] {
            if (value.i != 0 && value.i != 1) throw kErrOutOfRange;
        },
        [&] {
            // In generator mode the registers are left untouched and only marked pending.
            if (shadowInt(engine, sdk::FG_AREATRIGGERMODE) == kModeGenerator) {
                engine.state<AreaTriggerState>().queueRegistersPending = true;
            } else {
                applyQueueModeRegisters(engine);
            }
            // The software trigger maximum follows the queue mode in both branches.
            updateSendSoftwareTriggerMax(engine);
        });
}

void setTriggerQueueFillLevelEventThreshold(ParameterEngine& engine, const ParamRow& row,
                                            const SetValue& value, bool rethrow) {
    // One setter serves both thresholds: the on-threshold id selects the on level, every other id
    // the off level.
    Reg key = row.id == sdk::FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD
                  ? Reg::TriggerCam0HysteresisOnLevelNumber
                  : Reg::TriggerCam0HysteresisOffLevelNumber;
    uint32_t v = static_cast<uint32_t>(value.i);
    engine.runSetter(
        row, value, rethrow, [&] { engine.checkValue(row, value); }, [&] { write32(engine, key, v); });
}

void setTriggerPulseFormGenDownscale(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                     bool rethrow) {
    // An id outside the generator blocks throws kErrNotAvailable before runSetter is reached.
    int generator = generatorOf(row);
    setDownscale(engine, row, value, rethrow, generatorDownscale(generator),
                 [&](uint32_t downscale) { return checkPulseTimingDownscale(engine, generator, downscale); });
}

void setTriggerPulseFormGenDownscalePhase(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                          bool rethrow) {
    setDownscalePhase(engine, row, value, rethrow, generatorDownscale(generatorOf(row)));
}

namespace {

// Delay and width share their contract: their row's range in microseconds, a tick count the register
// can hold, the generator's timing rule, then the register write.
template <typename TimingRule, typename WriteTicks>
void setPulseTicks(ParameterEngine& engine, const ParamRow& row, const SetValue& value, bool rethrow,
                   TimingRule fitsTiming, WriteTicks writeTicks) {
    // The generator is resolved before runSetter, so an unknown id throws before either step.
    int generator = generatorOf(row);
    engine.runSetter(
        row, value, rethrow,
        [&] {
            engine.checkValue(row, value);
            // The row range is checked first, then whether the tick count fits 32 bits.
            requireTicksFit(engine, value.d);
        },
        [&] {
            // The rule meets the candidate in microseconds; the register receives the tick count
            // converted with the same clock.
            if (!fitsTiming(engine, generator, value.d)) throw kErrPulseTiming;
            writeTicks(generator, microsecondsToTicks(clockOf(engine), value.d));
        });
}

}  // namespace

void setTriggerPulseFormGenDelay(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                 bool rethrow) {
    setPulseTicks(engine, row, value, rethrow, checkPulseTimingDelay, [&](int generator, uint64_t ticks) {
        // A zero tick count is written as one tick, so a delay of 0 reads back as one tick's worth
        // of microseconds. The cast keeps every bit because requireTicksFit capped the count at
        // kMaxTicks.
        write32(engine, kGeneratorRegisters[generator].delay, ticks == 0 ? 1 : static_cast<uint32_t>(ticks));
    });
}

void setTriggerPulseFormGenWidth(ParameterEngine& engine, const ParamRow& row, const SetValue& value,
                                 bool rethrow) {
    setPulseTicks(engine, row, value, rethrow, checkPulseTimingWidth, [&](int generator, uint64_t ticks) {
        // Width is written as a 64-bit value and zero is written unchanged.
        write64(engine, kGeneratorRegisters[generator].width, ticks);
    });
}

// Returns the read-back rate, which may differ slightly from the value last set.
void getTriggerFramesPerSecond(ParameterEngine& engine, const ParamRow&, void* out) {
    outCell<double>(out) = currentRate(engine);
}

void getTriggerPulseFormGenDelay(ParameterEngine& engine, const ParamRow& row, void* out) {
    outCell<double>(out) = delayOf(engine, generatorOf(row));
}

void getTriggerPulseFormGenWidth(ParameterEngine& engine, const ParamRow& row, void* out) {
    outCell<double>(out) = widthOf(engine, generatorOf(row));
}

// In generator mode this reports 0 without reading the status register.
void getTriggerExceededPeriodLimits(ParameterEngine& engine, const ParamRow&, void* out) {
    if (shadowInt(engine, sdk::FG_AREATRIGGERMODE) == kModeGenerator) {
        outCell<int32_t>(out) = 0;
        return;
    }
    uint32_t status = read32(engine, Reg::MonitoringReadQueueStatusStatus);
    outCell<int32_t>(out) = (status & kStatusPeriodLimitsExceeded) != 0 ? 1 : 0;
}

// Read in every mode, unlike the other status getters.
void getMissingCameraFrameResponse(ParameterEngine& engine, const ParamRow&, void* out) {
    uint32_t status = read32(engine, Reg::MonitoringReadQueueStatusStatus);
    outCell<int32_t>(out) = (status & kStatusMissingFrame) != 0 ? 1 : 0;
}

void getSoftwareTriggerIsBusy(ParameterEngine& engine, const ParamRow&, void* out) {
    if (shadowInt(engine, sdk::FG_AREATRIGGERMODE) != kModeSoftware) {
        outCell<int32_t>(out) = 0;
        return;
    }
    uint32_t maximumReached = read32(engine, Reg::TriggerCam0GeneratorsGeneratorMaximumReachedStatus);
    uint32_t queued = read32(engine, Reg::TriggerCam0GeneratorsQueueValueStatus);
    // Busy while the generator has not reached its maximum or while any pulse is queued.
    outCell<int32_t>(out) = (maximumReached == 0 || queued != 0) ? 1 : 0;
}

void getTriggerQueueFillLevel(ParameterEngine& engine, const ParamRow&, void* out) {
    int32_t& answer = outCell<int32_t>(out);
    // Generator mode and asynchronous stop report 0 without reading. Otherwise the full bit is
    // tested first, since then the reported level is kQueueCapacity whatever the count register
    // shows.
    if (shadowInt(engine, sdk::FG_AREATRIGGERMODE) == kModeGenerator ||
        shadowInt(engine, sdk::FG_TRIGGERSTATE) == kStateAsyncStop) {
        answer = 0;
        return;
    }
    if ((read32(engine, Reg::MonitoringReadQueueStatusStatus) & kStatusQueueFull) != 0) {
        answer = static_cast<int32_t>(kQueueCapacity);
        return;
    }
    uint32_t queued = read32(engine, Reg::TriggerCam0GeneratorsQueueValueStatus);
    if (queued != 0) {
        answer = static_cast<int32_t>(queued);
        return;
    }
    // An empty queue still holds the pulse the generator is waiting to release.
    answer = read32(engine, Reg::TriggerCam0GeneratorsGeneratorMaximumReachedStatus) != 0 ? 0 : 1;
}

void getSoftwareTriggerQueueFillLevel(ParameterEngine& engine, const ParamRow&, void* out) {
    if (shadowInt(engine, sdk::FG_AREATRIGGERMODE) != kModeSoftware) {
        outCell<int32_t>(out) = 0;
        return;
    }
    int32_t fillLevel = 0;
    engine.callGetter(sdk::FG_TRIGGERQUEUE_FILLLEVEL, &fillLevel);
    // Each queued trigger releases the multiply count of pulses: 3 queued with a multiply of 4
    // reports 12.
    uint32_t product =
        unsignedShadow(engine, sdk::FG_TRIGGER_MULTIPLY_PULSES) * static_cast<uint32_t>(fillLevel);
    outCell<int32_t>(out) = static_cast<int32_t>(product);
}

// Stopping only sets the clear to 1; starting rearms with the queue deselected.
void runTriggerGenerator(ParameterEngine& engine, bool run) {
    if (!run) {
        write32(engine, Reg::TriggerCam0GeneratorsClearQueuePulseMode, 1);
        return;
    }
    rearm(engine, false);
}

void runTriggerGeneratorQueued(ParameterEngine& engine) {
    rearm(engine, true);
}

// Pulses the missing-frame reset and the pulse-form generators' clear, in that order.
void resetMissingFrameAndPulseGenerators(ParameterEngine& engine) {
    write32(engine, Reg::MonitoringCheckForMissingFrameCam0ResetMissingMode, kPulse);
    write32(engine, Reg::TriggerCam0PulseFormGeneratorsClearMode, kPulse);
}

void clearTriggerDownscale(ParameterEngine& engine) {
    write32(engine, Reg::TriggerCam0DownscaleClearMode, kPulse);
}

void clearGeneratorsDownscale(ParameterEngine& engine) {
    write32(engine, Reg::TriggerCam0GeneratorsClearDownscaleMode, kPulse);
}

void updateTriggerInDownscaleMin(ParameterEngine& engine) {
    updateDownscaleMin(engine, kTriggerInDownscale);
}

void updateTriggerInDownscalePhaseMax(ParameterEngine& engine) {
    updatePhaseMax(engine, kTriggerInDownscale);
}

// Sets the software-trigger row's maximum to 1 or kQueueCapacity according to the stored queue
// mode.
void updateSendSoftwareTriggerMax(ParameterEngine& engine) {
    setIntLimit(engine, sdk::FG_SENDSOFTWARETRIGGER, false, softwareTriggerMaximum(engine));
}

void updateTriggerPulseFormGenDownscaleMin(ParameterEngine& engine, int generator) {
    updateDownscaleMin(engine, generatorDownscale(generator));
}

void updateTriggerPulseFormGenDownscalePhaseMax(ParameterEngine& engine, int generator) {
    updatePhaseMax(engine, generatorDownscale(generator));
}

}  // namespace korv::areatrigger
