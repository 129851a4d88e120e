/*
 * Sets a text into lines of glyphs inside a box, at smaller sizes if the style lets it shrink, and
 * tells where a caret stands among them. The constructor has a `Typesetter` decode, parse and join
 * the text once and then set it at one size after another. Each pass stacks the lines downward
 * from the origin; `Align` then moves them into the box, once, because it adds to the pens already
 * there. Glyphs end up in display order, so the caret methods go by each one's `Source` instead of
 * its place in the list.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Utf8.h"
#include "engine/text/Bidi.h"
#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Ovyn {
namespace {

// `TextAlignment` counts through three columns row by row, so value / 3 is the row and value % 3
// the column: BottomRight is 8, row 2 and column 2. `Row` has to keep the order of that enum's
// rows.
constexpr int kColumns = 3;
enum class Row { Top, Middle, Bottom, Baseline, Midline };

constexpr float kCapitalHeight = 0.71f;  // em
constexpr float kShrinkStep = 0.95f;
constexpr float kLargestSizeTag = 1000;
constexpr float kOverflowTolerance = 1;

struct SpanStyle {
    float scale = 1;  ///< of the text's own size, so that a span shrinks with it
    FontStyle font = FontStyle::Normal;
    std::optional<Color> color;
};

std::optional<Color> ReadColor(std::string_view text) {
    constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"red", {1, 0, 0}},    {"green", {0, 1, 0}}, {"blue", {0, 0, 1}},
        {"yellow", {1, 1, 0}}, {"white", kWhite},    {"black", kBlack},
    };
    for (const auto& [name, color] : kNamed) {
        if (text == name) return color;
    }
    return Color::FromHex(text);
}

// Tags apply in list order and the last of a kind wins. Sizes replace each other instead of
// multiplying: in a style of size 32, a value of 48 gives a scale of 1.5 and "50%" gives 0.5.
SpanStyle Resolve(const std::vector<Tag>& tags, const TextStyle& style) {
    SpanStyle span{.font = style.Bold ? FontStyle::Bold : FontStyle::Normal};
    for (const Tag& tag : tags) {
        if (tag.Name == "b") span.font = FontStyle::Bold;
        if (tag.Name == "color") span.color = ReadColor(tag.Value);
        if (tag.Name == "size") {
            // `strtof` stops at a percent sign and gives 0 where there is no number, so the range
            // check leaves the scale alone for unreadable, zero, negative and huge values.
            const float value = std::strtof(tag.Value.c_str(), nullptr);
            if (value > 0 && value <= kLargestSizeTag)
                span.scale = value / (tag.Value.ends_with('%') ? 100 : style.Size);
        }
    }
    return span;
}

}  // namespace

// Only the column flips: BottomLeft is 6 in column 0 and becomes 6 - 0 + 2 = 8, BottomRight. The
// middle column maps to itself.
TextAlignment Mirrored(TextAlignment alignment) {
    const int value = static_cast<int>(alignment);
    const int column = value % kColumns;
    return static_cast<TextAlignment>(value - column + (kColumns - 1 - column));
}

/// Sets one text into lines, at as many sizes as it takes to find one that fits.
class TextLayout::Typesetter {
public:
    Typesetter(std::string_view source, const Font& font, const TextStyle& style) : font(font), style(style) {
        const std::u32string codes = Utf8::Decode(source);
        text = style.RichText ? MarkedText::Parse(codes) : MarkedText::Plain(codes);
        for (const auto& tags : text.Spans) spans.push_back(Resolve(tags, style));
        // A single presentation form anywhere marks the whole text as already in display form;
        // joining and reordering it again would scramble it.
        shapes = style.RightToLeft && std::ranges::none_of(codes, Bidi::IsPresentationForm);
        if (shapes) Bidi::Join(text.Letters);
    }

    /// Leaves the lines stacked downward from y = 0, each starting at x = 0.
    void Set(TextLayout& layout, float size, float width) {
        // `Place` measures with this size, so it has to be set before any line is broken.
        fontSize = size;
        layout = {};
        layout.fontSize = size;
        // Every pass works on a fresh copy, because breaking and reordering move letters in place
        // and the next size must start from the original order.
        std::vector<Letter> letters = text.Letters;
        int nextSource = 0;
        for (const std::span<Letter> paragraph : SplitParagraphs(letters)) {
            // Display form keeps no trace of the order it was written in, so any Arabic in it makes it read from
            // the right.
            const bool rightToLeft = shapes ? Bidi::StartsRightToLeft(paragraph) : Bidi::HasRightToLeft(paragraph);
            const size_t end = paragraph.data() + paragraph.size() - letters.data();
            for (const std::span<Letter> line : Break(paragraph, width, rightToLeft)) {
                // The first index is read before `AddLine` reorders the letters. An empty line has
                // none to read and takes the index carried over from the text before it.
                AddLine(layout, line, line.empty() ? nextSource : line.front().Source, rightToLeft);
                // The largest index counts, not the last letter's, since the line may now be in
                // display order. Two steps lead past the break: a line that ends with character 4
                // hands on 6.
                if (!line.empty()) nextSource = std::ranges::max(line, {}, &Letter::Source).Source + 2;
            }
            if (end < letters.size()) nextSource = letters[end].Source + 1;
        }
    }

private:
    std::vector<std::span<Letter>> Break(std::span<Letter> paragraph, float width, bool rightToLeft) const {
        if (!style.Wrap) return {paragraph};
        const auto advanceOf = [this](const Letter& letter) { return Place(letter).Advance; };
        if (shapes || !rightToLeft) return BreakLines(paragraph, width, advanceOf);

        // Arabic in display form begins at its right end, so that is where its first line is taken from.
        std::ranges::reverse(paragraph);
        // The spans point into the reversed paragraph, so turning each one round restores its
        // display order: "DCBA" becomes "ABCD", breaks into "AB" and "CD", and ends as the lines
        // "BA" and "DC".
        const auto lines = BreakLines(paragraph, width, advanceOf);
        for (const std::span<Letter> line : lines) std::ranges::reverse(line);
        return lines;
    }

    void AddLine(TextLayout& layout, std::span<Letter> letters, int firstSource, bool rightToLeft) const {
        // Reordering has to wait until the lines are broken, because words fill lines in reading
        // order.
        if (shapes) Bidi::Reorder(letters, rightToLeft);
        // An empty line takes the text's own size, so that it keeps its height. Others start from
        // 0, so that a line made only of small spans stays low.
        Line line{.firstGlyph = layout.glyphs.size(), .firstSource = firstSource, .em = letters.empty() ? fontSize : 0};
        for (const Letter& letter : letters) {
            PlacedGlyph& glyph = layout.glyphs.emplace_back(Place(letter));
            glyph.Pen.x = line.width;
            line.width += glyph.Advance;
            line.em = std::max(line.em, glyph.Size);
        }
        line.glyphsEnd = layout.glyphs.size();

        const float height = (Font::kAscent + Font::kDescent) * line.em;
        // `LineSpacing` stretches every line but the first, and the extra space falls above the
        // line, as its baseline is measured up from the new bottom.
        layout.size.y += layout.lines.empty() ? height : height * style.LineSpacing;
        layout.size.x = std::max(layout.size.x, line.width);
        line.origin.y = Font::kDescent * line.em - layout.size.y;
        layout.lines.push_back(line);
    }

    // Serves both for measuring while lines are broken and for the final glyphs, so the two agree
    // on widths. The pen stays at 0 until `AddLine` sets it.
    PlacedGlyph Place(const Letter& letter) const {
        const SpanStyle& span = spans[letter.Span];
        const Glyph& glyph = font.Find(letter.Code, span.font);
        const float size = fontSize * span.scale;
        return {.Glyph = &glyph,
                .Code = letter.Code,
                .Size = size,
                .Advance = glyph.Advance * size,
                .Color = span.color,
                .Source = letter.Source,
                .RightToLeft = letter.RightToLeft};
    }

    const Font& font;
    const TextStyle& style;
    MarkedText text;
    std::vector<SpanStyle> spans;
    bool shapes = false;
    float fontSize = 0;
};

TextLayout::TextLayout(std::string_view text, const Font& font, const TextStyle& style, Vec2 box) {
    Typesetter typesetter(text, font, style);
    // Sizes fall by 5% a step and stop exactly at the smallest: from 32 with a minimum of 30, it
    // tries 32, 30.4 and 30. A text still too large at the minimum stays there with `overflows`
    // set.
    for (float tried = style.Size;; tried = std::max(tried * kShrinkStep, style.MinSize)) {
        typesetter.Set(*this, tried, box.x);
        // The space above the capitals and below the baseline may reach beyond the box.
        const float blank = (Font::kAscent + Font::kDescent - 1) * tried;
        overflows =
            !glyphs.empty() && (size.x > box.x + kOverflowTolerance || size.y - blank > box.y + kOverflowTolerance);
        if (!overflows || style.MinSize <= 0 || tried <= style.MinSize) break;
    }
    Align(style, box);
}

void TextLayout::Align(const TextStyle& style, Vec2 box) {
    // Columns 0, 1 and 2 put 0, half or all of the free space to the left of a line. For a line
    // wider than the box that space is negative, so a centred one sticks out equally on both
    // sides.
    const float across = static_cast<float>(static_cast<int>(style.Alignment) % kColumns) / (kColumns - 1);
    const float firstBaseline = lines.front().origin.y;
    float top = box.y;
    // `top` is the height of the block's upper edge above the box's bottom. In a box 100 high, a
    // middle text 40 high gets 70 and so spans 30 to 70. There must be at least one line, as the
    // first and last are read.
    switch (static_cast<Row>(static_cast<int>(style.Alignment) / kColumns)) {
        case Row::Top: break;
        case Row::Middle: top = (box.y + size.y) / 2; break;
        case Row::Bottom: top = size.y; break;
        case Row::Baseline: top = box.y / 2 - firstBaseline; break;
        case Row::Midline:
            top = (box.y - firstBaseline - kCapitalHeight * lines.front().em - lines.back().origin.y) / 2;
            break;
    }

    for (Line& line : lines) {
        line.origin += Vec2((box.x - line.width) * across, top);
        for (size_t i = line.firstGlyph; i < line.glyphsEnd; ++i) glyphs[i].Pen += line.origin;
    }
}

Vec2 TextLayout::CaretPosition(int index) const {
    if (lines.empty()) return Vec2(0);
    const Line* line = &lines.front();
    // The last line that starts at or before the index wins, so an index at a line's start belongs
    // to that line and not to the end of the one above.
    for (const Line& candidate : lines) {
        if (candidate.firstSource <= index) line = &candidate;
    }

    // The caret follows the nearest character before it; at a line's start it leads the first one.
    const PlacedGlyph* before = nullptr;
    const PlacedGlyph* first = nullptr;
    for (size_t i = line->firstGlyph; i < line->glyphsEnd; ++i) {
        const PlacedGlyph& glyph = glyphs[i];
        if (glyph.Source < index && (!before || glyph.Source > before->Source)) before = &glyph;
        if (!first || glyph.Source < first->Source) first = &glyph;
    }
    // The far side of a character in reading direction is its left edge when it runs right to
    // left, and its right edge otherwise.
    if (before) return before->Pen + Vec2(before->RightToLeft ? 0 : before->Advance, 0);
    if (first) return first->Pen + Vec2(first->RightToLeft ? first->Advance : 0, 0);
    return line->origin;
}

// Tries every caret index, and each try walks the lines and one line's glyphs, so the cost grows
// quickly with the length of the text.
int TextLayout::CaretIndexAt(Vec2 point, int length) const {
    constexpr float kLineWeight = 100;  // the nearest line comes before the nearest column
    int nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int index = 0; index <= length; ++index) {
        // Measured from half the height of a capital above the baseline, so that a point in the
        // middle of the letters counts as on the line.
        const Vec2 offset = glm::abs(CaretPosition(index) + Vec2(0, kCapitalHeight * fontSize / 2) - point);
        const float distance = offset.x + offset.y * kLineWeight;
        // Among equally near places the highest index wins.
        if (distance <= nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace Ovyn
