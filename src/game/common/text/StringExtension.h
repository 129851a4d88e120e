#pragma once

#include <string>
#include <string_view>

#include "game/common/values/UDateTime.h"

namespace Ovyn::StringExtension {

/// The display form of Arabic text: joined, in drawing order, without diacritics and with Western digits.
std::string FixRtlLetters(std::string_view text);

/// The same for what a player wrote, in which nothing counts as a tag or a placeholder and digits stay as typed.
std::string FixPlayerText(std::string_view text);

/// Gives the letters that stand alone in already shaped text their base codes back.
std::string FixLetters(std::string_view text);

/// Only the digits of the text, with the Arabic-Indic ones as ASCII.
std::string ReplaceAllArabicDigits(std::string_view text);

/// The ASCII digit for an ASCII or Arabic-Indic digit; 0 for any other character.
char32_t AsAsciiDigit(char32_t character);

/// "3 hours ago", ready for a label.
std::string TimeAgo(DateTime time, bool isArabic, DateTime now = Common::UDateTime::Now());

}  // namespace Ovyn::StringExtension
