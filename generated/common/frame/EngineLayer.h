#pragma once

#include <memory>

#include "generated/common/AppletProfile.h"
#include "generated/common/frame/ParameterLayer.h"

namespace korv::applet {
class AppletInstance;
}

namespace korv::engine {

// The parameter layer of an applet instance: the engine driven by the applet's profile, bound to the
// instance's runtime, design, settings and logger.
std::unique_ptr<applet::ParameterLayer> createEngineLayer(const AppletProfile& profile,
                                                          applet::AppletInstance& instance);

}  // namespace korv::engine
