#pragma once

// Entry points of the frame-grabber runtime library, resolved by name when an instance starts.
// The runtime handle always comes first; every entry is null when the library lacks the function.

#include <cstdint>

#include "paraminfo/ParameterNode.h"

namespace korv::applet {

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
// Shading entries are looked up but never called; their shape does not matter here.
using RuntimeProc = void (*)();

struct RuntimeFunctionTable {
    FgGetAppletIdFn Fg_getAppletId = nullptr;
    FgSetParameterFn Fg_setParameter = nullptr;
    FgSetParameterWithTypeFn Fg_setParameterWithType = nullptr;
    FgGetParameterFn Fg_getParameter = nullptr;
    FgGetParameterWithTypeFn Fg_getParameterWithType = nullptr;
    FgFreeParameterStringWithTypeFn Fg_freeParameterStringWithType = nullptr;
    FgSaveConfigFn Fg_saveConfig = nullptr;
    FgLoadConfigFn Fg_loadConfig = nullptr;
    FgAcquireFn Fg_Acquire = nullptr;
    FgStopAcquireFn Fg_stopAcquire = nullptr;
    FgGetLastPicNumberExFn Fg_getLastPicNumberEx = nullptr;
    FgGetLastPicNumberBlockingExFn Fg_getLastPicNumberBlockingEx = nullptr;
    FgFreeGrabberFn Fg_FreeGrabber = nullptr;
    FgGetLastErrorNumberFn Fg_getLastErrorNumber = nullptr;
    FgGetStatusExFn Fg_getStatusEx = nullptr;
    FgAcquireExFn Fg_AcquireEx = nullptr;
    FgStopAcquireExFn Fg_stopAcquireEx = nullptr;
    FgGetParameterInfoFn Fg_getParameterInfo = nullptr;
    RuntimeProc Fg_AllocShading = nullptr;
    RuntimeProc Fg_FreeShading = nullptr;
    RuntimeProc Shad_GetMaxLine = nullptr;
    RuntimeProc Shad_SetSubValueLine = nullptr;
    RuntimeProc Shad_SetMultValueLine = nullptr;
    RuntimeProc Shad_SetFixedPatternNoiseLine = nullptr;
    RuntimeProc Shad_GetAccess = nullptr;
    RuntimeProc Shad_FreeAccess = nullptr;
    RuntimeProc Shad_WriteActLine = nullptr;
};

}  // namespace korv::applet
