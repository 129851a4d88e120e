#pragma once

#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Ovyn {

/// What a text input marks in its label, in characters.
struct TextMarks {
    int SelectionStart = 0;
    int SelectionEnd = 0;
    std::optional<int> Caret;
    Ovyn::Color Color;
};

/// A text. It draws its characters left to right as they come, so Arabic must be in display form (`Shaping`),
/// unless the label is `RightToLeft`.
class Label : public Graphic, public SizedContent {
public:
    float FontSize = 32;
    /// Above 0, a text that does not fit shrinks as far as this.
    float MinFontSize = 0;
    float LineSpacing = 1;
    TextAlignment Alignment = TextAlignment::Center;
    Insets Margin;
    bool Bold = false;
    bool Wrap = false;
    /// Reads `<b>`, `<size=…>` and `<color=…>`. Switch it off for anything that a player wrote.
    bool RichText = true;
    /// Takes Arabic as people write it, and shapes it line by line.
    bool RightToLeft = false;
    /// Swap left and right in the alignment and the margin while the interface reads from the right.
    bool Mirror = false;
    std::optional<TextMarks> Marks;

    static void Describe(Description<Label>& type);

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    /// The glyphs as they are drawn, from the bottom left corner of `TextRect`.
    const TextLayout& Typeset() const;
    /// The frame's rectangle inside the margin.
    Rect TextRect() const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter, const Rect& rect) const override;
    void ListGlyphs(std::vector<const Glyph*>& glyphs) const override;
    /// Readies the glyphs of a text that it is going to show, while a cover hides the cost.
    void PrepareText(const std::string& upcoming) const;

private:
    /// A layout of the present text, kept for as long as its style and box stay.
    struct Cache {
        TextStyle style;
        Vec2 box;
        std::optional<TextLayout> layout;
    };

    bool IsMirrored() const;
    TextStyle Style() const;
    const TextLayout& Typeset(Cache& cache, const TextStyle& style, Vec2 box) const;
    Vec2 Measure(Cache& cache, float width) const;
    void PaintCopy(Painter& painter, Vec2 origin, const Ovyn::Color& color) const;
    void PaintMarks(Painter& painter, Vec2 origin, const TextMarks& marks) const;

    std::string text;
    mutable Cache drawn;
    mutable Cache unbounded;
    mutable Cache wrapped;
};

}  // namespace Ovyn
