#pragma once

// Configuration files grown by lines that no load takes a value from, in the shapes a file can hold:
// empty lines, comments, keys no applet reads, and a key the applet reads standing again and again
// after its first line.

#include <cstdint>
#include <span>
#include <string>

namespace korv::bench {

enum class LineShape { Empty, Comment, UnknownKey, RepeatedKey };

struct LineShapeName {
    LineShape shape;
    const char* name;  // one word, usable in a file name and on a command line
};
std::span<const LineShapeName> lineShapes();

// Writes `saved` (a saved configuration file) followed by `count` lines of `shape`; false when the
// file cannot be written.
bool writeWithExtraLines(const std::string& path, const std::string& saved, LineShape shape,
                         std::int64_t count);

// Removes the file at the path when it goes.
class RemovedFile {
public:
    explicit RemovedFile(std::string path) : path(std::move(path)) {}
    ~RemovedFile();
    RemovedFile(const RemovedFile&) = delete;
    RemovedFile& operator=(const RemovedFile&) = delete;
    const std::string& name() const { return path; }

private:
    std::string path;
};

}  // namespace korv::bench
