/*
 * Reads text as lines, either byte by byte from a stream or from a whole file held in memory and
 * cut on demand; both cap a line before dropping one final CR, so the two ways agree on every
 * line.
 */
#include "paraminfo/TextLines.h"

#include <algorithm>

#include "platform/os/Os.h"

namespace korv::paraminfo {

namespace {

// One line as readTextLine keeps it: capped, then without a final CR.
std::string_view keptLine(std::string_view raw) {
    std::string_view line = raw.substr(0, std::min(raw.size(), kMaxLineLength));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

bool readTextLine(std::FILE* stream, std::string& line) {
    line.clear();
    bool readAny = false;
    int c = 0;
    // An empty line still counts as read; bytes past the cap are consumed but dropped, so the next
    // call starts at the next line.
    while ((c = std::getc(stream)) != EOF) {
        readAny = true;
        if (c == '\n') break;
        if (line.size() < kMaxLineLength) line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return readAny;
}

bool TextFile::read(std::FILE* stream) {
    return os::readWholeFile(stream, text);
}

bool TextFile::readFile(const char* path) {
    text.clear();
    return os::readRegularFile(path, text) != os::FileRead::NotOpened;
}

// For "ab\r\ncd", lineAt(0) gives "ab" with next 4, and lineAt(4) gives "cd" with next 6, the
// text's length.
TextFile::Line TextFile::lineAt(std::size_t start) const {
    const std::string_view rest = std::string_view(text).substr(start);
    const std::size_t end = rest.find('\n');
    return {.text = keptLine(rest.substr(0, end)),
            .start = start,
            .next = end == std::string_view::npos ? text.size() : start + end + 1};
}

bool fileReadable(const char* path) {
    std::FILE* probe = os::openRegularFileForReading(path);
    if (probe == nullptr) return false;
    std::fclose(probe);
    return true;
}

std::FILE* openForReading(const char* path, bool readOnly) {
    std::FILE* stream = os::openRegularFileForReading(path);
    // A failed reopen closes the first stream and returns null.
    if (stream != nullptr && !readOnly) stream = std::freopen(path, "r+b", stream);
    return stream;
}

void closeStream(std::FILE*& stream) {
    if (stream == nullptr) return;
    std::fflush(stream);
    std::fclose(stream);
    stream = nullptr;
}

}  // namespace korv::paraminfo
