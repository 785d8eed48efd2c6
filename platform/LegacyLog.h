#pragma once

// The legacy text log: writers given a cell that holds a stdio stream or null. Every writer does
// nothing while the cell holds null.

#include <cstdio>

namespace korv::platform {

using LegacyLogCell = std::FILE*;

void logTrace(LegacyLogCell* cell, const char* text);
void logNote(LegacyLogCell* cell, const char* text);
void logError(LegacyLogCell* cell, const char* text);
void logInfoLine(LegacyLogCell* cell, const char* text, int value);
void logErrorLine(LegacyLogCell* cell, const char* text, const char* detail, int value);
void logErrorLine(LegacyLogCell* cell, const char* text, const char* detail, double value);
// Writes printf-style text without flushing.
void logFormatted(LegacyLogCell* cell, const char* format, ...);
void logHeader(LegacyLogCell* cell);
void logClose(LegacyLogCell* cell);

}  // namespace korv::platform
