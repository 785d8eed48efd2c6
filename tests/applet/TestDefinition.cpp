// The test applet's definition: the test layer over the carried mosaikframe design.

#include "applet/AppletDefinition.h"
#include "designs/mosaikframe/MosaikframeDesign.h"
#include "tests/applet/TestLayer.h"

namespace korv::applet {
namespace {

DesignImage carriedImage() {
    const designs::EmbeddedFile image = designs::mosaikframeDesignImage();
    return DesignImage{.data = image.data, .size = image.size};
}

}  // namespace

DesignImage (*const testing::kCarriedImage)() = &carriedImage;

const AppletDefinition& appletDefinition() {
    static const AppletDefinition definition = testing::makeTestDefinition("mosaikframe", &carriedImage);
    return definition;
}

}  // namespace korv::applet
