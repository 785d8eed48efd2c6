#pragma once

// Helpers of the fuzz targets: a scratch file for parsers that read from a path, and a reader of the
// fuzzer's bytes.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

    // Overwrites the file in place and then cuts it to size: a file truncated to empty and written
    // again is flushed to disk when closed (ext4 does so for replaced files), which would cost each
    // input a disk write.
    bool write(const std::uint8_t* data, std::size_t size) const {
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (file < 0) {
            return false;
        }
        std::size_t written = 0;
        while (written < size) {
            const ssize_t count = ::pwrite(file, data + written, size - written, static_cast<off_t>(written));
            if (count <= 0) {
                break;
            }
            written += static_cast<std::size_t>(count);
        }
        const bool cut = ::ftruncate(file, static_cast<off_t>(size)) == 0;
        return ::close(file) == 0 && cut && written == size;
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
