#pragma once

// The simulation core behind the stand-in libraries: aprun, korv_hw and grabkit5 are thin
// layers over these functions, so that all of them act on one process-wide board store.

#include <cstdint>

extern "C" {

void* korvSimDesignOpenFile(const char* fileName, std::int32_t boardCode, std::int32_t flags);
void* korvSimDesignOpenImage(const void* image, std::uint64_t size, std::int32_t flags);
std::int32_t korvSimDesignRelease(void* design);
std::int32_t korvSimDesignRegisterCount(void* design);
const char* korvSimDesignRegisterName(void* design, std::int32_t index);
std::int32_t korvSimDesignRegisterIdByName(void* design, const char* name);
std::int32_t korvSimDesignRegisterBitWidth(void* design, std::int32_t registerId);
std::int32_t korvSimDesignRegisterWritable(void* design, std::int32_t registerId);
const void* korvSimDesignEventDescriptor(void* design, std::int32_t index);

std::int32_t korvSimHwWrite(void* board, std::uint32_t registerId, std::uint64_t value);
std::int32_t korvSimHwRead(void* board, std::uint32_t registerId, std::uint64_t* value);

void* korvSimRtInit(const char* hapName, void* board, void* design, std::int32_t flags);
std::int32_t korvSimRtLastError(void* handle);
std::int32_t korvSimRtIdByName(void* handle, const char* name);
std::int32_t korvSimRtSet(void* handle, std::int32_t id, const void* value, std::uint32_t dma,
                          std::int32_t type);
std::int32_t korvSimRtGet(void* handle, std::int32_t id, void* value, std::uint32_t dma, std::int32_t type);
std::int32_t korvSimRtFreeString(void* handle, std::int32_t id, const char* text, std::uint32_t dma,
                                 std::int32_t type);
void* korvSimRtParameterInfo(void* handle, std::int32_t port);
std::int32_t korvSimRtSaveConfig(void* handle, const char* fileName);
std::int32_t korvSimRtFree(void* handle);
std::int32_t korvSimRtAppletId(void* handle);
std::int32_t korvSimRtAcquire(void* handle, std::int32_t dma, std::int64_t count);
std::int32_t korvSimRtStop(void* handle, std::int32_t dma);
std::int64_t korvSimRtLastPicture(void* handle, std::int32_t dma);
std::int64_t korvSimRtWaitPicture(void* handle, std::int64_t picture, std::int32_t dma);
std::int64_t korvSimRtStatus(void* handle, std::int32_t query, std::int32_t dma);
// Counts the runtime libraries in the process: +1 when one is loaded, -1 when it is unloaded.
std::int32_t korvSimRtLibraryLoaded(std::int32_t delta);
// Stores and returns the "not supported" code for a valid handle.
std::int32_t korvSimRtNotSupported(void* handle);
}
