/*
 * Keeps one colour in two forms and rebuilds one from the other after an edit: an RGB edit derives
 * HSV again, an HSV edit rewrites RGB, and an alpha edit needs neither. Both forms are up to date
 * before `Report` raises the events, so listeners can read any channel. At start RGBA is the
 * master and HSV is computed from it.
 */
#include "game/widgets/colors/HsvColorPicker.h"

#include "game/widgets/colors/HsvColor.h"

namespace Ovyn::External::ColorPickers {
namespace {

// Compared with the squared distance over all four channels, so colours less than 0.00001 apart
// count as the same.
constexpr float kSameColorSquared = 1e-10f;

}  // namespace

void HsvColorPicker::Describe(Description<HsvColorPicker>& type) {
    type.Base<ColorPicker>();
    OVYN_STATE(type, hue, saturation, brightness, red, green, blue, alpha);
    type.Property("CurrentColor", &HsvColorPicker::CurrentColor);
}

void HsvColorPicker::SetCurrentColor(const Color& color) {
    if (LengthSquared(color.ToVec4() - CurrentColor().ToVec4()) < kSameColorSquared) return;
    StoreRgba(color);
    DeriveHsv();
    Report();
}

void HsvColorPicker::AssignColor(ColorValues type, float value) {
    const Channel channel = ChannelOf(type);
    if (!channel || this->*channel == value) return;
    this->*channel = value;
    // Both tests lean on the order of the enum: R, G and B before A, the HSV channels after it.
    // HSV is not derived again after an HSV edit, so the hue survives a saturation of 0, whose
    // grey would convert back to hue 0.
    if (type < ColorValues::A) DeriveHsv();
    if (type > ColorValues::A) StoreRgba(HsvColorUtil::ConvertHsvToRgb(hue * 360, saturation, brightness, alpha));
    Report();
}

float HsvColorPicker::GetValue(ColorValues type) const {
    const Channel channel = ChannelOf(type);
    return channel ? this->*channel : 0;
}

HsvColorPicker::Channel HsvColorPicker::ChannelOf(ColorValues type) {
    switch (type) {
        case ColorValues::R: return &HsvColorPicker::red;
        case ColorValues::G: return &HsvColorPicker::green;
        case ColorValues::B: return &HsvColorPicker::blue;
        case ColorValues::A: return &HsvColorPicker::alpha;
        case ColorValues::Hue: return &HsvColorPicker::hue;
        case ColorValues::Saturation: return &HsvColorPicker::saturation;
        case ColorValues::Value: return &HsvColorPicker::brightness;
    }
    return nullptr;
}

void HsvColorPicker::OnStart() {
    DeriveHsv();
    Report();
}

void HsvColorPicker::StoreRgba(const Color& color) {
    red = color.r;
    green = color.g;
    blue = color.b;
    alpha = color.a;
}

void HsvColorPicker::DeriveHsv() {
    const HsvColor hsv = HsvColorUtil::ConvertRgbToHsv(CurrentColor());
    hue = hsv.NormalizedH();
    saturation = hsv.NormalizedS();
    brightness = hsv.NormalizedV();
}

void HsvColorPicker::Report() {
    OnValueChanged.Raise(CurrentColor());
    OnHsvChanged.Raise(hue, saturation, brightness);
}

}  // namespace Ovyn::External::ColorPickers
