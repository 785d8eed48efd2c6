#pragma once

// The parameter layer uses the applets' one set of result codes.
#include "base/ErrorCodes.h"

namespace korv::engine {
using namespace korv::errors;
}  // namespace korv::engine
