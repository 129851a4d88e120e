#pragma once

#include <string>
#include <string_view>

/// Finds and masks the words of catalogues/Profanity.json, however they are disguised. Arabic diacritics are removed
/// first. A text made to exhaust the search counts as profane, and is masked whole.
namespace Ovyn::ProfanityFilter {

bool ContainsProfanity(std::string_view text);

/// The text without its diacritics, and with "****" for each word found.
std::string ReplaceProfanity(std::string_view text);

/// The text without its diacritics, and with each word found between the two marks.
std::string MarkProfanity(std::string_view text, std::string_view prefix, std::string_view suffix);

}  // namespace Ovyn::ProfanityFilter
