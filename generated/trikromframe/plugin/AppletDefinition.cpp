/*
 * Registers trikromframe with the applet layer: its identity and board code, case-sensitive
 * settings, and hooks for the design image, the parameter layer and Info.
 */
#include "applet/AppletDefinition.h"

#include "designs/trikromframe/TrikromframeDesign.h"
#include "generated/common/frame/EngineLayer.h"
#include "generated/trikromframe/InfoTable.h"
#include "generated/trikromframe/Tables.h"

namespace korv::applet {

namespace {

DesignImage trikromframeImage() {
    // Only data and size pass into the applet layer's DesignImage.
    const auto image = korv::designs::trikromframeDesignImage();
    return DesignImage{.data = image.data, .size = image.size};
}

// Builds the layer on trikromframe's profile for this instance; the caller owns it.
std::unique_ptr<ParameterLayer> createLayer(FgTwWrapperImpl& instance) {
    return korv::engine::createEngineLayer(korv::trikromframe::profile(), instance);
}

const AppletDefinition definition{
    .identity = {.fixedName = "trikromframe",
                 .vendorName = "Korvane GmbH",
                 .version = "2.5",
                 .loadAppletId = 0,
                 .boardCode = korv::trikromframe::kBoardCode},
    .settingsCaseSensitive = true,
    .designImage = trikromframeImage,
    .createParameterLayer = createLayer,
    .info = korv::trikromframe::info,
};

}  // namespace

const AppletDefinition& appletDefinition() {
    return definition;
}

}  // namespace korv::applet
