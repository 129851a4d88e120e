/*
 * Text helpers for splitting, joining, trimming, ASCII case, strict number parsing and numbered
 * placeholders. They take views and return strings of their own, so a result does not depend on
 * the input staying alive.
 */
#include "engine/core/Strings.h"

#include <charconv>

namespace Ovyn {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses trailing text: "12px" stops after the 2 and gives none. from_chars
    // also refuses leading spaces and a plus sign.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // 'b' is 98 and the shift from 'a' to 'A' is -32, which gives 66, 'B'. Bytes outside the
        // 26 letters, such as those of UTF-8 sequences, stay as they are.
        if (c >= from && c < from + 26) c += to - from;
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever, so it gives the whole text as one piece.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from the left and do not overlap: "aaa" with "aa" replaced by "b" gives
    // "ba". An empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string ToUpperAscii(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLowerAscii(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string result;
    while (!pattern.empty()) {
        // The index is a single digit, so only the first ten values can be reached. With two
        // values, "{5}" is copied through one character at a time.
        const bool isPlaceholder = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' && pattern[1] >= '0' &&
                                   pattern[1] - '0' < std::ssize(values);
        result += isPlaceholder ? std::string_view(values.begin()[pattern[1] - '0']) : pattern.substr(0, 1);
        pattern.remove_prefix(isPlaceholder ? 3 : 1);
    }
    return result;
}

}  // namespace Ovyn
