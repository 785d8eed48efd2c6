#pragma once

// The frame-grabber runtime library as the applets bind it: loaded by name at run time and resolved
// function by function, so only the shapes of its entry points are declared here. The runtime handle
// comes first in every call but the two init functions.

#include <cstdint>

#include "base/ParameterNode.h"

namespace korv::grabkit5 {

using RuntimeHandle = void*;
using BoardHandle = void*;
using DesignHandle = void*;

using FgInitHandleSlaveAwareFn = RuntimeHandle (*)(const char* hapName, BoardHandle board,
                                                   DesignHandle design, int flags);
using FgInitHandleFn = RuntimeHandle (*)(const char* hapName, BoardHandle board, DesignHandle design);
using FgGetParameterIdByNameFn = int (*)(RuntimeHandle, const char* name);
using FgGetLastErrorNumberFn = int (*)(RuntimeHandle);

using FgGetAppletIdFn = int (*)(RuntimeHandle, const void* ignored);
using FgSetParameterFn = int (*)(RuntimeHandle, int id, const void* value, unsigned int dma);
using FgSetParameterWithTypeFn = int (*)(RuntimeHandle, int id, const void* value, unsigned int dma,
                                         int type);
using FgGetParameterFn = int (*)(RuntimeHandle, int id, void* value, unsigned int dma);
using FgGetParameterWithTypeFn = int (*)(RuntimeHandle, int id, void* value, unsigned int dma, int type);
using FgFreeParameterStringWithTypeFn = int (*)(RuntimeHandle, int id, const char* text, unsigned int dma,
                                                int type);
using FgSaveConfigFn = int (*)(RuntimeHandle, const char* fileName);
using FgLoadConfigFn = int (*)(RuntimeHandle, const char* fileName);
using FgAcquireFn = int (*)(RuntimeHandle, unsigned int dma, std::int64_t count);
using FgStopAcquireFn = int (*)(RuntimeHandle, unsigned int dma);
using FgGetLastPicNumberExFn = std::int64_t (*)(RuntimeHandle, int dma, std::int64_t memory);
using FgGetLastPicNumberBlockingExFn = std::int64_t (*)(RuntimeHandle, std::int64_t picture, int dma,
                                                        int timeout, std::int64_t memory);
using FgFreeGrabberFn = int (*)(RuntimeHandle);
using FgGetStatusExFn = std::int64_t (*)(RuntimeHandle, int param, std::int64_t data, int dma,
                                         std::int64_t memory);
using FgAcquireExFn = int (*)(RuntimeHandle, int dma, std::int64_t count, int flag, std::int64_t memory);
using FgStopAcquireExFn = int (*)(RuntimeHandle, int dma, std::int64_t memory, int flag);
using FgGetParameterInfoFn = ParameterNode* (*)(RuntimeHandle, int port);

}  // namespace korv::grabkit5
