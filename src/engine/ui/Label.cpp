/*
 * Typesets a label's text and paints its glyphs, from the back to the front: marks, shadow,
 * outline, letters. Measuring and painting work from three cached layouts, so a parent that asks
 * for sizes does not throw away the layout that is drawn. A change of style or box is noticed when
 * a cache is next used, but a change of text is not, so `SetText` has to empty the caches itself.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Interface.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Painter.h"

namespace Ovyn {
namespace {

constexpr float kUnbounded = 1e5f;
constexpr int kOutlineCopies = 8;
constexpr float kCaretWidth = 3;
constexpr float kSelectionAlpha = 0.35f;

// `pen` lies on the baseline and y runs upwards, so the box starts a descent below it and ends an
// ascent above.
Rect LineBox(Vec2 pen, float width, float em) {
    return {pen.x, pen.y - Font::kDescent * em, width, (Font::kAscent + Font::kDescent) * em};
}

}  // namespace

void Label::Describe(Description<Label>& type) {
    type.Base<Graphic>();
    type.Property("Text", &Label::Text, &Label::SetText);
    OVYN_FIELDS(type, FontSize, MinFontSize, LineSpacing, Alignment, Margin, Bold, Wrap, RichText, RightToLeft, Mirror);
}

void Label::SetText(std::string newText) {
    // Setting the same text again keeps the layouts.
    if (newText == text) return;
    text = std::move(newText);
    for (Cache* cache : {&drawn, &unbounded, &wrapped}) cache->layout.reset();
}

const TextLayout& Label::Typeset() const {
    return Typeset(drawn, Style(), TextRect().Size());
}

Rect Label::TextRect() const {
    return (IsMirrored() ? Margin.Mirrored() : Margin).Shrink(Frame::Of(*this).LocalRect());
}

float Label::PreferredWidth() const {
    return Measure(unbounded, kUnbounded).x + Margin.Total().x;
}

float Label::PreferredHeight(float width) const {
    // Only a wrapping label depends on the width that it is offered, less its margin.
    const Vec2 size = Wrap ? Measure(wrapped, width - Margin.Total().x) : Measure(unbounded, kUnbounded);
    return size.y + Margin.Total().y;
}

void Label::Paint(Painter& painter, const Rect&) const {
    const Vec2 origin = TextRect().Min();
    if (Marks) PaintMarks(painter, origin, *Marks);
    if (const auto* shadow = FindEnabled<Shadow>(Node())) PaintCopy(painter, origin + shadow->Offset, shadow->Color);
    if (const auto* outline = FindEnabled<Outline>(Node())) {
        for (int i = 0; i < kOutlineCopies; ++i) {
            // The copies stand 45 degrees apart: copy 2 is at a quarter turn, straight above by
            // the outline's width.
            const float angle = 2 * kPi * static_cast<float>(i) / kOutlineCopies;
            PaintCopy(painter, origin + Vec2(std::cos(angle), std::sin(angle)) * outline->Width, outline->Color);
        }
    }
    for (const PlacedGlyph& glyph : Typeset().Glyphs()) {
        // A colour of the glyph's own still fades with the label: alpha 0.5 in a label at 0.5
        // draws at 0.25.
        const Ovyn::Color color = glyph.Color ? glyph.Color->WithAlpha(glyph.Color->a * Color.a) : Color;
        painter.Letter(*glyph.Glyph, origin + glyph.Pen, Vec2(glyph.Size), color);
    }
}

void Label::ListGlyphs(std::vector<const Glyph*>& glyphs) const {
    for (const PlacedGlyph& glyph : Typeset().Glyphs()) glyphs.push_back(glyph.Glyph);
}

void Label::PrepareText(const std::string& upcoming) const {
    auto* system = World::Current().FindSystem<InterfaceSystem>();
    if (!system) return;
    // A layout apart from the caches, so the text that is showing stays as it is.
    const TextLayout layout(upcoming, Font::Sans(), Style(), TextRect().Size());
    std::vector<const Glyph*> glyphs;
    for (const PlacedGlyph& glyph : layout.Glyphs()) glyphs.push_back(glyph.Glyph);
    system->Prepare(glyphs);
}

bool Label::IsMirrored() const {
    return Mirror && Interface::IsRightToLeft();
}

TextStyle Label::Style() const {
    return {.Size = FontSize,
            .MinSize = MinFontSize,
            .LineSpacing = LineSpacing,
            .Alignment = IsMirrored() ? Mirrored(Alignment) : Alignment,
            .Bold = Bold,
            .Wrap = Wrap,
            .RichText = RichText,
            .RightToLeft = RightToLeft};
}

const TextLayout& Label::Typeset(Cache& cache, const TextStyle& style, Vec2 box) const {
    // The reference that this returns holds until the same cache is filled again or the text
    // changes.
    if (!cache.layout || cache.style != style || cache.box != box) {
        cache = {style, box, TextLayout(text, Font::Sans(), style, box)};
    }
    return *cache.layout;
}

Vec2 Label::Measure(Cache& cache, float width) const {
    return Typeset(cache, Style(), {width, kUnbounded}).Size();
}

// Paints in one colour, ignoring those of the glyphs, and fades with the label.
void Label::PaintCopy(Painter& painter, Vec2 origin, const Ovyn::Color& color) const {
    for (const PlacedGlyph& glyph : Typeset().Glyphs()) {
        painter.Letter(*glyph.Glyph, origin + glyph.Pen, Vec2(glyph.Size), color.WithAlpha(color.a * Color.a));
    }
}

void Label::PaintMarks(Painter& painter, Vec2 origin, const TextMarks& marks) const {
    const TextLayout& layout = Typeset();
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        // The end is exclusive: 2 to 5 marks characters 2, 3 and 4, and equal ends mark nothing.
        if (glyph.Source < marks.SelectionStart || glyph.Source >= marks.SelectionEnd) continue;
        painter.Box(LineBox(origin + glyph.Pen, glyph.Advance, glyph.Size), 0, marks.Color.WithAlpha(kSelectionAlpha));
    }
    if (!marks.Caret) return;
    // Half the caret's width to the left, so that it stands centred between two characters.
    const Vec2 pen = origin + layout.CaretPosition(*marks.Caret) - Vec2(kCaretWidth / 2, 0);
    painter.Box(LineBox(pen, kCaretWidth, layout.FontSize()), 0, marks.Color);
}

}  // namespace Ovyn
