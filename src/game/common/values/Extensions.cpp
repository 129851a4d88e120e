/*
 * Gathers helpers for interface widgets, short number text and pictures. The slider overloads all
 * end in the one that takes the whole-number flag, so the change event is decided in one place.
 * Scrolling either measures positions after a layout update or waits some frames before it sets
 * them. Sprites become textures by cropping their region out of the pixels.
 */
#include "game/common/values/Extensions.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace Ovyn::Extensions {
namespace {

// Keeps a reference to the scroll view, not a copy, through the wait; zero frames skip it.
Task<> SetAfterFrames(ScrollView& scroll, void (ScrollView::*set)(float), float position, int frames) {
    for (int i = 0; i < frames; ++i) co_await EndOfFrame();
    (scroll.*set)(position);
}

std::string WithSuffix(int value, float unit, char suffix) {
    std::string text = fmt::format("{:.2f}", static_cast<float>(value) / unit);
    while (text.ends_with('0')) text.pop_back();
    // The point has stopped the loop above, so 20000 goes from "20.00" by way of "20." to "20k".
    if (text.ends_with('.')) text.pop_back();
    return text + suffix;
}

/// None when the region reaches beyond the picture.
std::optional<Bitmap> Cropped(const Bitmap& source, const Rect& region) {
    const Vec2 whole(source.Width, source.Height);
    const int left = RoundToInt(region.x * whole.x), width = RoundToInt(region.width * whole.x);
    // Regions are fractions measured from the bottom, while rows count from the top: in a picture
    // 100 high, a region from 0.4 to 0.9 starts at row 10 and is 50 high.
    const int top = RoundToInt((1 - region.Max().y) * whole.y), height = RoundToInt(region.height * whole.y);
    if (std::min({left, top, width, height}) < 0 || left + width > source.Width || top + height > source.Height) {
        return std::nullopt;
    }
    Bitmap part = Bitmap::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) part.Set(x, y, source.At(left + x, top + y));
    }
    return part;
}

}  // namespace

void SetLimits(Slider& slider, float min, float max) {
    SetLimits(slider, min, max, slider.WholeNumbers());
}

void SetLimits(Slider& slider, float min, float max, bool wholeNumbers) {
    const float before = slider.Value();
    slider.SetRange(min, max, wholeNumbers);
    if (slider.Value() != before) slider.OnValueChanged.Raise(slider.Value());
}

void SetLimits(Slider& slider, const SliderLimit& limits) {
    SetLimits(slider, limits.Min, limits.Max, limits.WholeNumbers);
}

void ScrollTo(ScrollView& scroll, const Frame* target, Vec2 offset) {
    if (target && scroll.Content) scroll.Content->SetPosition(GetItemAnchoredPosition(scroll, target, offset));
}

Vec2 GetItemAnchoredPosition(const ScrollView& scroll, const Frame* target, Vec2 offset) {
    if (!target || !scroll.Content) return Vec2(0);
    // Brings the layout up to date first, since the measurement below reads node positions.
    Interface::UpdateLayout();
    const auto xInView = [&](const Frame& frame) { return scroll.Node().PointToLocal(frame.Node().Position()).x; };
    // Content at -100 and target at 300 give -400, which brings the target to 0; the height stays
    // as it is.
    return {offset.x + xInView(*scroll.Content) - xInView(*target), scroll.Content->Position().y};
}

void SetVerticalPosition(ScrollView& scroll, float normalizedPosition, int afterFrames) {
    SetAfterFrames(scroll, &ScrollView::SetVerticalPosition, normalizedPosition, afterFrames);
}

void SetHorizontalPosition(ScrollView& scroll, float normalizedPosition, int afterFrames) {
    SetAfterFrames(scroll, &ScrollView::SetHorizontalPosition, normalizedPosition, afterFrames);
}

std::string ToKString(int value) {
    // Negative numbers of any size also leave here, written in full.
    if (value < 10'000) return std::to_string(value);
    if (value < 1'000'000) return WithSuffix(value, 1e3f, 'k');
    if (value < 1'000'000'000) return WithSuffix(value, 1e6f, 'm');
    return WithSuffix(value, 1e9f, 'b');
}

std::shared_ptr<Texture> ToTexture2D(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite || !sprite->Texture) return nullptr;
    if (sprite->Region.Size() == Vec2(1)) return sprite->Texture;
    if (std::optional<Bitmap> part = Cropped(sprite->Texture->Pixels(), sprite->Region)) {
        return std::make_shared<Texture>(std::move(*part));
    }
    // Reached when the region does not fit the pixels; the caller then gets the whole texture.
    Log::Warning("sprite texture of the {} is not Readable", sprite->Name);
    return sprite->Texture;
}

std::shared_ptr<Sprite> ToSprite(std::shared_ptr<Texture> texture) {
    return Sprite::Whole(std::move(texture));
}

}  // namespace Ovyn::Extensions
