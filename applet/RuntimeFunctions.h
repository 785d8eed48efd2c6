#pragma once

// The frame-grabber runtime library's entry points an instance calls, resolved by name when it
// starts; every entry is null when the library lacks the function.

#include "interfaces/grabkit5/Grabkit5.h"

namespace korv::applet {

using grabkit5::BoardHandle;
using grabkit5::DesignHandle;
using grabkit5::RuntimeHandle;

// Shading entries are looked up but never called; their shape does not matter here.
using RuntimeProc = void (*)();

struct RuntimeFunctionTable {
    grabkit5::FgGetAppletIdFn Fg_getAppletId = nullptr;
    grabkit5::FgSetParameterFn Fg_setParameter = nullptr;
    grabkit5::FgSetParameterWithTypeFn Fg_setParameterWithType = nullptr;
    grabkit5::FgGetParameterFn Fg_getParameter = nullptr;
    grabkit5::FgGetParameterWithTypeFn Fg_getParameterWithType = nullptr;
    grabkit5::FgFreeParameterStringWithTypeFn Fg_freeParameterStringWithType = nullptr;
    grabkit5::FgSaveConfigFn Fg_saveConfig = nullptr;
    grabkit5::FgLoadConfigFn Fg_loadConfig = nullptr;
    grabkit5::FgAcquireFn Fg_Acquire = nullptr;
    grabkit5::FgStopAcquireFn Fg_stopAcquire = nullptr;
    grabkit5::FgGetLastPicNumberExFn Fg_getLastPicNumberEx = nullptr;
    grabkit5::FgGetLastPicNumberBlockingExFn Fg_getLastPicNumberBlockingEx = nullptr;
    grabkit5::FgFreeGrabberFn Fg_FreeGrabber = nullptr;
    grabkit5::FgGetLastErrorNumberFn Fg_getLastErrorNumber = nullptr;
    grabkit5::FgGetStatusExFn Fg_getStatusEx = nullptr;
    grabkit5::FgAcquireExFn Fg_AcquireEx = nullptr;
    grabkit5::FgStopAcquireExFn Fg_stopAcquireEx = nullptr;
    grabkit5::FgGetParameterInfoFn Fg_getParameterInfo = nullptr;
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
