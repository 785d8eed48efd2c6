#pragma once

#include <cstdint>
#include <string>

namespace korv::engine {

// The design's register catalogue as the design runtime reports it; registers are numbered 1 to count.
class RegisterCatalog {
public:
    virtual ~RegisterCatalog() = default;
    virtual std::int32_t count() const = 0;
    virtual std::string name(std::int32_t index) const = 0;
    virtual std::int32_t idByName(const std::string& name) const = 0;
    virtual std::int32_t bitWidth(std::int32_t id) const = 0;
    virtual bool writable(std::int32_t id) const = 0;
};

}  // namespace korv::engine
