/*
 * Turns presses, drags and set values into one pair of values and a handle position. All of them
 * end in SetValues, which limits the pair, stores it, moves the handle and raises the event.
 */
#include "game/widgets/colors/BoxSlider.h"

namespace Ovyn::External::ColorPickers {

void BoxSlider::Describe(Description<BoxSlider>& type) {
    type.Base<Control>();
    OVYN_FIELDS(type, handleRect, minValue, maxValue, wholeNumbers);
    type.Property("value", &BoxSlider::value, &BoxSlider::SetValue);
    type.Property("valueY", &BoxSlider::valueY, &BoxSlider::SetValueY);
}

void BoxSlider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void BoxSlider::OnDrag(const PointerEvent& event) {
    if (!IsUsable() || !handleRect) return;
    const Frame& container = Frame::Of(*handleRect->Node().Parent());
    const Rect rect = container.LocalRect();
    const Vec2 point = container.ScreenToLocal(event.Position);
    // In a container from -100 to 100, a point at x = 50 gives 0.75; with a range of 0 to 10 that
    // is 7.5, or 8 in whole numbers.
    SetNormalizedValues({InverseLerp(rect.x, rect.Max().x, point.x), InverseLerp(rect.y, rect.Max().y, point.y)});
}

void BoxSlider::SetValues(Vec2 wanted) {
    wanted = {Clamp(wanted.x, minValue, maxValue), Clamp(wanted.y, minValue, maxValue)};
    if (wholeNumbers) wanted = glm::roundEven(wanted);
    // Lets a listener set the same values again without an endless round of events.
    if (wanted == values) return;
    values = wanted;
    PlaceHandle();
    onValueChanged.Raise(values.x, values.y);
}

void BoxSlider::PlaceHandle() {
    const Vec2 anchor(normalizedValue(), normalizedValueY());
    if (handleRect) handleRect->SetAnchors(anchor, anchor);
}

}  // namespace Ovyn::External::ColorPickers
