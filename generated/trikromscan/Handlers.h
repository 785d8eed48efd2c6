#pragma once

// Handlers that trikromscan's parameter table names: the shared families and the line-scan block.
#include "generated/common/Handlers.h"
#include "generated/common/camsim/CameraSimulatorHandlers.h"
#include "generated/common/debug/DebugHandlers.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/common/geometry/OutputFormatHandlers.h"
#include "generated/common/lut/LutHandlers.h"
#include "generated/common/status/StatusHandlers.h"
