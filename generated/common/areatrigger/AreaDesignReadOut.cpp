/*
 * Runs the area-scan start-up read-out: the shared design description, the profile's design start
 * values if it has any, a generator stop with clear mode held at 1, then the output selects reset;
 * any exception ends the steps silently and leaves the later ones undone.
 */
#include "generated/common/areatrigger/AreaDesignReadOut.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "generated/common/areatrigger/AreaTriggerAccess.h"
#include "generated/common/areatrigger/AreaTriggerGenerator.h"
#include "generated/common/areatrigger/AreaTriggerProfile.h"
#include "generated/common/designinfo/DesignReadOut.h"

namespace korv::areatrigger {
namespace {

// GPO 0..7, then Front GPO 0..1, with the same start values as the output select rows.
constexpr int32_t kMappedOutputSelectStart[kOutputSelectCount] = {60, 61, 5, 5, 5, 5, 5, 5, 60, 61};

void stopGeneratorCleared(engine::ParameterEngine& engine) {
    // Clear mode is 1 only while the generator stops, so the stop also clears its queue.
    write32(engine, Reg::TriggerCam0PulseFormGeneratorsClearMode, 1);
    runTriggerGenerator(engine, false);
    write32(engine, Reg::TriggerCam0PulseFormGeneratorsClearMode, 0);
}

}  // namespace

void readDesignInfo(engine::ParameterEngine& engine) {
    try {
        designinfo::readDesignDescription(engine);
        const engine::AreaTriggerProfile* profile = engine.profile().areaTrigger;
        if (profile != nullptr && profile->designStartValues != nullptr) profile->designStartValues(engine);
        stopGeneratorCleared(engine);
        std::copy(std::begin(kMappedOutputSelectStart), std::end(kMappedOutputSelectStart),
                  engine.state<AreaTriggerState>().mappedOutputSelects);
    } catch (...) {
        // The read-out reports nothing; start-up goes on with the defaults.
    }
}

}  // namespace korv::areatrigger
