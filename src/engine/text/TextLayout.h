#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/text/Font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Ovyn {

/// Where a text stands in its box. The baseline row puts the first baseline on the box's middle; the midline row
/// centres the height of the capitals there.
enum class TextAlignment {
    // clang-format off
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
    BaselineLeft, Baseline, BaselineRight,
    MidlineLeft, Midline, MidlineRight,
    // clang-format on
};

/// Left for right and right for left, in the same row.
TextAlignment Mirrored(TextAlignment alignment);

struct TextStyle {
    float Size = 32;
    float MinSize = 0;  ///< above 0, a text that is too large for its box shrinks as far as this
    float LineSpacing = 1;
    TextAlignment Alignment = TextAlignment::Center;
    bool Bold = false;
    bool Wrap = false;
    bool RichText = true;
    bool RightToLeft = false;  ///< the text is as people write it, and is shaped line by line

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    const Ovyn::Glyph* Glyph = nullptr;
    char32_t Code = 0;
    Vec2 Pen{0};     ///< on the baseline, from the box's bottom left corner
    float Size = 0;  ///< of one em
    float Advance = 0;
    std::optional<Ovyn::Color> Color;  ///< from a tag
    int Source = 0;                    ///< its index among the text's characters
    bool RightToLeft = false;
};

/// The glyphs of a text, placed in a box.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const Font& font, const TextStyle& style, Vec2 box);

    /// Line after line, each from left to right.
    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }
    Vec2 Size() const { return size; }
    /// The style's size, or what it shrank to.
    float FontSize() const { return fontSize; }
    bool Overflows() const { return overflows; }

    /// The point on the baseline where a caret stands before the character `index`.
    Vec2 CaretPosition(int index) const;
    /// The caret index, up to `length`, that is nearest to a point.
    int CaretIndexAt(Vec2 point, int length) const;

private:
    struct Line {
        size_t firstGlyph = 0;
        size_t glyphsEnd = 0;
        int firstSource = 0;
        float width = 0;
        float em = 0;  ///< its largest size
        Vec2 origin{0};
    };
    class Typesetter;

    void Align(const TextStyle& style, Vec2 box);

    std::vector<PlacedGlyph> glyphs;
    std::vector<Line> lines;
    Vec2 size{0};
    float fontSize = 0;
    bool overflows = false;
};

}  // namespace Ovyn
