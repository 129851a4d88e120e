#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/common/values/Ranges.h"

namespace Ovyn {

class Frame;
class ScrollView;
class Slider;
class Sprite;
class Texture;

namespace Extensions {

/// The slider reports its value if the new range moves it.
void SetLimits(Slider& slider, float min, float max);
void SetLimits(Slider& slider, float min, float max, bool wholeNumbers);
void SetLimits(Slider& slider, const SliderLimit& limits);

/// Moves the content sideways until `target` lies `offset.x` from the scroll view's origin.
void ScrollTo(ScrollView& scroll, const Frame* target, Vec2 offset = Vec2(0));
/// The content position that `ScrollTo` would set; zero without a target or a content.
Vec2 GetItemAnchoredPosition(const ScrollView& scroll, const Frame* target, Vec2 offset = Vec2(0));

/// Sets the position once that many frames have ended, by when a list that was just filled has its size.
void SetVerticalPosition(ScrollView& scroll, float normalizedPosition, int afterFrames);
void SetHorizontalPosition(ScrollView& scroll, float normalizedPosition, int afterFrames);

/// "9999", "15.25k", "2m", "1.5b".
std::string ToKString(int value);

/// Not clamped.
constexpr float RemapRange(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

/// The sprite's own texture when it covers all of it, else a copy of its part.
std::shared_ptr<Texture> ToTexture2D(const std::shared_ptr<Sprite>& sprite);
std::shared_ptr<Sprite> ToSprite(std::shared_ptr<Texture> texture);

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[count - 1], list[Random::Range(0, count)]);
    }
}

}  // namespace Extensions
}  // namespace Ovyn
