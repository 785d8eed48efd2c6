/*
 * Copies a saved configuration file and appends a given number of generated lines of one shape,
 * and gives each shape a name for file names and command lines. Comment, unknown-key and empty
 * lines add nothing a load reads. The repeated-key shape repeats the first line after the "[Port
 * A]" header, or a width key when that header is missing. RemovedFile deletes its path when it is
 * destroyed.
 */
#include "bench/ExtraLines.h"

#include <cstdio>
#include <string_view>

namespace korv::bench {

namespace {

constexpr LineShapeName kShapes[] = {
    {LineShape::Empty, "empty"},
    {LineShape::Comment, "comment"},
    {LineShape::UnknownKey, "unknown-key"},
    {LineShape::RepeatedKey, "repeated-key"},
};

// The first line after the port section's header: a key every load reads.
std::string firstPortLine(std::string_view saved) {
    const std::size_t section = saved.find("[Port A]\n");
    // Without the header there is no port line to copy, so a fixed key stands in.
    if (section == std::string_view::npos) return "FG_WIDTH=1024;";
    const std::size_t begin = section + std::string_view("[Port A]\n").size();
    // With the header at 0, begin is 9. A missing newline gives npos, and substr then takes the
    // rest of the text.
    return std::string(saved.substr(begin, saved.find('\n', begin) - begin));
}

}  // namespace

std::span<const LineShapeName> lineShapes() {
    return kShapes;
}

bool writeWithExtraLines(const std::string& path, const std::string& saved, LineShape shape,
                         std::int64_t count) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::fwrite(saved.data(), 1, saved.size(), file);
    const std::string repeated = firstPortLine(saved);
    // A count of zero or less writes only the saved copy.
    for (std::int64_t i = 0; i < count; ++i) {
        const long long n = static_cast<long long>(i);
        switch (shape) {
            case LineShape::Empty:
                std::fputc('\n', file);
                break;
            case LineShape::Comment:
                std::fprintf(file, "# note %lld\n", n);
                break;
            case LineShape::UnknownKey:
                std::fprintf(file, "BenchExtra_P%lld=%lld;\n", n, n);
                break;
            case LineShape::RepeatedKey:
                std::fprintf(file, "%s\n", repeated.c_str());
                break;
        }
    }
    // The error flag covers every earlier write and can only be read before fclose.
    const bool written = std::ferror(file) == 0;
    return std::fclose(file) == 0 && written;
}

RemovedFile::~RemovedFile() {
    // The result of remove is ignored, so a file that is already gone is no error.
    std::remove(path.c_str());
}

}  // namespace korv::bench
