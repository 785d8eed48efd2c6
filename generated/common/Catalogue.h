#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace korv::engine {

// The catalogue of one instance: filled once at start-up, only read afterwards.
struct Catalogue {
    std::map<int32_t, int32_t> processOfPort;
    std::map<std::string, int32_t> parameterIdsByName;
    std::map<std::string, int32_t> designParameterIdsByName;
    std::map<int32_t, std::string> parameterNamesByIndex;
    std::map<std::string, uint64_t> eventMasksByName;
    std::map<uint64_t, std::string> eventNamesByMask;
};

inline constexpr int kMaxDesignEvents = 64;

}  // namespace korv::engine
