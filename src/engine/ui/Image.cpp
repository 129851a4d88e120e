/*
 * Paints a picture or a plain shape from back to front: shadow, outline, filling, border. The
 * frame's rectangle is first fitted to the picture's proportions if asked, then cut down to the
 * filled part. Radial fills take a path of their own.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace Ovyn {
namespace {

Rect CroppedRegion(const Sprite& sprite, Vec2 room) {
    const Vec2 scale = glm::max(room, Vec2(1)) / sprite.Size();
    // Dividing by the larger scale keeps that axis whole and trims the other: a square sprite in a
    // room of 200 by 100 shows its full width and the middle half of its height.
    const Vec2 half = sprite.Region.Size() * scale / std::max(scale.x, scale.y) / 2.0f;
    return Rect::Between(sprite.Region.Center() - half, sprite.Region.Center() + half);
}

}  // namespace

void Image::Describe(Description<Image>& type) {
    type.Base<Graphic>();
    OVYN_FIELDS(type, Sprite, KeepAspect, Crop, Radius, BorderWidth, BorderColor, Fill, FillAmount, FillStart,
                FillSweep);
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    const Rect shape = Shape(rect);
    // Made from the whole shape, not the filled part, so its area and cropped region do not change
    // with `FillAmount`.
    const Brush brush = MakeBrush(shape);
    if (Fill == FillMethod::Radial) {
        // Returns before the shadow, the outline and the slices, which a radial fill does not get.
        return painter.Arc(shape, FillStart, FillSweep * Clamp01(FillAmount), BorderWidth, brush);
    }
    const Rect part = FilledPart(shape);
    // With nothing filled, shadow, outline and border are left out too.
    if (part.width <= 0 || part.height <= 0) return;

    if (const auto* shadow = FindEnabled<Shadow>(Node())) {
        const Rect moved = Rect::Between(part.Min() + shadow->Offset, part.Max() + shadow->Offset);
        painter.SoftBox(moved, Radius, shadow->Softness, shadow->Color);
    }
    if (const auto* outline = FindEnabled<Outline>(Node())) {
        // The larger radius keeps the outline's corners concentric with the shape's; sharp corners
        // stay sharp.
        const float radius = Radius > 0 ? Radius + outline->Width : 0;
        // A negative inset enlarges: a part 100 wide with a line of 3 becomes 106, so the line
        // lies outside it.
        painter.Border(Insets::All(-outline->Width).Shrink(part), radius, outline->Width, outline->Color);
    }
    if (Sprite && Sprite->Border != Vec4(0)) {
        PaintSlices(painter, part, brush);
    } else {
        painter.Box(part, Radius, brush);
    }
    if (BorderWidth > 0) painter.Border(part, Radius, BorderWidth, BorderColor);
}

Rect Image::Shape(const Rect& rect) const {
    if (!KeepAspect || !Sprite) return rect;
    const Vec2 picture = Sprite->Size();
    // The smaller ratio fits both ways: a picture of 100 by 50 in a square of 200 becomes 200 by
    // 100.
    const Vec2 half =
        picture * std::min(RatioOrZero(rect.width, picture.x), RatioOrZero(rect.height, picture.y)) / 2.0f;
    return Rect::Between(rect.Center() - half, rect.Center() + half);
}

Rect Image::FilledPart(const Rect& shape) const {
    // An amount of 0.25 hides 150 of 200, taken from the side opposite the one the fill starts
    // from.
    const Vec2 hidden = shape.Size() * (1 - Clamp01(FillAmount));
    switch (Fill) {
        case FillMethod::FromLeft: return Insets{.Right = hidden.x}.Shrink(shape);
        case FillMethod::FromRight: return Insets{.Left = hidden.x}.Shrink(shape);
        case FillMethod::FromBottom: return Insets{.Top = hidden.y}.Shrink(shape);
        case FillMethod::FromTop: return Insets{.Bottom = hidden.y}.Shrink(shape);
        default: return shape;
    }
}

Brush Image::MakeBrush(const Rect& shape) const {
    Brush brush(Color);
    brush.Area = shape;
    if (const auto* gradient = FindEnabled<Gradient>(Node())) {
        brush.Start = Color * gradient->Start;
        brush.End = Color * gradient->End;
        brush.Horizontal = gradient->Horizontal;
    }
    if (Sprite) {
        brush.Texture = Sprite->Texture;
        brush.Region = Crop ? CroppedRegion(*Sprite, shape.Size()) : Sprite->Region;
    }
    return brush;
}

void Image::PaintSlices(Painter& painter, const Rect& shape, const Brush& brush) const {
    const Vec2 low(Sprite->Border.x, Sprite->Border.y);
    const Vec2 high(Sprite->Border.z, Sprite->Border.w);
    // Borders too big for the shape shrink to fit: 30 and 30 in a width of 40 become 20 each, with
    // no middle left. They never grow, and the lower bound of 1 avoids dividing by zero without
    // borders.
    const Vec2 squeeze = glm::min(shape.Size() / glm::max(low + high, Vec2(1)), Vec2(1));
    const Rect& region = Sprite->Region;
    // Turns border widths from the sprite's units into the region's.
    const Vec2 texel = region.Size() / Sprite->Size();
    const Vec2 cuts[] = {shape.Min(), shape.Min() + low * squeeze, shape.Max() - high * squeeze, shape.Max()};
    const Vec2 regionCuts[] = {region.Min(), region.Min() + low * texel, region.Max() - high * texel, region.Max()};

    const auto cell = [](const Vec2* lines, int x, int y) {
        return Rect::Between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) painter.Quad(cell(cuts, x, y), cell(regionCuts, x, y), brush);
    }
}

}  // namespace Ovyn
