#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/mosaikframe/TriggerProfile.h"
#include "paraminfo/ParameterNode.h"

namespace korv::mosaikframe {
namespace {

// The pixel clock of the simulator: 8 pixels per 8 ns tick, in MHz.
constexpr double kPixelFrequencyMax = 999.9999999999999;

}  // namespace

void readOutStartValues(engine::ParameterEngine& engine) {
    if (ParameterNode* node = engine.node(sdk::FG_CAMERASIMULATOR_PIXEL_FREQUENCY)) {
        node->data.floating.max = kPixelFrequencyMax;
    }
}

}  // namespace korv::mosaikframe
