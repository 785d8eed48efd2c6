#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// Constant tables checked as they are built. A table is made by a lambda, `checked<[] { return ...; }>`;
// its element type's `findProblem` names the first row that breaks the table's invariants, and the
// build stops there with the problem and the row (and the row it clashes with, where there is one) on
// the compiler's error line, e.g. (g++)
//   error: invalid application of 'sizeof' to incomplete type 'korv::engine::table_check::TableCheckFailed<
//   korv::engine::FixedText<66>{"an SDK id repeats: the first parameter takes the id of the second"},
//   korv::engine::FixedText<16>{"FG_EXAMPLE_GAIN"}, korv::engine::FixedText<9>{"FG_WIDTH"}>'
// or (clang) "in call to 'failed(&"an SDK id repeats..."[0], &"FG_EXAMPLE_GAIN"[0], &"FG_WIDTH"[0])'".
namespace korv::engine {

// What a check found: nothing, or the problem and the row's name (its id's name, key or table name),
// and for a clash, the name of the row that was there first.
struct TableFinding {
    const char* problem = nullptr;
    const char* row = nullptr;
    const char* heldBy = nullptr;
};

// Whether two texts are equal. Stops at the first difference: the compilers bound the steps of one
// constant evaluation, and most texts of a table differ early.
constexpr bool sameText(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// A text as a template argument, so that g++ prints it with the instantiation.
template <std::size_t N>
struct FixedText {
    char text[N]{};
    constexpr explicit FixedText(std::string_view source) { std::ranges::copy(source, text); }
};

namespace table_check {

// Reached only by a failing check: g++ shows the template arguments, clang the call's arguments.
template <FixedText Problem, FixedText Row>
constexpr bool failed(const char* problem, const char* row, const char* /*heldBy*/ = nullptr) {
    if (problem != nullptr && row != nullptr) throw "table check failed";
    return true;
}

// Never defined: a failed table check names it, and g++ prints its texts on the error line itself.
template <FixedText... ProblemAndRows>
struct TableCheckFailed;

}  // namespace table_check

template <auto Make>
consteval auto checkedTable() {
    constexpr auto table = Make();
    constexpr TableFinding finding = findProblem(table);
    if constexpr (finding.problem != nullptr) {
        constexpr std::string_view problem = finding.problem;
        constexpr std::string_view row = finding.row;
#if defined(__clang__)
        // clang prints text template arguments as numbers, a call's text arguments as text.
        static_assert(
            table_check::failed<FixedText<problem.size() + 1>(problem), FixedText<row.size() + 1>(row)>(
                finding.problem, finding.row, finding.heldBy));
#else
        constexpr std::string_view heldBy = finding.heldBy != nullptr ? finding.heldBy : "";
        using ProblemText = FixedText<problem.size() + 1>;
        using RowText = FixedText<row.size() + 1>;
        if constexpr (heldBy.empty()) {
            static_assert(sizeof(table_check::TableCheckFailed<ProblemText(problem), RowText(row)>) == 0);
        } else {
            static_assert(sizeof(table_check::TableCheckFailed<ProblemText(problem), RowText(row),
                                                               FixedText<heldBy.size() + 1>(heldBy)>) == 0);
        }
#endif
    }
    return table;
}

// Stops the constant evaluation that reaches it, naming the problem and the row in the compiler's
// message as a failed table check does; `finding` is a constant (a template argument's name, say).
template <const TableFinding& finding>
constexpr void stopBuild() {
    constexpr std::string_view problem = finding.problem;
    constexpr std::string_view row = finding.row;
    table_check::failed<FixedText<problem.size() + 1>(problem), FixedText<row.size() + 1>(row)>(
        finding.problem, finding.row);
}

// The table that `Make` returns, once its check has passed.
template <auto Make>
inline constexpr auto checked = checkedTable<Make>();

}  // namespace korv::engine
