#include "generated/common/areatrigger/OutputSources.h"

namespace korv::areatrigger {
namespace {

// A run of consecutive output-source values that map alike.
struct SourceRange {
    int32_t first;      // first value of the run
    int32_t count;      // values in the run
    int32_t source;     // source number of the first value
    int32_t inverted;   // polarity bit
    int32_t camAFirst;  // reported form of the first value, or -1 when values report themselves
};

constexpr SourceRange kSourceRanges[] = {
    {.first = 0, .count = 4, .source = 0, .inverted = 0, .camAFirst = 50},
    {.first = 6, .count = 4, .source = 0, .inverted = 1, .camAFirst = 60},
    {.first = 50, .count = 4, .source = 0, .inverted = 0, .camAFirst = -1},
    {.first = 60, .count = 4, .source = 0, .inverted = 1, .camAFirst = -1},
    {.first = 4, .count = 1, .source = 20, .inverted = 0, .camAFirst = -1},
    {.first = 5, .count = 1, .source = 20, .inverted = 1, .camAFirst = -1},
    {.first = 10, .count = 8, .source = 8, .inverted = 0, .camAFirst = -1},
    {.first = 20, .count = 8, .source = 8, .inverted = 1, .camAFirst = -1},
    {.first = 30, .count = 4, .source = 16, .inverted = 0, .camAFirst = -1},
    {.first = 40, .count = 4, .source = 16, .inverted = 1, .camAFirst = -1},
};

const SourceRange* findRange(int32_t value) {
    for (const SourceRange& range : kSourceRanges) {
        if (value >= range.first && value < range.first + range.count) return &range;
    }
    return nullptr;
}

}  // namespace

int32_t toCamASource(int32_t value) {
    const SourceRange* range = findRange(value);
    if (range == nullptr || range->camAFirst < 0) return value;
    return range->camAFirst + (value - range->first);
}

int32_t outputSourceIndex(int32_t value) {
    const SourceRange* range = findRange(value);
    return range == nullptr ? -1 : range->source + (value - range->first);
}

int32_t outputSourceInverted(int32_t value) {
    const SourceRange* range = findRange(value);
    return range == nullptr ? 0 : range->inverted;
}

}  // namespace korv::areatrigger
