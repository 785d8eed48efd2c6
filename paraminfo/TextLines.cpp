#include "paraminfo/TextLines.h"

namespace korv::paraminfo {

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

bool fileReadable(const char* path) {
    if (path == nullptr) return false;
    std::FILE* probe = std::fopen(path, "rb");
    if (probe == nullptr) return false;
    std::fclose(probe);
    return true;
}

void closeStream(std::FILE*& stream) {
    if (stream == nullptr) return;
    std::fflush(stream);
    std::fclose(stream);
    stream = nullptr;
}

}  // namespace korv::paraminfo
