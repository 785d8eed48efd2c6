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

bool TextFileLines::read(std::FILE* stream) {
    text.clear();
    cut.clear();
    std::rewind(stream);
    char chunk[16384];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) text.append(chunk, got);
    const bool complete = std::ferror(stream) == 0;
    const std::string_view all(text);
    std::size_t begin = 0;
    while (begin < all.size()) {
        const std::size_t end = all.find('\n', begin);
        if (end == std::string_view::npos) {
            cut.push_back(keptLine(all.substr(begin)));
            break;
        }
        cut.push_back(keptLine(all.substr(begin, end - begin)));
        begin = end + 1;
    }
    return complete;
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
