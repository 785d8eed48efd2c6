#pragma once

// Line reading shared by the file readers: a line ends at LF, and a CR before the LF is dropped, so
// files with either line end read the same. Lines are read whole (up to a generous cap), so a long
// line never turns into several.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace korv::paraminfo {

// Bytes of a line that are kept; the rest of a longer line is skipped.
inline constexpr std::size_t kMaxLineLength = 65536;

// False at the end of the file when nothing was read.
bool readTextLine(std::FILE* stream, std::string& line);

// The whole stream from its start, read once and cut into lines by the rules of readTextLine. The
// views point into `text`, which the object owns.
class TextFileLines {
public:
    // False when the stream cannot be read; the lines read so far are kept.
    bool read(std::FILE* stream);
    const std::vector<std::string_view>& lines() const { return cut; }

private:
    std::string text;
    std::vector<std::string_view> cut;
};

// True when the path names a regular file that can be opened for reading; a null path, a device, a
// pipe or a folder cannot.
bool fileReadable(const char* path);

// Opens a regular file for reading ("rb"), or for update ("r+b") unless `readOnly`; null as
// fileReadable answers false.
std::FILE* openForReading(const char* path, bool readOnly);

// Flushes and closes an open stream and empties the cell; an empty cell is left alone.
void closeStream(std::FILE*& stream);

}  // namespace korv::paraminfo
