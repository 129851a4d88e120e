/*
 * Declares a slider that keeps two values within one shared range. Its setters and the pointer
 * handlers all go through SetValues, so a change made by code raises the event too.
 */
#pragma once

#include "engine/ui/Control.h"

namespace Ovyn::External::ColorPickers {

/// A slider with two axes, whose handle moves inside its parent.
class BoxSlider : public Control, public DragListener {
public:
    // Its parent's rectangle is the area the pointer is measured in.
    Ref<Frame> handleRect;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// With x and y, when either has changed.
    Event<float, float> onValueChanged;

    BoxSlider() { PressScale = 1; }
    static void Describe(Description<BoxSlider>& type);

    float value() const { return values.x; }
    float valueY() const { return values.y; }
    void SetValue(float x) { SetValues({x, values.y}); }
    void SetValueY(float y) { SetValues({values.x, y}); }
    float normalizedValue() const { return InverseLerp(minValue, maxValue, values.x); }
    float normalizedValueY() const { return InverseLerp(minValue, maxValue, values.y); }
    // With a range of 2 to 10, a fraction of 0.25 becomes 4.
    void SetNormalizedValues(Vec2 fractions) { SetValues(minValue + (maxValue - minValue) * fractions); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    // Needed because SetValues leaves the handle alone when the values do not change.
    void OnEnable() override { PlaceHandle(); }
    void SetValues(Vec2 wanted);
    void PlaceHandle();

    Vec2 values;
};

}  // namespace Ovyn::External::ColorPickers
