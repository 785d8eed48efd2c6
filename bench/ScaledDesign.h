#pragma once

// mosaikframe's design with extra design parameters, each under a category of the design's tree,
// so that direct design-parameter access publishes them and the catalogue grows with them.

#include <string>

namespace korv::bench {

// Writes "mosaikframe.hap" with `extra` more parameters into `folder`; false on a write failure.
bool writeScaledDesign(const std::string& baseDesignPath, const std::string& folder, int extra);

}  // namespace korv::bench
