/*
 * Registers monokromframe with the applet layer. A constant AppletDefinition carries its name,
 * version and board code, plus callbacks that return the design image, build the engine parameter
 * layer from monokromframe's profile for a wrapper instance, and answer Info queries.
 * appletDefinition() hands out that single object.
 */
#include "applet/AppletDefinition.h"

#include "designs/monokromframe/MonokromframeDesign.h"
#include "generated/common/frame/EngineLayer.h"
#include "generated/monokromframe/InfoTable.h"
#include "generated/monokromframe/Tables.h"

namespace korv::applet {

namespace {

// Moves the design's data and size into the applet layer's own DesignImage type.
DesignImage monokromframeImage() {
    const auto image = korv::designs::monokromframeDesignImage();
    return DesignImage{.data = image.data, .size = image.size};
}

// Each call builds a new layer, and the caller owns it through the returned unique_ptr.
std::unique_ptr<ParameterLayer> createLayer(FgTwWrapperImpl& instance) {
    return korv::engine::createEngineLayer(korv::monokromframe::profile(), instance);
}

const AppletDefinition definition{
    .identity = {.fixedName = "monokromframe",
                 .vendorName = "Korvane GmbH",
                 .version = "2.5",
                 .loadAppletId = 0,
                 .boardCode = korv::monokromframe::kBoardCode},
    .settingsCaseSensitive = true,
    .designImage = monokromframeImage,
    .createParameterLayer = createLayer,
    .info = korv::monokromframe::info,
};

}  // namespace

const AppletDefinition& appletDefinition() {
    return definition;
}

}  // namespace korv::applet
