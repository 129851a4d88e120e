#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Control.h"

namespace Ovyn {

class Image;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Control, public DragListener {
public:
    SliderDirection Direction = SliderDirection::LeftToRight;
    /// Swap left and right while the interface reads from the right: the least value then lies on the right.
    bool Mirror = false;
    /// An image whose fill shows the value.
    Ref<Image> Fill;
    /// Anchored at the value along its parent, which is also the stretch that a finger works on.
    Ref<Frame> Handle;
    /// Content binds it under the same name.
    Event<float> OnValueChanged;

    Slider() { PressScale = 1; }
    static void Describe(Description<Slider>& type);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    bool WholeNumbers() const { return wholeNumbers; }
    /// The value is brought into the new range silently.
    void SetRange(float min, float max, bool whole);

    float Value() const { return value; }
    /// Clamps, rounds to a whole number if asked, and reports a change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    /// The direction it fills in now, with `Mirror` taken into account.
    SliderDirection ShownDirection() const;

    void OnEnable() override { ShowValue(); }
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    int Axis() const { return Direction >= SliderDirection::BottomToTop ? 1 : 0; }
    bool IsReversed() const;
    void ShowValue();

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    std::vector<Binding> changeBindings;
    SliderDirection shownDirection = SliderDirection::LeftToRight;
};

}  // namespace Ovyn
