#pragma once

// The frame-grabber runtime stand-in, loaded by name and resolved function by function with the
// shapes of interfaces/grabkit5/Grabkit5.h. The runtime handle comes first in every call but the
// two init functions. Results below 0 are
// failures; Fg_getLastErrorNumber tells the last one (for a null handle: why the last init failed).

#include <cstdint>

#include "base/ParameterNode.h"

extern "C" {

void* Fg_InitHandleSlaveAware(const char* hapName, void* board, void* design, int flags);
void* Fg_InitHandle(const char* hapName, void* board, void* design);
int Fg_getLastErrorNumber(void* runtime);
// 0 for a name the design does not know.
int Fg_getParameterIdByName(void* runtime, const char* name);
int Fg_setParameterWithType(void* runtime, int id, const void* value, unsigned int dma, int type);
int Fg_getParameterWithType(void* runtime, int id, void* value, unsigned int dma, int type);
int Fg_freeParameterStringWithType(void* runtime, int id, const char* text, unsigned int dma, int type);
int Fg_setParameter(void* runtime, int id, const void* value, unsigned int dma);
int Fg_getParameter(void* runtime, int id, void* value, unsigned int dma);
// The design's tree of design parameters (port 0), owned by the runtime; null for other ports.
ParameterNode* Fg_getParameterInfo(void* runtime, int port);
int Fg_saveConfig(void* runtime, const char* fileName);
int Fg_loadConfig(void* runtime, const char* fileName);
int Fg_FreeGrabber(void* runtime);
int Fg_getAppletId(void* runtime, const void* ignored);

int Fg_AcquireEx(void* runtime, int dma, std::int64_t count, int flag, std::int64_t memory);
int Fg_stopAcquireEx(void* runtime, int dma, std::int64_t memory, int flag);
int Fg_Acquire(void* runtime, unsigned int dma, std::int64_t count);
int Fg_stopAcquire(void* runtime, unsigned int dma);
// Each call while an acquisition runs sees one more picture.
std::int64_t Fg_getLastPicNumberEx(void* runtime, int dma, std::int64_t memory);
std::int64_t Fg_getLastPicNumberBlockingEx(void* runtime, std::int64_t picture, int dma, int timeout,
                                           std::int64_t memory);
// Queries: sim/common/RuntimeIds.h.
std::int64_t Fg_getStatusEx(void* runtime, int query, std::int64_t data, int dma, std::int64_t memory);

// Shading is not supported: every call fails.
void* Fg_AllocShading(void* runtime, int set, int dma);
int Fg_FreeShading(void* runtime, void* shading);
int Shad_GetAccess(void* runtime, void* shading);
int Shad_FreeAccess(void* runtime, void* shading);
int Shad_GetMaxLine(void* runtime, void* shading);
int Shad_SetSubValueLine(void* runtime, void* shading, int x, int channel, float value);
int Shad_SetMultValueLine(void* runtime, void* shading, int x, int channel, float value);
int Shad_SetFixedPatternNoiseLine(void* runtime, void* shading, int x, int channel, int on);
int Shad_WriteActLine(void* runtime, void* shading, int line);
}
