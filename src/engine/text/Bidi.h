#pragma once

#include "engine/text/Markup.h"

#include <span>

/// The two steps from written Arabic to display form. Lines are broken between them: joining decides how wide the
/// letters are, and only whole lines can be reordered.
namespace Ovyn::Bidi {

bool IsRightToLeft(char32_t character);
bool HasRightToLeft(std::span<const Letter> letters);
/// Whether the first letter with a direction of its own reads from the right: the direction of a paragraph that is
/// as people write it.
bool StartsRightToLeft(std::span<const Letter> letters);
bool IsPresentationForm(char32_t character);

/// Whether two plain letters join when `second` is written after `first`.
bool WouldJoin(char32_t first, char32_t second);

/// Replaces letters by their joined forms, lam and alef by one ligature.
void Join(std::vector<Letter>& letters);

/// Puts one line into drawing order and mirrors its brackets.
void Reorder(std::span<Letter> line, bool rightToLeftParagraph);

}  // namespace Ovyn::Bidi
