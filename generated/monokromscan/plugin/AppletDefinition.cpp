/*
 * Gathers monokromscan's identity, design image source, parameter-layer factory and Info handler
 * into one constant definition that appletDefinition() returns. Settings keys are matched without
 * regard to case.
 */
#include "applet/AppletDefinition.h"

#include "designs/monokromscan/MonokromscanDesign.h"
#include "generated/common/frame/EngineLayer.h"
#include "generated/monokromscan/InfoTable.h"
#include "generated/monokromscan/Tables.h"

namespace korv::applet {

namespace {

// Copies only the data pointer and size of the design's image into a DesignImage.
DesignImage monokromscanImage() {
    const auto image = korv::designs::monokromscanDesignImage();
    return DesignImage{.data = image.data, .size = image.size};
}

// Builds one parameter layer for this wrapper instance from monokromscan's applet profile. The
// caller owns the returned layer.
std::unique_ptr<ParameterLayer> createLayer(FgTwWrapperImpl& instance) {
    return korv::engine::createEngineLayer(korv::monokromscan::profile(), instance);
}

// The settings file is read without regard to case: its keys, and so the "DTWA_" names, are upper-cased.
const AppletDefinition definition{
    .identity = {.fixedName = "monokromscan",
                 .vendorName = "Korvane GmbH",
                 .version = "2.5",
                 .loadAppletId = 0,
                 .boardCode = korv::monokromscan::kBoardCode},
    .settingsCaseSensitive = false,
    .designImage = monokromscanImage,
    .createParameterLayer = createLayer,
    .info = korv::monokromscan::info,
};

}  // namespace

// Each call returns the same namespace-scope object, so the reference stays valid for the whole
// program.
const AppletDefinition& appletDefinition() {
    return definition;
}

}  // namespace korv::applet
