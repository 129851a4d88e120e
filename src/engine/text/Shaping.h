#pragma once

#include "engine/text/Font.h"

#include <string>
#include <string_view>

/// Turns Arabic as people write it into its display form: letters joined, and characters in the order in which a
/// label draws them, left to right. Each line is converted on its own; a line without Arabic keeps its order.
namespace Ovyn::Shaping {

enum class DigitMode {
    Arabic,   ///< U+0660 to U+0669
    Farsi,    ///< U+06F0 to U+06F9
    English,  ///< ASCII
    Context,  ///< as they were typed
};

/// The display form of plain text, such as a player's. With `leftToRightContext` the words of a mixed line are
/// ordered as in an English sentence.
std::string Convert(std::string_view text, DigitMode digits, bool leftToRightContext = false);

/// `Convert` for text that comes without a context, such as a chat message: each paragraph reads in the direction of
/// its first letter that has one, so "Hi يا شباب" stays an English sentence and "يا شباب hi" an Arabic one.
std::string ConvertAsWritten(std::string_view text, DigitMode digits);

/// `Convert` after breaking the text into lines no wider than `width`, so that they read top to bottom.
std::string ConvertWrapped(std::string_view text, float width, const Font& font, float fontSize, FontStyle style,
                           DigitMode digits, bool leftToRightContext = false);

/// The display form of one of the game's own texts. Label tags and placeholders such as `{0}` stay whole.
std::string Shape(std::string_view text, bool keepDiacritics = false, bool hindiDigits = false);

bool IsRightToLeft(char32_t character);

/// Marks, embeddings, overrides and isolates: invisible characters that change the order of the others.
bool IsDirectionControl(char32_t character);

/// What a player wrote, without direction controls and without what `font` cannot draw, so that it reads the same
/// on every screen. Line breaks stay.
std::string Drawable(std::string_view text, const Font& font);

/// Whether the text holds Arabic letters that would be joined had it been shaped.
bool HasUnshapedArabic(std::string_view text);

}  // namespace Ovyn::Shaping
