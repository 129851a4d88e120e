/*
 * Ties sliders, labels, images and a text field to one picker, which holds the colour they share.
 * An edit goes from the control to the picker, whose `OnHsvChanged` then runs `Refresh` on each
 * attached widget, the edited one included. The `listen` flag breaks that circle for the sliders.
 * `Attach` refreshes at once, so a widget must have found its own control or image before calling
 * it.
 */
#include "game/widgets/colors/PickerWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/common/values/ColorExtensions.h"
#include "game/widgets/colors/HsvColor.h"
#include "game/widgets/colors/Swatch.h"

namespace Ovyn::External::ColorPickers {
namespace {

constexpr int kBoxPixels = 100;

// One pixel for each step of the channel: 255 for R to A, 360 degrees of hue, 100 percent of
// saturation or value. The first test needs R to A to come first in the enum.
int GradientPixels(ColorValues type) {
    return type <= ColorValues::A ? 255 : type == ColorValues::Hue ? 360 : 100;
}

}  // namespace

bool PickerWidget::Attach(Ref<HsvColorPicker>& picker, std::string_view missing) {
    if (!picker) picker = Node().GetInParents<HsvColorPicker>();
    if (!picker) {
        Log::Error("{}", missing);
        return false;
    }
    const auto refresh = [this](auto...) {
        listen = false;
        Refresh();
        listen = true;
    };
    // This event alone is enough, as the picker raises it after RGB and alpha changes too.
    picker->OnHsvChanged.Subscribe(*this, refresh);
    refresh();
    return true;
}

void ColorSlider::OnCreate() {
    slider = Node().Get<Slider>();
    if (!Attach(Hsvpicker)) return;
    slider->OnValueChanged.Subscribe(*this, [this](float) {
        if (listen) Hsvpicker->AssignColor(Type, slider->NormalizedValue());
    });
}

void ColorSlider::Refresh() {
    slider->SetNormalizedValue(Hsvpicker->GetValue(Type));
}

void SVBoxSlider::OnCreate() {
    slider = Node().Get<BoxSlider>();
    image = Node().Get<Image>();
    if (!Attach(Picker)) return;
    slider->onValueChanged.Subscribe(*this, [this](float saturation, float value) {
        if (!listen) return;
        // `SetS` already reports, and the refresh it causes puts the box back to the old V for a
        // moment. `value` is a copy, so `SetV` still gets what the box sent.
        Picker->SetS(saturation);
        Picker->SetV(value);
    });
}

void SVBoxSlider::Refresh() {
    slider->SetNormalizedValues({Picker->S(), Picker->V()});
    // Only the hue changes the picture, so moves in saturation and value skip the repaint. `lastH`
    // starts at -1, outside 0..1, which makes the first refresh paint.
    if (std::exchange(lastH, Picker->H()) == Picker->H()) return;
    image->Sprite = PaintSwatch(kBoxPixels, kBoxPixels, [this](Vec2 place) {
        return HsvColorUtil::ConvertHsvToRgb(lastH * 360, place.x, place.y, 1);
    });
}

void ColorSliderImage::OnCreate() {
    image = Node().Get<Image>();
    Attach(Picker);
}

void ColorSliderImage::OnLateFrame() {
    const Slider* slider = Node().GetInParents<Slider>();
    if (Picker && slider && slider->ShownDirection() != shownDirection) Refresh();  // the language changed under it
}

// The gradient runs the way the slider over it is shown, which a mirrored slider turns round in Arabic.
void ColorSliderImage::Refresh() {
    const Slider* slider = Node().GetInParents<Slider>();
    shownDirection = slider ? slider->ShownDirection() : Direction;
    const bool isUpright =
        shownDirection == SliderDirection::BottomToTop || shownDirection == SliderDirection::TopToBottom;
    // Places in a swatch grow rightward and upward, so the other two directions are flipped. With
    // TopToBottom the top pixel has y = 1 and takes the colour for 0.
    const bool isReversed =
        shownDirection == SliderDirection::RightToLeft || shownDirection == SliderDirection::TopToBottom;
    const int length = GradientPixels(Type);
    // The strip is one pixel thick, as the colour changes along the slider only.
    image->Sprite = PaintSwatch(isUpright ? 1 : length, isUpright ? length : 1, [&](Vec2 place) {
        const float along = isUpright ? place.y : place.x;
        return ColorAt(isReversed ? 1 - along : along);
    });
}

// Gives the colour the picker would have with this one channel at `value` and the others as they
// are, so the strip has to be repainted after each change. The hue strip is the exception: it
// stays at full saturation and value, or it would turn grey or black with the present colour.
Color ColorSliderImage::ColorAt(float value) const {
    const Color now = Picker->CurrentColor();
    const float hue = Picker->H() * 360;
    switch (Type) {
        case ColorValues::R: return {value, now.g, now.b};
        case ColorValues::G: return {now.r, value, now.b};
        case ColorValues::B: return {now.r, now.g, value};
        case ColorValues::A: return now.WithAlpha(value);
        case ColorValues::Hue: return HsvColorUtil::ConvertHsvToRgb(value * 360, 1, 1, 1);
        case ColorValues::Saturation: return HsvColorUtil::ConvertHsvToRgb(hue, value, Picker->V(), 1);
        case ColorValues::Value: return HsvColorUtil::ConvertHsvToRgb(hue, Picker->S(), value, 1);
    }
    return now;
}

void HexColorField::OnCreate() {
    hexInputField = Node().Get<TextInput>();
    if (Attach(Hsvpicker)) hexInputField->OnEndEdit.Subscribe(*this, &HexColorField::TakeText);
}

void HexColorField::Refresh() {
    hexInputField->SetText("#" + ColorExtensions::ToHex(Hsvpicker->CurrentColor()).substr(0, DisplayAlpha ? 8 : 6));
}

// Text that does not parse leaves the picker as it is, and nothing is reported.
void HexColorField::TakeText(const std::string& text) {
    if (Color color; ColorExtensions::HexToColor(text, color)) {
        Hsvpicker->SetCurrentColor(color);
    } else {
        Log::Info(
            "hex value is in the wrong format, valid formats are: #RGB, #RGBA, #RRGGBB and #RRGGBBAA (# is optional)");
    }
}

void ColorLabel::OnCreate() {
    label = Node().Get<Label>();
    if (!Attach(Picker)) label->SetText(Prefix + "-");
}

void ColorLabel::Refresh() {
    // A channel at 0.5 on a scale of 0 to 255 gives 127.5. With `Precision` 0 it is floored to
    // 127, where formatting alone would round it to 128; with `Precision` 2 it shows as 127.50.
    const float value = MinValue + Picker->GetValue(Type) * (MaxValue - MinValue);
    label->SetText(fmt::format("{}{:.{}f}", Prefix, Precision > 0 ? value : std::floor(value), std::max(Precision, 0)));
}

void ColorImage::OnCreate() {
    image = Node().Get<Image>();
    Attach(Picker, "HsvColorPicker refernce is missing..");
}

void ColorPresets::Describe(Description<ColorPresets>& type) {
    OVYN_FIELDS(type, Picker, Presets, CreatePresetImage);
    type.Method("CreatePresetButton", &ColorPresets::CreatePresetButton);
}

// Fills the first inactive preset with the present colour and shows it. Empty references are
// passed over, and once each preset is in use the call does nothing.
void ColorPresets::CreatePresetButton() {
    const auto isFree = [](const Image* preset) { return preset && !preset->Node().IsActiveSelf(); };
    const auto slot = std::ranges::find_if(Presets, isFree);
    if (!Picker || slot == Presets.end()) return;
    (*slot)->Color = Picker->CurrentColor();
    SetActive(*slot, true);
}

void ColorPresets::PresetSelect(const Image& sender) {
    if (Picker) Picker->SetCurrentColor(sender.Color);
}

void ColorPresets::OnCreate() {
    if (!Attach(Picker, "HsvColorPicker reference is missing..")) return;
    for (const Ref<Image>& preset : Presets) {
        Button* button = preset ? preset->Node().Get<Button>() : nullptr;
        if (button) button->OnClick.Subscribe(*this, [this, preset] { PresetSelect(*preset); });
    }
}

void ColorPresets::Refresh() {
    if (CreatePresetImage) CreatePresetImage->Color = Picker->CurrentColor();
}

}  // namespace Ovyn::External::ColorPickers
