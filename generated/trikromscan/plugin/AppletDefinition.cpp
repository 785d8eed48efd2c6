/*
 * Registers trikromscan with the applet framework through one fixed definition. It gives the
 * applet's name, version and board code, how to get its design image, how to build its parameter
 * layer and its info tables; appletDefinition() returns that single object.
 */
#include "applet/AppletDefinition.h"

#include "designs/trikromscan/TrikromscanDesign.h"
#include "generated/common/frame/EngineLayer.h"
#include "generated/trikromscan/InfoTable.h"
#include "generated/trikromscan/Tables.h"

namespace korv::applet {

namespace {

// Repackages the design's embedded image as the framework's data and size pair.
DesignImage trikromscanImage() {
    const auto image = korv::designs::trikromscanDesignImage();
    return DesignImage{.data = image.data, .size = image.size};
}

// Each grabber instance gets its own engine layer, built from the one shared profile.
std::unique_ptr<ParameterLayer> createLayer(FgTwWrapperImpl& instance) {
    return korv::engine::createEngineLayer(korv::trikromscan::profile(), instance);
}

// The settings file is read without regard to case: its keys, and so the "DTWA_" names, are upper-cased.
const AppletDefinition definition{
    .identity = {.fixedName = "trikromscan",
                 .vendorName = "Korvane GmbH",
                 .version = "2.5",
                 .loadAppletId = 0,
                 .boardCode = korv::trikromscan::kBoardCode},
    .settingsCaseSensitive = false,
    .designImage = trikromscanImage,
    .createParameterLayer = createLayer,
    .info = korv::trikromscan::info,
};

}  // namespace

const AppletDefinition& appletDefinition() {
    return definition;
}

}  // namespace korv::applet
