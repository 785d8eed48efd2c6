#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

// Constant tables assembled at compile time from shared blocks and an applet's own parts.
namespace korv::engine {

template <typename Part>
struct PartSize;
template <typename Element, std::size_t N>
struct PartSize<Element[N]> {
    static constexpr std::size_t value = N;
};
template <typename Element, std::size_t N>
struct PartSize<std::array<Element, N>> {
    static constexpr std::size_t value = N;
};

// The parts one after the other; each part is a C array or a std::array of `Element`.
template <typename Element, typename... Parts>
constexpr auto joinParts(const Parts&... parts) {
    std::array<Element, (PartSize<Parts>::value + ...)> joined{};
    std::size_t next = 0;
    ((std::ranges::copy(parts, joined.begin() + static_cast<std::ptrdiff_t>(next)),
      next += PartSize<Parts>::value),
     ...);
    return joined;
}

}  // namespace korv::engine
