/*
 * Asks a question in a window of its own, which it paints pixel by pixel into a bitmap, and waits
 * for a button. `Ask` runs the loop: `Handle` turns an event into a new state or an answer, and
 * `Draw` runs again only when `revision` has moved. `Arrange` does the typesetting, both for the
 * sizes that the window opens with and for `Layout`. It places things from the panel's top left
 * corner, and `Layout` then moves them to where the panel stands in the window. Here y runs
 * downwards, while the glyphs' pens come with y upwards.
 */
#include "engine/ui/Notice.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/platform/MessageBox.h"
#include "engine/text/Bidi.h"
#include "engine/text/Typeface.h"

namespace Ovyn {
namespace {

// Sizes as the theme gives them, of a screen 1080 high.
constexpr float kScreenHeight = 1080;
constexpr float kWidest = 1000;  // the panel, so that lines stay short enough to read
constexpr float kNarrowest = 480;
constexpr float kMargin = 16;   // around the panel
constexpr float kPadding = 32;  // inside it
constexpr float kRadius = 20;
constexpr float kBorder = 2;
constexpr float kTitleSize = 40;
constexpr float kBodySize = 32;
constexpr float kButtonTextSize = 34;
constexpr float kButtonHeight = 96;
constexpr float kButtonNarrowest = 240;
constexpr float kButtonPadding = 24;
constexpr float kButtonSpacing = 16;
constexpr float kShadowDrop = 6;
constexpr float kShadowSoftness = 20;
constexpr float kFocusGap = 4;
constexpr float kFocusWidth = 3;

constexpr float kParagraphGap = 0.3f;  // em, between lines of the message that a line feed parts
constexpr float kBlankGap = 0.7f;      // em, for an empty line
constexpr float kTitleGap = 1.0f;      // em of the body, below the title and above the buttons

constexpr float kSmallestScale = 0.6f;
constexpr float kLargestScale = 2.5f;
constexpr float kSmallestText = 0.6f;  // of the full size, where the text must shrink to fit
constexpr float kShrinkStep = 0.95f;
constexpr float kWidestShare = 0.94f;   // of the display
constexpr float kHighestShare = 0.90f;  // of the display, for its bars and the window's frame

constexpr float kHoverLift = 0.10f;
constexpr float kPressedDarkening = 0.15f;

// A glyph's distance field changes by this much from one of its pixels to the next: the rasterizer's range of 8
// pixels spread over the byte on each side of the outline.
constexpr float kFieldStep = 128.0f / 8;

// Takes channels from 0 to 255; without `a` the colour is opaque.
constexpr Color Rgba(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

/// The theme's colours, and those of the game's buttons.
struct Look {
    Color Night = Rgba(11, 14, 20);
    Color Solid = Rgba(24, 29, 39);
    Color Line = Rgba(255, 255, 255, 36);
    Color Ink = Rgba(246, 243, 236);
    Color Accent = Rgba(255, 178, 36);
    Color AccentLight = Rgba(255, 201, 77);
    Color AccentDeep = Rgba(255, 149, 0);
    Color OnAccent = Rgba(30, 20, 2);
    Color Button = Rgba(42, 48, 61, 242);
    Color PrimaryBorder = Rgba(255, 233, 176, 102);
    Color Glow = Rgba(255, 149, 0, 71);
};

/// From the theme where it is found; these windows may come when the game's files are not all there.
const Look& TheLook() {
    // Read once, at the first use, and kept for the rest of the run.
    static const Look look = [] {
        Look theme;
        // The button's fill, the primary border and the glow are not listed, so they stay as
        // built.
        const std::pair<const char*, Color*> names[] = {
            {"night", &theme.Night},
            {"solid", &theme.Solid},
            {"line", &theme.Line},
            {"ink", &theme.Ink},
            {"accent", &theme.Accent},
            {"accentLight", &theme.AccentLight},
            {"accentDeep", &theme.AccentDeep},
            {"onAccent", &theme.OnAccent},
        };
        for (const auto& [name, color] : names) {
            // Caught for each name by itself, so one missing colour does not cost the others. A
            // value that is no hex colour keeps the built one without a warning.
            try {
                Json value(fmt::format("${}", name));
                Assets::FillNames(value, Json::Parse("{}"));
                *color = Color::FromHex(value.AsString()).value_or(*color);
            } catch (const std::exception& error) {
                Log::Warning("[Notice] The theme's {} stays as it was built: {}", name, error.what());
            }
        }
        return theme;
    }();
    return look;
}

std::vector<std::string> Paragraphs(std::string_view message) {
    std::vector<std::string> paragraphs;
    for (const std::string& line : Split(message, "\n")) paragraphs.push_back(line);
    return paragraphs;
}

// Decides only which side a paragraph is aligned to; `Place` typesets both kinds in the same way.
bool ReadsFromTheRight(std::string_view text) {
    const MarkedText letters = MarkedText::Plain(Utf8::Decode(text));
    return Bidi::StartsRightToLeft(letters.Letters);
}

// Smooths an edge over one pixel: half a pixel inside is full, the edge itself is 0.5, and half a
// pixel outside is nothing.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

/// Negative inside, in pixels.
float DistanceToBox(Vec2 point, const Rect& box, float radius) {
    // Folds the four corners into one and measures from the centre of its rounding. For a box of
    // 100 by 40 with radius 10, the middle of the right edge gives q = (10, -10) and 10 + 0 - 10 =
    // 0; the centre gives q = (-40, -10) and 0 - 10 - 10 = -20.
    const Vec2 q = glm::abs(point - box.Center()) - box.Size() / 2.0f + radius;
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Does not check `x` and `y`: they must lie in the picture, which `ForEachPixel` sees to by
// clipping.
void Blend(Bitmap& picture, int x, int y, const Color& color, float coverage) {
    const float alpha = color.a * coverage;
    if (alpha <= 0) return;
    std::uint8_t* pixel = &picture.Bytes[(static_cast<size_t>(y) * picture.Width + x) * 4];
    const float channels[] = {color.r, color.g, color.b};
    for (int channel = 0; channel < 3; ++channel) {
        // Clamped so that a channel beyond 1 cannot overflow the byte. White at alpha 0.5 over 100
        // gives 50 + 127.5, which rounds to 178.
        const float mixed = pixel[channel] * (1 - alpha) + std::clamp(channels[channel], 0.0f, 1.0f) * 255 * alpha;
        pixel[channel] = static_cast<std::uint8_t>(std::lround(mixed));
    }
    pixel[3] = 255;
}

/// Calls `shade(x, y, centre)` for each pixel of the picture that the rectangle, grown by `grow`, touches.
template <class Shade>
void ForEachPixel(Bitmap& picture, const Rect& rect, float grow, Shade&& shade) {
    // Rounds outwards so that pixels touched in part are visited, then clips to the picture. A
    // rectangle wholly outside gives an empty loop.
    const int left = std::max(0, static_cast<int>(std::floor(rect.x - grow)));
    const int top = std::max(0, static_cast<int>(std::floor(rect.y - grow)));
    const int right = std::min(picture.Width, static_cast<int>(std::ceil(rect.x + rect.width + grow)));
    const int bottom = std::min(picture.Height, static_cast<int>(std::ceil(rect.y + rect.height + grow)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) shade(x, y, Vec2(x + 0.5f, y + 0.5f));
    }
}

/// Top to bottom from `top` to `bottom`, where they differ.
void FillBox(Bitmap& picture, const Rect& box, float radius, const Color& top, const Color& bottom) {
    // Grown by a pixel, since the smoothed edge reaches half a pixel beyond the box.
    ForEachPixel(picture, box, 1, [&](int x, int y, Vec2 centre) {
        // The height counts as at least 1, which avoids dividing by zero for a flat box.
        const float down = std::clamp((centre.y - box.y) / std::max(box.height, 1.0f), 0.0f, 1.0f);
        Blend(picture, x, y, Lerp(top, bottom, down), Coverage(DistanceToBox(centre, box, radius)));
    });
}

/// A line inside the edge.
void DrawBorder(Bitmap& picture, const Rect& box, float radius, float width, const Color& color) {
    ForEachPixel(picture, box, 1, [&](int x, int y, Vec2 centre) {
        const float distance = DistanceToBox(centre, box, radius);
        // The shape less the same shape drawn in by `width`. For a width of 2, a pixel 1 inside
        // gets 1 - 0 and one 3 inside gets 1 - 1, so only the rim is painted.
        Blend(picture, x, y, color, Coverage(distance) - Coverage(distance + width));
    });
}

/// Fades out over `softness` on both sides of the edge.
void DrawGlow(Bitmap& picture, const Rect& box, float radius, float softness, const Color& color) {
    ForEachPixel(picture, box, softness, [&](int x, int y, Vec2 centre) {
        const float distance = DistanceToBox(centre, box, radius);
        // Full from `softness` inside, half on the edge, gone at `softness` outside. `softness`
        // must be above 0, as it divides.
        Blend(picture, x, y, color, std::clamp((softness - distance) / (2 * softness), 0.0f, 1.0f));
    });
}

using GlyphKey = std::pair<const Typeface*, std::uint32_t>;

/// Distance fields serve every size, so each glyph is rasterized once a run.
std::map<GlyphKey, GlyphBitmap>& Rasterized() {
    // The keys hold the address of a typeface, so a face must live as long as its fields are used.
    static std::map<GlyphKey, GlyphBitmap> fields;
    return fields;
}

void Rasterize(const std::vector<GlyphKey>& wanted) {
    std::vector<GlyphKey> missing;
    for (const GlyphKey& key : wanted) {
        // The second test drops repeats within one call: a new letter that occurs three times is
        // rasterized once.
        if (!Rasterized().contains(key) && std::ranges::find(missing, key) == missing.end()) missing.push_back(key);
    }
    const std::vector<GlyphBitmap> fields = Typeface::RasterizeTogether(missing);
    // The fields come in the order of `missing`, and the index pairs them up.
    for (size_t i = 0; i < missing.size(); ++i) Rasterized()[missing[i]] = fields[i];
}

// Blends the four nearest values; whole numbers of `u` and `v` stand for the centres of the
// field's pixels. At u = 2.25, column 2 counts for 0.75 and column 3 for 0.25.
float Sample(const GlyphBitmap& field, float u, float v) {
    const auto at = [&](int x, int y) -> float {
        // Beyond its border the field reads as far outside the glyph, so a letter ends cleanly
        // there.
        if (x < 0 || y < 0 || x >= field.Width || y >= field.Height) return 0;
        return field.Distances[static_cast<size_t>(y) * field.Width + x];
    };
    // `floor` and not a plain cast, which would round -0.5 up to 0 and make `across` negative.
    const int x = static_cast<int>(std::floor(u));
    const int y = static_cast<int>(std::floor(v));
    const float across = u - x;
    const float down = v - y;
    const float upper = std::lerp(at(x, y), at(x + 1, y), across);
    const float lower = std::lerp(at(x, y + 1), at(x + 1, y + 1), across);
    return std::lerp(upper, lower, down);
}

/// `pen` on the baseline; `size` in pixels to the em.
void DrawGlyph(Bitmap& picture, const GlyphBitmap& field, Vec2 pen, float size, const Color& color) {
    // A glyph without a picture, such as a space, has nothing to draw.
    if (field.Width == 0) return;
    const float scale = size / GlyphBitmap::kPixelsPerEm;  // of the picture's pixels to the field's
    const Rect box{pen.x + field.Left * scale, pen.y - field.Top * scale, field.Width * scale, field.Height * scale};
    ForEachPixel(picture, box, 0, [&](int x, int y, Vec2 centre) {
        // The half pixel turns a position measured from the field's corner into one measured from
        // the centre of its first pixel.
        const float distance = Sample(field, (centre.x - box.x) / scale - 0.5f, (centre.y - box.y) / scale - 0.5f);
        // The outline lies at 128. `scale` turns field pixels into picture pixels, so that the
        // edge stays about one pixel soft at every size: at scale 0.5 a value of 144 is half a
        // pixel inside and gives 0.5 + 0.5 = 1.
        Blend(picture, x, y, color, std::clamp((distance - 128) * scale / kFieldStep + 0.5f, 0.0f, 1.0f));
    });
}

// Above 0 goes towards white, below 0 towards black, and 0 leaves the colour alone. The alpha is
// kept, so a see-through button stays so.
Color Lifted(const Color& color, float lift) {
    const Color toward = lift > 0 ? kWhite : kBlack;
    return Lerp(color, toward.WithAlpha(color.a), std::abs(lift));
}

}  // namespace

// Returns the index of the chosen button. In the window drawn here, closing counts as the last
// button, and -1 means that there was no display, no window or no button to choose.
int Notice::Ask(std::string_view title, std::string_view message, std::span<const std::string> buttons) {
    // Without the game's fonts the system's own window says at least what its fonts can.
    if (!Font::Sans().Has(U'ب') || !Font::Sans().Has(U'A')) return MessageBox::Ask(title, message, buttons);

    const auto display = PlainWindow::DisplaySize();
    if (!display) return -1;
    Notice notice(title, message, buttons, ScaleFor(*display));
    const auto window = PlainWindow::Open(title, notice.PreferredSize(*display), notice.SmallestSize());
    if (!window) return -1;
    // Must come before the first `Draw`: the two size queries above left the texts arranged for
    // widths of their own, and nothing has been moved to the panel's place yet.
    notice.Layout(window->Size());
    // `drawn` starts at a number that `revision` does not have, so the first pass paints before it
    // waits for an event.
    for (int drawn = -1;;) {
        if (drawn != notice.Revision()) {
            const Bitmap picture = notice.Draw();
            window->Show(picture.Bytes, {picture.Width, picture.Height});
            drawn = notice.Revision();
        }
        if (const auto choice = notice.Handle(window->Wait())) return *choice;
    }
}

float Notice::ScaleFor(glm::ivec2 display) {
    // A display 1080 high gives 1 and one 2160 high gives 2; one 480 high would give 0.44 and is
    // held at 0.6.
    return std::clamp(static_cast<float>(display.y) / kScreenHeight, kSmallestScale, kLargestScale);
}

Notice::Notice(std::string_view title, std::string_view message, std::span<const std::string> labels, float scale)
    : scale(scale), title{.Source = std::string(title), .Ink = TheLook().Accent} {
    for (const std::string& paragraph : Paragraphs(message)) {
        paragraphs.push_back({.Source = paragraph, .Ink = TheLook().Ink});
    }
    for (size_t index = 0; index < labels.size(); ++index) {
        // The first button is the one that `DrawButton` fills with the accent, so its label takes
        // the ink that goes on it.
        const Color ink = index == 0 ? TheLook().OnAccent : TheLook().Ink;
        buttons.push_back({.Label = {.Source = labels[index], .Ink = ink}});
    }
}

// Typesets the text but leaves its `Origin` to the caller. Tags are off, so a message with angle
// brackets shows them as they are.
void Notice::Place(Text& text, float width, float textSize, bool bold, TextAlignment alignment) {
    const TextStyle style{
        .Size = textSize, .Alignment = alignment, .Bold = bold, .Wrap = true, .RichText = false, .RightToLeft = true};
    // Laid out from the top of a box of no height, which it always outgrows: only its width can overflow.
    text.Layout = TextLayout(text.Source, Font::Sans(), style, {width, 0});
    // Only ever raised here; `Arrange` clears it before it places the first text. The extra pixel
    // forgives rounding.
    overflows = overflows || text.Layout.Size().x > width + 1;
}

// Returns the height that the panel needs at this width, and leaves texts and button boxes placed
// from its top left corner. A later call overwrites them, so the last one before drawing has to be
// that of `Layout`.
float Notice::Arrange(float width, float factor) {
    // Text, buttons and the gaps between paragraphs shrink with `factor`, while the padding and
    // the spacing between buttons keep their size.
    const float unit = scale * factor;
    const float padding = kPadding * scale;
    const float inner = width - 2 * padding;
    const float body = kBodySize * unit;
    overflows = false;

    float y = padding;
    Place(title, inner, kTitleSize * unit, true, TextAlignment::Top);
    title.Origin = {padding, y};
    y += title.Layout.Size().y + kTitleGap * body;
    for (Text& paragraph : paragraphs) {
        if (paragraph.Source.empty()) {
            y += kBlankGap * body;
            continue;
        }
        Place(paragraph, inner, body, false,
              ReadsFromTheRight(paragraph.Source) ? TextAlignment::TopRight : TextAlignment::TopLeft);
        paragraph.Origin = {padding, y};
        y += paragraph.Layout.Size().y + kParagraphGap * body;
    }
    y += kTitleGap * body;

    // In one row from the right when they fit, else one above the other, the first on top.
    const float height = kButtonHeight * unit;
    const float labelPadding = kButtonPadding * unit;
    const float spacing = kButtonSpacing * scale;
    // Starts one spacing short, because n buttons have n - 1 gaps: two of 300 with a spacing of 16
    // give -16 + 316 + 316 = 616.
    float rowWidth = -spacing;
    for (Choice& button : buttons) {
        // A first layout, in the widest box that a label could have, tells how wide the button
        // wants to be.
        Place(button.Label, inner - 2 * labelPadding, kButtonTextSize * unit, true, TextAlignment::Top);
        button.Box.width = std::max(button.Label.Layout.Size().x + 2 * labelPadding, kButtonNarrowest * unit);
        rowWidth += button.Box.width + spacing;
    }
    const bool inRow = rowWidth <= inner;
    // The right edge of a centred row: with padding 32, an inner width of 936 and a row of 616 it
    // is 32 + 776 = 808, which leaves 160 free on both sides.
    float right = padding + (inner + rowWidth) / 2;
    for (Choice& button : buttons) {
        if (inRow) {
            button.Box = {right - button.Box.width, y, button.Box.width, height};
            right -= button.Box.width + spacing;
        } else {
            button.Box = {padding, y, inner, height};
            y += height + spacing;
        }
        // Typeset again, now that the button's final width is known; the label is centred in that
        // width.
        Place(button.Label, button.Box.width - 2 * labelPadding, kButtonTextSize * unit, true, TextAlignment::Top);
        // The line, from the top of its letters to the bottom of their tails, in the middle.
        button.Label.Origin = {button.Box.x + labelPadding, button.Box.y + (height - button.Label.Layout.Size().y) / 2};
    }
    // Buttons in a row share one height, added here once. Those in a stack have moved `y` on
    // already.
    if (inRow && !buttons.empty()) y += height;
    return y + padding;
}

glm::ivec2 Notice::PreferredSize(glm::ivec2 display) {
    const float margin = kMargin * scale;
    // The window, margins included, takes at most 94% of the display's width. At 1920 by 1080 the
    // panel gets its full 1000 and the window is 1032 wide.
    const float width = std::min(kWidest * scale, kWidestShare * display.x - 2 * margin);
    const float height = Arrange(width, 1) + 2 * margin;
    // A message too long for the display is cut to this height here, and `Layout` then shrinks the
    // text to fit.
    return {static_cast<int>(std::ceil(width + 2 * margin)),
            static_cast<int>(std::ceil(std::min(height, kHighestShare * display.y)))};
}

// The height that the smallest text needs at the narrowest width, where lines wrap the most.
glm::ivec2 Notice::SmallestSize() {
    const float margin = kMargin * scale;
    const float width = kNarrowest * scale;
    return {static_cast<int>(std::ceil(width + 2 * margin)),
            static_cast<int>(std::ceil(Arrange(width, kSmallestText) + 2 * margin))};
}

void Notice::Layout(glm::ivec2 windowSize) {
    size = windowSize;
    const float margin = kMargin * scale;
    // At least 1, so that a window narrower than its margins does not give a negative width.
    const float width = std::max(std::min(kWidest * scale, size.x - 2 * margin), 1.0f);
    const float room = size.y - 2 * margin;
    float factor = 1;
    float height = Arrange(width, factor);
    // Found by trial, since wrapping means that the height does not follow the factor evenly. It
    // tries 1, 0.95, 0.9025 and so on, and reaches exactly 0.6 after ten steps at the latest.
    while (height > room && factor > kSmallestText) {
        factor = std::max(factor * kShrinkStep, kSmallestText);
        height = Arrange(width, factor);
    }
    // Even the smallest text may be too high for the window.
    overflows = overflows || height > room + 1;

    // Centred, but never above the top margin: a panel that is too high keeps its title in view
    // and runs off at the bottom.
    panel = {(size.x - width) / 2, std::max(margin, (size.y - height) / 2), width, height};
    const Vec2 offset = panel.Min();
    // `Arrange` has just set these positions afresh, so the offset must be added once, after its
    // last run.
    title.Origin += offset;
    for (Text& paragraph : paragraphs) paragraph.Origin += offset;
    for (Choice& button : buttons) {
        button.Box.x += offset.x;
        button.Box.y += offset.y;
        button.Label.Origin += offset;
    }
    // A new size needs a new picture even if nothing else has changed.
    ++revision;
}

std::vector<Notice::PlacedLetter> Notice::Letters() const {
    std::vector<PlacedLetter> letters;
    const auto add = [&](const Text& text) {
        for (const PlacedGlyph& glyph : text.Layout.Glyphs()) {
            // The pen's y is upwards, so it is subtracted: an origin at 100 and a pen at -30 put
            // the baseline at 130.
            const float baseline = text.Origin.y - glyph.Pen.y;
            letters.push_back({.Code = glyph.Code,
                               .HasGlyph = glyph.Glyph && glyph.Glyph->Face,
                               .Box = {text.Origin.x + glyph.Pen.x, baseline - Font::kAscent * glyph.Size,
                                       glyph.Advance, (Font::kAscent + Font::kDescent) * glyph.Size}});
        }
    };
    add(title);
    for (const Text& paragraph : paragraphs) add(paragraph);
    for (const Choice& button : buttons) add(button.Label);
    return letters;
}

Bitmap Notice::Draw() const {
    const Look& look = TheLook();
    Bitmap picture = Bitmap::Blank(size.x, size.y);
    // Covers the whole picture first, because the later shapes are blended over what is there.
    FillBox(picture, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}, 0, look.Night, look.Night);
    FillBox(picture, panel, kRadius * scale, look.Solid, look.Solid);
    DrawBorder(picture, panel, kRadius * scale, kBorder * scale, look.Line);
    for (int index = 0; index < std::ssize(buttons); ++index) DrawButton(picture, index);

    std::vector<const Text*> texts{&title};
    for (const Text& paragraph : paragraphs) texts.push_back(&paragraph);
    for (const Choice& button : buttons) texts.push_back(&button.Label);
    // Gathers the glyphs of the title, paragraphs and labels first, so that `Rasterize` can do the
    // missing ones in one go.
    std::vector<GlyphKey> glyphs;
    for (const Text* text : texts) {
        for (const PlacedGlyph& glyph : text->Layout.Glyphs()) {
            if (glyph.Glyph && glyph.Glyph->Face) glyphs.emplace_back(glyph.Glyph->Face, glyph.Glyph->Index);
        }
    }
    Rasterize(glyphs);
    for (const Text* text : texts) {
        for (const PlacedGlyph& glyph : text->Layout.Glyphs()) {
            // The same test as in the gathering loop. If the two differed, `at` below would throw
            // for a glyph that was never rasterized.
            if (!glyph.Glyph || !glyph.Glyph->Face) continue;
            const GlyphBitmap& field = Rasterized().at({glyph.Glyph->Face, glyph.Glyph->Index});
            DrawGlyph(picture, field, text->Origin + Vec2(glyph.Pen.x, -glyph.Pen.y), glyph.Size, text->Ink);
        }
    }
    return picture;
}

void Notice::DrawButton(Bitmap& picture, int index) const {
    const Look& look = TheLook();
    const Rect& box = buttons[index].Box;
    const float radius = kRadius * scale;
    float lift = 0;
    if (hovered == index) lift = kHoverLift;
    // Comes after the hover and overrides it, as a button that is held down is usually under the
    // pointer too.
    if (pressed == index) lift = -kPressedDarkening;

    if (index == 0) {
        // Drawn before the fill, which then hides the part of the glow that lies under the button.
        DrawGlow(picture, {box.x, box.y + kShadowDrop * scale, box.width, box.height}, radius, kShadowSoftness * scale,
                 look.Glow);
        FillBox(picture, box, radius, Lifted(look.AccentLight, lift), Lifted(look.AccentDeep, lift));
        DrawBorder(picture, box, radius, kBorder * scale, look.PrimaryBorder);
    } else {
        FillBox(picture, box, radius, Lifted(look.Button, lift), Lifted(look.Button, lift));
        DrawBorder(picture, box, radius, kBorder * scale, look.Line);
    }
    if (showsFocus && focused == index) {
        const float gap = kFocusGap * scale;
        const Rect ring{box.x - gap, box.y - gap, box.width + 2 * gap, box.height + 2 * gap};
        // The radius grows with the gap, so the ring's corners run parallel to those of the
        // button.
        DrawBorder(picture, ring, radius + gap, kFocusWidth * scale, look.Ink);
    }
}

std::optional<int> Notice::ButtonAt(glm::ivec2 point) const {
    for (int index = 0; index < std::ssize(buttons); ++index) {
        // Tests the centre of the pixel. Between the buttons there is no hit and the result is
        // empty.
        if (buttons[index].Box.Contains(Vec2(point) + 0.5f)) return index;
    }
    return std::nullopt;
}

// An empty result means that the question is still open; a number ends the loop in `Ask`.
std::optional<int> Notice::Handle(const PlainWindow::Event& event) {
    using enum PlainWindow::Event::Kind;
    const int count = static_cast<int>(buttons.size());
    const int last = count - 1;
    // Counts a revision only for a real change, so a pointer that moves about within one button
    // causes no new drawing.
    const auto show = [this](auto& field, auto value) {
        if (field != value) ++revision;
        field = value;
    };
    switch (event.Type) {
        case Resized: Layout(event.Point); return std::nullopt;
        case PointerMoved: show(hovered, ButtonAt(event.Point)); return std::nullopt;
        case PointerDown: show(pressed, ButtonAt(event.Point)); return std::nullopt;
        case PointerUp: {
            // A click counts when the pointer is let go over the button on which it went down;
            // dragging off it cancels. This must be read before `pressed` is cleared below.
            const std::optional<int> chosen = pressed && pressed == ButtonAt(event.Point) ? pressed : std::nullopt;
            show(pressed, std::optional<int>());
            return chosen;
        }
        // Without buttons, `last` is -1, the same answer as when no window could open.
        case Closed: return last;
        case KeyDown: break;
    }

    // The buttons run from the right, so the left arrow goes on to the next.
    int step = 0;
    switch (event.Key) {
        case Key::Return:
        case Key::Space: return count ? focused : -1;
        case Key::Escape: return last;
        // Goes around from the last button to the first, while the arrows stop at the ends. The
        // test for `count` avoids a remainder by zero.
        case Key::Tab: show(focused, count ? (focused + 1) % count : 0); break;
        case Key::Left:
        case Key::Down: step = 1; break;
        case Key::Right:
        case Key::Up: step = -1; break;
        // Other keys leave before the focus ring is switched on.
        default: return std::nullopt;
    }
    // The upper bound is held at 0 or more, because `clamp` requires that it is not below the
    // lower one. With three buttons, going on from 2 stays at 2.
    if (step) show(focused, std::clamp(focused + step, 0, std::max(last, 0)));
    // The ring appears once a key has moved through the buttons, so someone who uses just the
    // pointer does not see it.
    show(showsFocus, true);
    return std::nullopt;
}

}  // namespace Ovyn
