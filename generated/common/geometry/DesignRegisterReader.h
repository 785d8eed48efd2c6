#pragma once

#include <cstdint>

#include "generated/common/RegisterKeys.h"

namespace korv::geometry {

// Reads one 32-bit design register; a failed read is thrown as the runtime's code. The geometry and
// camera-simulator computations read their few registers through it, so they run against the engine
// in the applet and against plain tables in tests.
class DesignRegisterReader {
public:
    virtual ~DesignRegisterReader() = default;
    virtual uint32_t readRegister(engine::Reg key) = 0;
};

}  // namespace korv::geometry
