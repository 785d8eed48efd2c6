#pragma once

// Helpers of the fuzz targets: a scratch file for parsers that read from a path, and a reader of the
// fuzzer's bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

namespace korv::fuzz {

// A file of this process under the temporary folder; the name ends in `suffix`.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& suffix) {
        std::random_device random;
        path = (std::filesystem::temp_directory_path() /
                ("korvfuzz-" + std::to_string(random()) + "-" + std::to_string(random()) + suffix))
                   .string();
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    bool write(const std::uint8_t* data, std::size_t size) const {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr) {
            return false;
        }
        const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
        return std::fclose(file) == 0 && written;
    }
    const char* name() const { return path.c_str(); }

private:
    std::string path;
};

// Takes values off the front of the input; past its end every value is 0.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    bool empty() const { return position >= size; }
    template <typename Value>
    Value take() {
        Value value{};
        std::uint8_t bytes[sizeof(Value)] = {};
        for (auto& byte : bytes) {
            byte = position < size ? data[position++] : 0;
        }
        std::memcpy(&value, bytes, sizeof(Value));
        return value;
    }
    // Up to `limit` bytes into `out`; the count taken.
    std::size_t takeBytes(std::uint8_t* out, std::size_t limit) {
        const std::size_t count = std::min(limit, size - std::min(position, size));
        if (count > 0) {
            std::memcpy(out, data + position, count);
        }
        position += count;
        return count;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};

}  // namespace korv::fuzz
