/*
 * Paints a hue ring around a box of white and black shares, and turns touches on them into a
 * colour. OnClick decides whether the ring or the box was grabbed, OnFrame follows the pointer
 * until its release, and ReportColor raises the event. `outer` is the hue angle and `inner` holds
 * the shares of white and black; SetColor fills both from a given colour without raising the
 * event.
 */
#include "game/widgets/colors/ColorWheelControl.h"

#include "engine/platform/Input.h"
#include "engine/ui/Painter.h"
#include "game/common/values/ColorExtensions.h"
#include "game/widgets/colors/Swatch.h"

namespace Ovyn::External::ColorPickers {
namespace {

// Fractions of the wheel's radius.
constexpr float kRingRadius = 0.85f;
// Centred on the ring radius, so the ring runs from 0.74 to 0.96.
constexpr float kRingWidth = 0.22f;
constexpr float kRingReach = 1.0f / 3;  // inward from the rim, for a finger
// The box's corners lie at about 0.71 and so stay inside the ring.
constexpr float kBoxHalf = 0.5f;
constexpr float kBoxReach = 1 / 1.9f;
constexpr float kBoxCorner = 0.06f;

constexpr int kRingPixels = 128;

/// Red at 0, green at a third of the turn and blue at two thirds, with a plateau round each and ramps between.
Color HueColor(float angle) {
    // The arcsine of the cosine is a triangle wave: a channel is 1 up to a sixth of a turn from
    // its peak and 0 from a third on. At a sixth of a turn red and green are both 1, which is
    // yellow.
    const auto channel = [angle](float peak) { return Clamp01(std::asin(std::cos(angle - peak)) * 3 / kPi + 0.5f); };
    return {channel(0), channel(2 * kPi / 3), channel(4 * kPi / 3)};
}

}  // namespace

void ColorWheelImage::OnCreate() {
    // With x given first, angle 0 lies along the y axis, as in ShowState.
    hues = PaintSwatch(kRingPixels, kRingPixels,
                       [](Vec2 place) { return HueColor(std::atan2(place.x - 0.5f, place.y - 0.5f)); });
}

void ColorWheelImage::Paint(Painter& painter, const Rect& rect) const {
    const float radius = rect.width / 2;
    const auto square = [&](float half) { return Rect::Between(rect.Center() - half, rect.Center() + half); };

    Brush ring(Color);
    ring.Texture = hues->Texture;
    ring.Area = rect;
    painter.Arc(square(radius * (kRingRadius + kRingWidth / 2)), 0, 360, radius * kRingWidth, ring);

    Brush whiteness(kWhite);
    whiteness.End = Hue;
    whiteness.Horizontal = true;
    Brush blackness(kClear);
    blackness.End = kBlack;
    whiteness.Area = blackness.Area = square(radius * kBoxHalf);
    // The order matters: the black layer goes over the white one, as ReportColor mixes black in
    // last.
    for (const Brush& layer : {whiteness, blackness}) painter.Box(layer.Area, radius * kBoxCorner, layer);
}

void ColorWheelControl::Describe(Description<ColorWheelControl>& type) {
    type.Base<ColorPicker>();
    OVYN_FIELDS(type, OutSelector, InSelector);
    OVYN_STATE(type, CurrentColor, outer, inner, currentColorHex);
    type.Method("OnClick", &ColorWheelControl::OnClick);
}

void ColorWheelControl::SetColor(const Color& color) {
    // Init calls back into this method with white, but has set its flag by then, so the nested
    // call goes no further.
    Init();
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    outer = std::atan2(std::numbers::sqrt3_v<float> * (color.g - color.b), 2 * color.r - color.g - color.b);
    // A grey counts as white mixed with black: 0.4 gives a white share of 1 and a black share of
    // 0.6.
    inner = {max == min ? 1 : min, 1 - max};
    CurrentColor = color;
    currentColorHex = ColorExtensions::ToHex(color);
    ShowState();
}

void ColorWheelControl::Init() {
    if (std::exchange(isInitialized, true)) return;
    Frame& frame = Frame::Of(*this);
    frame.SetSize(Vec2(frame.Size().x));
    halfSize = frame.Size().x / 2;
    if (!OutSelector) OutSelector = Node().Find("Selector_Out");
    if (!InSelector) InSelector = Node().Find("Selector_In");
    imageComponent = Node().Get<ColorWheelImage>();
    SetColor(kWhite);
}

void ColorWheelControl::OnClick() {
    // Taken anew for each touch, as the window may have been resized.
    halfSizeScaled = halfSize * Node().WorldScale().x;
    // Also guards the divisions by this value here and in OnFrame.
    if (halfSizeScaled <= 0) return;
    const Vec2 offset = glm::abs(TouchToCenter()) / halfSizeScaled;
    dragOuter = Length(offset) <= 1 && Length(offset) >= 1 - kRingReach;
    // The ring's reach overlaps the corners of the box's, and there the ring wins.
    dragInner = !dragOuter && offset.x <= kBoxReach && offset.y <= kBoxReach;
}

void ColorWheelControl::OnFrame() {
    if (!dragOuter && !dragInner) return;
    if (dragOuter) {
        const Vec2 direction = Normalized(TouchToCenter());
        // The offset points from the touch to the centre, so it is negated to get the direction of
        // the touch.
        outer = std::atan2(-direction.x, -direction.y);
    } else {
        // A touch a quarter of the radius right of the centre gives a white share of 0.25. The
        // clamp lets a drag go on outside the box.
        inner = kBoxHalf + glm::clamp(TouchToCenter() / halfSizeScaled, -kBoxHalf, kBoxHalf);
    }
    ReportColor();
    // Checked after the report, so the position at the release still counts.
    if (Input::WasPointerReleased()) dragOuter = dragInner = false;
    ShowState();
}

Vec2 ColorWheelControl::TouchToCenter() const {
    return Vec2(Node().Position()) - Input::PointerPosition();
}

void ColorWheelControl::ReportColor() {
    const Color color = Lerp(Lerp(HueColor(outer), kWhite, inner.x), kBlack, inner.y);
    const std::string hex = ColorExtensions::ToHex(color);
    // Moves too small to change the hex text raise no event.
    if (hex == currentColorHex) return;
    OnValueChanged.Raise(color);
    CurrentColor = color;
    currentColorHex = hex;
}

void ColorWheelControl::ShowState() {
    if (imageComponent) imageComponent->Hue = HueColor(outer);
    if (OutSelector)
        Frame::Of(*OutSelector).SetPosition(Vec2(std::sin(outer), std::cos(outer)) * halfSize * kRingRadius);
    // The reverse of the reading in OnFrame: a white share of 1 puts the selector at the left edge
    // of the box.
    if (InSelector) Frame::Of(*InSelector).SetPosition((kBoxHalf - inner) * halfSize);
}

}  // namespace Ovyn::External::ColorPickers
