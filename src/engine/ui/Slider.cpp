/*
 * Keeps a value within a range and shows it through a fill image and the anchors of a handle. A
 * finger's place along the track becomes a fraction, then a value, and goes through `SetValue`, as
 * do values that content sets. `SetValue` leaves clamping, rounding and drawing to
 * `SetValueSilently` and adds the report of a change, to the bindings first and then to the
 * listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"

namespace Ovyn {

void Slider::Describe(Description<Slider>& type) {
    type.Base<Control>();
    OVYN_FIELDS(type, Direction, Mirror, Fill, Handle);
    type.Field("MinValue", &Slider::minValue);
    type.Field("MaxValue", &Slider::maxValue);
    type.Field("WholeNumbers", &Slider::wholeNumbers);
    // Through the setter, so that a value from content or the pilot is shown and reported as a finger's would be.
    type.Property("Value", &Slider::Value, &Slider::SetValue);
    type.Field("OnValueChanged", &Slider::changeBindings);
    type.Method("SetValue", &Slider::SetValue);
}

void Slider::SetRange(float min, float max, bool whole) {
    minValue = min;
    maxValue = max;
    wholeNumbers = whole;
    SetValueSilently(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compared after clamping and rounding, so a finger moving on past the end, or from 2.1 to 2.4
    // with whole numbers, reports nothing new.
    if (value == before) return;
    InvokeAll(changeBindings, value);
    OnValueChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    // NaN differs even from itself, so once stored it would pass for a change.
    if (std::isnan(newValue)) return;
    value = Clamp(newValue, minValue, maxValue);
    if (wholeNumbers) value = std::nearbyint(value);
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A press counts as a drag, so the value jumps to the finger before it moves.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const Frame& track = Frame::Of(Handle ? *Handle->Node().Parent() : Node());
    const Rect rect = track.LocalRect();
    const float along =
        InverseLerp(rect.Min()[Axis()], rect.Max()[Axis()], track.ScreenToLocal(event.Position)[Axis()]);
    // With a range of 0 to 10 running right to left, a finger a quarter of the way from the left
    // gives 0.25, then 0.75, and the value 7.5.
    SetNormalizedValue(IsReversed() ? 1 - along : along);
}

SliderDirection Slider::ShownDirection() const {
    if (!Mirror || !Interface::IsRightToLeft()) return Direction;
    switch (Direction) {
        case SliderDirection::LeftToRight: return SliderDirection::RightToLeft;
        case SliderDirection::RightToLeft: return SliderDirection::LeftToRight;
        default: return Direction;
    }
}

void Slider::OnLateFrame() {
    Control::OnLateFrame();
    // `ShowValue` stores the direction it drew, so this redraws once per switch.
    if (ShownDirection() != shownDirection) ShowValue();  // the language changed under it
}

bool Slider::IsReversed() const {
    const SliderDirection direction = ShownDirection();
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::ShowValue() {
    shownDirection = ShownDirection();
    if (Fill) {
        // In the order of `SliderDirection`, whose value is the index.
        constexpr FillMethod kFills[] = {FillMethod::FromLeft, FillMethod::FromRight, FillMethod::FromBottom,
                                         FillMethod::FromTop};
        Fill->Fill = kFills[static_cast<int>(shownDirection)];
        Fill->FillAmount = NormalizedValue();
    }
    if (Handle) {
        Vec2 anchor(0.5f);
        anchor[Axis()] = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
        Handle->SetAnchors(anchor, anchor);
    }
}

}  // namespace Ovyn
