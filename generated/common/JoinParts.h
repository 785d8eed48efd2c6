#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

// Constant tables assembled at compile time from shared blocks and an applet's own parts.
namespace korv::engine {

namespace join_parts {

template <typename Part>
struct ArrayPart : std::false_type {};
template <typename Item, std::size_t N>
struct ArrayPart<Item[N]> : std::true_type {
    using Element = Item;
    static constexpr std::size_t size = N;
};
template <typename Item, std::size_t N>
struct ArrayPart<std::array<Item, N>> : std::true_type {
    using Element = Item;
    static constexpr std::size_t size = N;
};

template <typename Part, typename Element>
constexpr bool isArrayOf() {
    if constexpr (ArrayPart<Part>::value)
        return std::is_convertible_v<const typename ArrayPart<Part>::Element&, Element>;
    return false;
}

// A part is a C array or a std::array of the list's elements (a shared run), or one element.
template <typename Part, typename Element>
inline constexpr bool kIsPart = std::is_same_v<Part, Element> || isArrayOf<Part, Element>();

template <typename Part, typename Element>
constexpr std::size_t partSize() {
    if constexpr (std::is_same_v<Part, Element>) return 1;
    if constexpr (isArrayOf<Part, Element>()) return ArrayPart<Part>::size;
    return 0;
}

}  // namespace join_parts

// The parts one after the other; each part is a C array or a std::array of `Element`, or one
// `Element` (a register list's own key: `registerList(..., sharedRun, Reg::ExampleGain)`).
template <typename Element, typename... Parts>
constexpr auto joinParts(const Parts&... parts) {
    constexpr bool partsFit = (join_parts::kIsPart<Parts, Element> && ...);
    static_assert(partsFit,
                  "each part of a joined list must be a C array or a std::array of the list's elements "
                  "(a shared run), or one element: a register list takes `Reg::Key` or an array of keys");
    if constexpr (!partsFit) {
        return std::array<Element, 0>{};
    } else {
        std::array<Element, (join_parts::partSize<Parts, Element>() + ... + 0)> joined{};
        std::size_t next = 0;
        const auto append = [&]<typename Part>(const Part& part) {
            if constexpr (std::is_same_v<Part, Element>) {
                joined[next++] = part;
            } else {
                for (const auto& element : part) joined[next++] = element;
            }
        };
        (append(parts), ...);
        return joined;
    }
}

// A list written in place with zero or more elements, `listOf<ParamRow>({})` or
// `listOf<ParamRow>({row, ...})`: the first element goes inside the braces, the declaration stays.
struct NoElements {};

template <typename Element>
constexpr std::array<Element, 0> listOf(NoElements) {
    return {};
}

template <typename Element, std::size_t N>
constexpr std::array<Element, N> listOf(const Element (&elements)[N]) {
    std::array<Element, N> list{};
    for (std::size_t i = 0; i < N; ++i) list[i] = elements[i];
    return list;
}

}  // namespace korv::engine
