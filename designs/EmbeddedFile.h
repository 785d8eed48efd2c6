#pragma once

// A file carried inside a library, embedded at build time.

#include <cstdint>

namespace korv::designs {

struct EmbeddedFile {
    const unsigned char* data;
    std::uint64_t size;
};

}  // namespace korv::designs
