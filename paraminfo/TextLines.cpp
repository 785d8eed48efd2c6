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
    while ((c = std::getc(stream)) != EOF) {
        readAny = true;
        if (c == '\n') break;
        if (line.size() < kMaxLineLength) line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return readAny;
}

bool TextFile::read(std::FILE* stream) {
    text.clear();
    std::rewind(stream);
    // The size, where the stream tells it, lets the text be read without growing twice its size.
    if (std::fseek(stream, 0, SEEK_END) == 0) {
        const long end = std::ftell(stream);
        if (end > 0) text.reserve(static_cast<std::size_t>(end));
    }
    std::rewind(stream);
    char chunk[16384];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) text.append(chunk, got);
    return std::ferror(stream) == 0;
}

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
