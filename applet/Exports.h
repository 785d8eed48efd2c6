/*
 * Declarations of the entry points every applet library exports, all through the export macro.
 * Std_entry creates an instance; every other function except Info takes an FgCell, the address of
 * the host's instance pointer, checks it and works on that instance. Fg_FreeGrabber destroys the
 * instance and nulls the cell, so it must be the last call on a cell. Results of the calls routed
 * to the runtime, of typed access and of shading are also stored as the instance's last error,
 * read back through Fg_getLastErrorNumber.
 */
#pragma once

// The 32 exported functions of every applet library.

#include <cstdint>

#include "applet/FgTwWrapper.h"
#include "platform/Export.h"

using FgCell = korv::applet::FgTwWrapper**;

// Returns the new instance; its arguments go to startInstance along with the applet definition.
KORV_C_EXPORT korv::applet::FgTwWrapper* Std_entry(void* board, int* errorCell, int flags);
// Takes no cell and runs without an instance.
KORV_C_EXPORT int Info(int query, int index, unsigned int flag, void* value, void* data);
KORV_C_EXPORT int Fg_getAppletId(FgCell cell, const void* ignored);
KORV_C_EXPORT int Fg_setParameterWithType(FgCell cell, int id, const void* value, unsigned int dma, int type);
KORV_C_EXPORT int Fg_getParameterWithType(FgCell cell, int id, void* value, unsigned int dma, int type);
KORV_C_EXPORT int Fg_freeParameterStringWithType(FgCell cell, int id, const char* text, unsigned int dma,
                                                 int type);
KORV_C_EXPORT int Fg_getNrOfParameter(FgCell cell);
KORV_C_EXPORT const char* Fg_getParameterName(FgCell cell, int index);
KORV_C_EXPORT int Fg_getParameterId(FgCell cell, int index);
KORV_C_EXPORT int Fg_getParameterIdByName(FgCell cell, const char* name);
KORV_C_EXPORT std::int64_t Fg_getStatusEx(FgCell cell, int param, std::int64_t data, int dma,
                                          std::int64_t memory);
KORV_C_EXPORT int Fg_saveConfig(FgCell cell, const char* fileName);
KORV_C_EXPORT int Fg_loadConfig(FgCell cell, const char* fileName);
KORV_C_EXPORT int Fg_AcquireEx(FgCell cell, int dma, std::int64_t count, int flag, std::int64_t memory);
KORV_C_EXPORT int Fg_stopAcquireEx(FgCell cell, int dma, std::int64_t memory, int flag);
KORV_C_EXPORT std::int64_t Fg_getLastPicNumberEx(FgCell cell, int dma, std::int64_t memory);
KORV_C_EXPORT std::int64_t Fg_getLastPicNumberBlockingEx(FgCell cell, std::int64_t picture, int dma,
                                                         int timeout, std::int64_t memory);
// Returns the runtime's free result, or kOk when there was no free function or handle to call.
KORV_C_EXPORT int Fg_FreeGrabber(FgCell cell);
KORV_C_EXPORT int Fg_getLastErrorNumber(FgCell cell);
KORV_C_EXPORT ParameterNode* Fg_getParameterInfo(FgCell cell, int port);
KORV_C_EXPORT int Fg_getParameterInfoXML(FgCell cell, int port, char* buffer, std::uint64_t* size);
// Returns null when no shading is available; the cause is left in the last error.
KORV_C_EXPORT void* Fg_AllocShading(FgCell cell, int a, int b, int c);
KORV_C_EXPORT int Fg_FreeShading(FgCell cell, void* shading);
KORV_C_EXPORT int Shad_SetSubValueLine(FgCell cell, void* shading, int a, int b, float value);
KORV_C_EXPORT int Shad_SetMultValueLine(FgCell cell, void* shading, int a, int b, float value);
KORV_C_EXPORT int Shad_SetFixedPatternNoiseLine(FgCell cell, void* shading, int a, int b, int value);
KORV_C_EXPORT int Shad_GetMaxLine(FgCell cell, void* shading);
KORV_C_EXPORT int Shad_GetAccess(FgCell cell, void* shading);
KORV_C_EXPORT int Shad_FreeAccess(FgCell cell, void* shading);
KORV_C_EXPORT int Shad_WriteActLine(FgCell cell, void* shading, int line);
// Returns 0 for an unknown name or a bad cell.
KORV_C_EXPORT std::uint64_t Fg_getEventMask(FgCell cell, const char* name);
KORV_C_EXPORT const char* Fg_getEventName(FgCell cell, std::uint64_t mask);
