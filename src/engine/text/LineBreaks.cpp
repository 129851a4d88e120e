#include "engine/text/LineBreaks.h"

#include <algorithm>

namespace Ovyn {
namespace {

constexpr float kSlack = 0.01f;  // lets a text fit into the very width that was measured for it

/// How many letters from the start fit; at least one, so that breaking always gets on.
size_t CountFitting(std::span<const Letter> letters, float width,
                    const std::function<float(const Letter&)>& advanceOf) {
    float used = 0;
    for (size_t count = 0; count < letters.size(); ++count) {
        used += advanceOf(letters[count]);
        if (used > width + kSlack) return std::max<size_t>(count, 1);
    }
    return letters.size();
}

}  // namespace

std::vector<std::span<Letter>> SplitParagraphs(std::span<Letter> letters) {
    std::vector<std::span<Letter>> paragraphs;
    for (auto start = letters.begin();;) {
        const auto end = std::ranges::find(start, letters.end(), U'\n', &Letter::Code);
        paragraphs.emplace_back(start, end);
        if (end == letters.end()) return paragraphs;
        start = end + 1;
    }
}

std::vector<std::span<Letter>> BreakLines(std::span<Letter> paragraph, float width,
                                          const std::function<float(const Letter&)>& advanceOf) {
    std::vector<std::span<Letter>> lines;
    for (std::span<Letter> rest = paragraph;;) {
        const size_t fitting = CountFitting(rest, width, advanceOf);
        if (fitting == rest.size()) {
            lines.push_back(rest);
            return lines;
        }
        size_t space = fitting;
        while (space > 0 && rest[space].Code != U' ') --space;
        lines.push_back(rest.first(space > 0 ? space : fitting));
        rest = rest.subspan(space > 0 ? space + 1 : fitting);
    }
}

}  // namespace Ovyn
