#pragma once

#include "game/widgets/colors/ColorPicker.h"

namespace Ovyn::External::ColorPickers {

enum class ColorValues { R, G, B, A, Hue, Saturation, Value };

using HSVChangedEvent = Event<float, float, float>;

/// One colour, held as RGB and as HSV at once, which satellite widgets show and edit. Every channel is in 0..1.
/// A change raises `OnValueChanged` and then `OnHsvChanged`; setting what it already holds raises nothing.
class HsvColorPicker : public ColorPicker {
public:
    HSVChangedEvent OnHsvChanged;

    static void Describe(Description<HsvColorPicker>& type);

    Color CurrentColor() const { return {red, green, blue, alpha}; }
    void SetCurrentColor(const Color& color);
    void SetColor(const Color& color) override { SetCurrentColor(color); }
    void Init() override {}

    float H() const { return hue; }
    float S() const { return saturation; }
    float V() const { return brightness; }
    float R() const { return red; }
    float G() const { return green; }
    float B() const { return blue; }
    float A() const { return alpha; }
    void SetH(float value) { AssignColor(ColorValues::Hue, value); }
    void SetS(float value) { AssignColor(ColorValues::Saturation, value); }
    void SetV(float value) { AssignColor(ColorValues::Value, value); }
    void SetR(float value) { AssignColor(ColorValues::R, value); }
    void SetG(float value) { AssignColor(ColorValues::G, value); }
    void SetB(float value) { AssignColor(ColorValues::B, value); }
    void SetA(float value) { AssignColor(ColorValues::A, value); }

    void AssignColor(ColorValues type, float value);
    float GetValue(ColorValues type) const;

private:
    using Channel = float HsvColorPicker::*;

    /// None for a value that names no channel.
    static Channel ChannelOf(ColorValues type);

    void OnStart() override;
    void StoreRgba(const Color& color);
    void DeriveHsv();
    void Report();

    float hue = 0;
    float saturation = 0;
    float brightness = 0;
    float red = 1;
    float green = 0;
    float blue = 0;
    float alpha = 1;
};

}  // namespace Ovyn::External::ColorPickers
