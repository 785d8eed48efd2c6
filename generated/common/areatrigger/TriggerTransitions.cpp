/*
 * Maps each change of area-trigger mode or trigger state to the ordered steps the design must
 * make, by looking the (old mode, old state, new mode, new state) quadruple up in one fixed table.
 * Step lists are shared arrays named after their steps in order, and the order is the order the
 * caller must apply them: for example, leaving external mode while active turns the external
 * select off before anything else. The table holds 36 rows, and each quadruple appears once.
 */
#include "generated/common/areatrigger/TriggerTransitions.h"

namespace korv::areatrigger {
namespace {

using S = TransitionStep;

// Rows share these arrays by span, so each must stay constexpr with static storage. Changing one
// changes every row that points at it.
constexpr S kHold[] = {S::Hold};
constexpr S kQueueClear[] = {S::QueueClear};
constexpr S kHoldQueueClear[] = {S::Hold, S::QueueClear};
constexpr S kResetRun[] = {S::Reset, S::Run};
constexpr S kResetReleaseRun[] = {S::Reset, S::Release, S::Run};
constexpr S kExternalOff[] = {S::ExternalOff};
constexpr S kHoldExternalOff[] = {S::Hold, S::ExternalOff};
constexpr S kQueuedStartRelease[] = {S::QueuedStart, S::Release};
constexpr S kHoldQueuedStartRelease[] = {S::Hold, S::QueuedStart, S::Release};
constexpr S kQueuedStartReleaseExternalOn[] = {S::QueuedStart, S::Release, S::ExternalOn};
constexpr S kHoldQueuedStartReleaseExternalOn[] = {S::Hold, S::QueuedStart, S::Release, S::ExternalOn};
constexpr S kHoldResetReleaseRun[] = {S::Hold, S::Reset, S::Release, S::Run};
constexpr S kExternalOffHoldResetReleaseRun[] = {S::ExternalOff, S::Hold, S::Reset, S::Release, S::Run};
constexpr S kExternalOffHoldQueuedStartRelease[] = {S::ExternalOff, S::Hold, S::QueuedStart, S::Release};
// An empty list answers both "nothing to do" rows and lookups that match no row.
constexpr std::span<const S> kNone{};

// Short aliases keep each table row on one line. The values come from the header's mode and state
// constants.
constexpr int32_t G = kModeGenerator;
constexpr int32_t E = kModeExternal;
constexpr int32_t W = kModeSoftware;
constexpr int32_t A = kStateActive;
constexpr int32_t AS = kStateAsyncStop;
constexpr int32_t SS = kStateSyncStop;

// 18 rows change state within one mode (6 per mode), 6 change mode while active, and 12 change
// mode while stopped. A resume from sync stop in external or software mode holds the generators
// first, and a resume from async stop does not, since async stop already held them.
constexpr TriggerTransition kTransitions[] = {
    // State changes in generator mode.
    {.oldMode = G, .oldState = A, .newMode = G, .newState = AS, .steps = kHoldQueueClear},
    {.oldMode = G, .oldState = A, .newMode = G, .newState = SS, .steps = kQueueClear},
    {.oldMode = G, .oldState = AS, .newMode = G, .newState = A, .steps = kResetReleaseRun},
    {.oldMode = G, .oldState = SS, .newMode = G, .newState = A, .steps = kResetRun},
    {.oldMode = G, .oldState = SS, .newMode = G, .newState = AS, .steps = kHold},
    {.oldMode = G, .oldState = AS, .newMode = G, .newState = SS, .steps = kNone},
    // State changes in external mode.
    {.oldMode = E, .oldState = A, .newMode = E, .newState = AS, .steps = kHoldExternalOff},
    {.oldMode = E, .oldState = A, .newMode = E, .newState = SS, .steps = kExternalOff},
    {.oldMode = E, .oldState = AS, .newMode = E, .newState = A, .steps = kQueuedStartReleaseExternalOn},
    {.oldMode = E, .oldState = SS, .newMode = E, .newState = A, .steps = kHoldQueuedStartReleaseExternalOn},
    {.oldMode = E, .oldState = SS, .newMode = E, .newState = AS, .steps = kHold},
    {.oldMode = E, .oldState = AS, .newMode = E, .newState = SS, .steps = kNone},
    // State changes in software mode.
    {.oldMode = W, .oldState = A, .newMode = W, .newState = AS, .steps = kHold},
    {.oldMode = W, .oldState = A, .newMode = W, .newState = SS, .steps = kNone},
    {.oldMode = W, .oldState = AS, .newMode = W, .newState = A, .steps = kQueuedStartRelease},
    {.oldMode = W, .oldState = SS, .newMode = W, .newState = A, .steps = kHoldQueuedStartRelease},
    {.oldMode = W, .oldState = SS, .newMode = W, .newState = AS, .steps = kHold},
    {.oldMode = W, .oldState = AS, .newMode = W, .newState = SS, .steps = kNone},
    // Mode changes while active.
    {.oldMode = G, .oldState = A, .newMode = E, .newState = A, .steps = kHoldQueuedStartReleaseExternalOn},
    {.oldMode = G, .oldState = A, .newMode = W, .newState = A, .steps = kHoldQueuedStartRelease},
    {.oldMode = E, .oldState = A, .newMode = G, .newState = A, .steps = kExternalOffHoldResetReleaseRun},
    {.oldMode = E, .oldState = A, .newMode = W, .newState = A, .steps = kExternalOffHoldQueuedStartRelease},
    {.oldMode = W, .oldState = A, .newMode = G, .newState = A, .steps = kHoldResetReleaseRun},
    {.oldMode = W, .oldState = A, .newMode = E, .newState = A, .steps = kHoldQueuedStartReleaseExternalOn},
    // Mode changes while stopped: only leaving for the generator stops it by clearing its queue.
    {.oldMode = G, .oldState = AS, .newMode = E, .newState = AS, .steps = kNone},
    {.oldMode = G, .oldState = AS, .newMode = W, .newState = AS, .steps = kNone},
    {.oldMode = E, .oldState = AS, .newMode = G, .newState = AS, .steps = kQueueClear},
    {.oldMode = E, .oldState = AS, .newMode = W, .newState = AS, .steps = kNone},
    {.oldMode = W, .oldState = AS, .newMode = G, .newState = AS, .steps = kQueueClear},
    {.oldMode = W, .oldState = AS, .newMode = E, .newState = AS, .steps = kNone},
    {.oldMode = G, .oldState = SS, .newMode = E, .newState = SS, .steps = kNone},
    {.oldMode = G, .oldState = SS, .newMode = W, .newState = SS, .steps = kNone},
    {.oldMode = E, .oldState = SS, .newMode = G, .newState = SS, .steps = kQueueClear},
    {.oldMode = E, .oldState = SS, .newMode = W, .newState = SS, .steps = kNone},
    {.oldMode = W, .oldState = SS, .newMode = G, .newState = SS, .steps = kQueueClear},
    {.oldMode = W, .oldState = SS, .newMode = E, .newState = SS, .steps = kNone},
};

}  // namespace

// Hands out the whole table, in the order of the rows below.
std::span<const TriggerTransition> triggerTransitions() {
    return kTransitions;
}

std::span<const TransitionStep> transitionSteps(int32_t oldMode, int32_t oldState, int32_t newMode,
                                                int32_t newState) {
    // A linear scan; with every quadruple unique, the first match is the only one.
    for (const TriggerTransition& row : kTransitions) {
        if (row.oldMode == oldMode && row.oldState == oldState && row.newMode == newMode &&
            row.newState == newState) {
            return row.steps;
        }
    }
    // Reached when nothing changed, when mode and state changed at once, or when a value lies
    // outside the mode and state sets. In each case the caller gets no steps.
    return kNone;
}

}  // namespace korv::areatrigger
