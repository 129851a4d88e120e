#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Ovyn {

/// Empty pieces are kept: "a,,b" gives three, and "" one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Without leading and trailing ASCII white space.
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
/// The whole text as a number; none for anything else, or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

/// Puts the values in place of {0}, {1}... of a text from content. Other braces stay, and values are not rescanned.
template <class... Values>
std::string Fill(std::string_view pattern, const Values&... values) {
    return FillPlaceholders(pattern, {fmt::to_string(values)...});
}

}  // namespace Ovyn
