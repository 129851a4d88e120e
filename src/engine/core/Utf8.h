#pragma once

#include <string>
#include <string_view>

/// Strings are UTF-8; lengths and limits count characters, never bytes.
namespace Ovyn::Utf8 {

/// Each malformed byte reads as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Encode(char32_t character);
/// The text with each malformed byte replaced.
std::string Repaired(std::string_view text);
int Length(std::string_view text);
/// Up to `count` characters from `first` on.
std::string Substring(std::string_view text, int first, int count);

}  // namespace Ovyn::Utf8
