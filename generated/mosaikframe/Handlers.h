#pragma once

// Handlers that mosaikframe's parameter table names. Each family declares its own here or includes
// its header here.
#include "generated/common/Handlers.h"
#include "generated/common/areatrigger/AreaTriggerGenerator.h"
#include "generated/common/areatrigger/AreaTriggerModes.h"
#include "generated/common/areatrigger/AreaTriggerRouting.h"
#include "generated/common/camsim/CameraSimulatorHandlers.h"
#include "generated/common/debug/DebugHandlers.h"
#include "generated/common/geometry/GeometryHandlers.h"
#include "generated/common/geometry/OutputFormatHandlers.h"
#include "generated/common/lut/LutHandlers.h"
#include "generated/common/status/StatusHandlers.h"
