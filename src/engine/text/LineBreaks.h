#pragma once

#include "engine/text/Markup.h"

#include <functional>
#include <span>

namespace Ovyn {

/// The runs between line feeds; there is always at least one.
std::vector<std::span<Letter>> SplitParagraphs(std::span<Letter> letters);

/// Breaks a paragraph at spaces into lines no wider than `width`, and inside a word that is wider by itself.
/// The space at a break belongs to neither line.
std::vector<std::span<Letter>> BreakLines(std::span<Letter> paragraph, float width,
                                          const std::function<float(const Letter&)>& advanceOf);

}  // namespace Ovyn
