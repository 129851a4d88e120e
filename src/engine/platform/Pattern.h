#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Ovyn {

/// A regular expression over UTF-8 text, compiled once, with Unicode-aware \s, \w and \b. Main thread only.
/// The work of a search is bounded, so that no text can stall a frame.
class Pattern {
public:
    enum class Outcome { NoMatch, Match, GaveUp };

    struct Result {
        Outcome outcome = Outcome::NoMatch;
        std::size_t begin = 0;  ///< Byte offsets of the match.
        std::size_t end = 0;
    };

    /// `stepLimit` bounds the backtracking of one search. Throws std::invalid_argument on a malformed expression.
    explicit Pattern(std::string_view expression, std::uint32_t stepLimit = 1'000'000);
    Pattern(Pattern&&) noexcept;
    Pattern& operator=(Pattern&&) noexcept;
    ~Pattern();

    /// The first match at or after byte `from`. Bytes that are not UTF-8 match nothing.
    Result Find(std::string_view text, std::size_t from = 0) const;
    bool Matches(std::string_view text) const { return Find(text).outcome == Outcome::Match; }

    /// The text with every match, left to right, replaced; none when a search gave up.
    std::optional<std::string> ReplaceAll(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled;
};

}  // namespace Ovyn
