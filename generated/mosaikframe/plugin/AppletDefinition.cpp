/*
 * Registers mosaikframe with the applet layer through one definition: the applet's name and board
 * code, case-sensitive settings, and hooks that supply the design image, build the parameter layer
 * from mosaikframe's profile and answer Info.
 */
#include "applet/AppletDefinition.h"

#include "designs/mosaikframe/MosaikframeDesign.h"
#include "generated/common/frame/EngineLayer.h"
#include "generated/mosaikframe/InfoTable.h"
#include "generated/mosaikframe/Tables.h"

namespace korv::applet {

namespace {

DesignImage mosaikframeImage() {
    // Re-wraps the design's data and size as the applet layer's DesignImage.
    const auto image = korv::designs::mosaikframeDesignImage();
    return DesignImage{.data = image.data, .size = image.size};
}

// The caller owns the returned layer, which runs on mosaikframe's profile for this instance.
std::unique_ptr<ParameterLayer> createLayer(FgTwWrapperImpl& instance) {
    return korv::engine::createEngineLayer(korv::mosaikframe::profile(), instance);
}

const AppletDefinition definition{
    .identity = {.fixedName = "mosaikframe",
                 .vendorName = "Korvane GmbH",
                 .version = "2.5",
                 .loadAppletId = 0,
                 .boardCode = korv::mosaikframe::kBoardCode},
    .settingsCaseSensitive = true,
    .designImage = mosaikframeImage,
    .createParameterLayer = createLayer,
    .info = korv::mosaikframe::info,
};

}  // namespace

const AppletDefinition& appletDefinition() {
    return definition;
}

}  // namespace korv::applet
