#pragma once

// Line reading shared by the file readers: a line ends at LF, and a CR before the LF is dropped, so
// files with either line end read the same. Lines are read whole (up to a generous cap), so a long
// line never turns into several.

#include <cstdio>
#include <string>
#include <string_view>

namespace korv::paraminfo {

// Bytes of a line that are kept; the rest of a longer line is skipped.
inline constexpr std::size_t kMaxLineLength = 65536;

// False at the end of the file when nothing was read.
bool readTextLine(std::FILE* stream, std::string& line);

// The whole stream from its start, read once. Lines are cut by the rules of readTextLine when they
// are visited and never stored, so a line costs the file no more than its bytes.
class TextFile {
public:
    static constexpr std::size_t kNoLine = std::string_view::npos;

    // False when the stream cannot be read; the text read so far is kept.
    bool read(std::FILE* stream);
    // The file at `path`, where fileReadable would answer true for it: false when it cannot be opened
    // so (the text is then empty), true when it was opened, even where a read failed (the text read
    // so far is kept, as read() keeps it).
    bool readFile(const char* path);
    // A line as readTextLine keeps it, with the offsets where it and the next line start (the text's
    // length after the last line).
    struct Line {
        std::string_view text;
        std::size_t start = 0;
        std::size_t next = 0;
    };
    Line lineAt(std::size_t start) const;
    // The start of the first line at or after `from` for which found(line) is true, or kNoLine.
    template <typename Found>
    std::size_t findLine(std::size_t from, Found found) const {
        while (from < text.size()) {
            const Line line = lineAt(from);
            if (found(line)) return from;
            from = line.next;
        }
        return kNoLine;
    }

private:
    std::string text;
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
