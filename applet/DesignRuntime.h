#pragma once

// The frame's calls into the design runtime and the hardware-access library.

#include <cstdint>

#include "applet/RuntimeFunctions.h"

namespace korv::applet {

DesignHandle openDesignImage(const void* image, std::uint64_t size);
DesignHandle openDesignFile(const char* fileName, int boardCode);
void releaseDesign(DesignHandle design);
// Name of event i (counted from 0), or null when the design has no descriptor there.
const char* designEventName(DesignHandle design, int index);
int registerBitWidth(DesignHandle design, int registerId);
bool registerWritable(DesignHandle design, int registerId);
// True when registerId is one of the design's registers.
bool registerExists(DesignHandle design, int registerId);

int writeBoardRegister(BoardHandle board, std::uint32_t registerId, std::uint64_t value);
int readBoardRegister(BoardHandle board, std::uint32_t registerId, std::uint64_t* value);

}  // namespace korv::applet
