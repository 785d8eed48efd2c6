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

}  // namespace korv::paraminfo
