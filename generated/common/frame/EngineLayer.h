#pragma once

#include <memory>

#include "applet/ParameterLayer.h"
#include "generated/common/AppletProfile.h"

namespace korv::applet {
class FgTwWrapperImpl;
}

namespace korv::engine {

// The parameter layer of an applet instance: the engine driven by the applet's profile, bound to the
// instance's runtime, design, settings and logger.
std::unique_ptr<applet::ParameterLayer> createEngineLayer(const AppletProfile& profile,
                                                          applet::FgTwWrapperImpl& instance);

}  // namespace korv::engine
