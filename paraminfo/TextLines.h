#pragma once

// Line reading shared by the file readers: a line ends at LF, and a CR before the LF is dropped, so
// files with either line end read the same. Lines are read whole (up to a generous cap), so a long
// line never turns into several.

#include <cstdio>
#include <string>

namespace korv::paraminfo {

// Bytes of a line that are kept; the rest of a longer line is skipped.
inline constexpr std::size_t kMaxLineLength = 65536;

// False at the end of the file when nothing was read.
bool readTextLine(std::FILE* stream, std::string& line);

// True when the file can be opened for reading; a null path cannot.
bool fileReadable(const char* path);

// Flushes and closes an open stream and empties the cell; an empty cell is left alone.
void closeStream(std::FILE*& stream);

}  // namespace korv::paraminfo
