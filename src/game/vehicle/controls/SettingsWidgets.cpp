/*
 * Carries values between sliders, settings and the widgets that show them. The label text and the
 * mixed colour are read from their sliders anew in each frame, so they need no change events, and
 * they keep their last value while a reference is missing. The drop-down reads its setting just
 * once, on creation.
 */
#include "game/vehicle/controls/SettingsWidgets.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/settings/GameSettings.h"
#include "game/vehicle/settings/TolvexCarSettings.h"

namespace Ovyn {

void TolvexCarUISliderTextReader::OnCreate() {
    if (!slider) slider = Node().GetInParents<Slider>();
    if (!text) text = Node().GetInChildren<Label>();
}

void TolvexCarUISliderTextReader::OnFrame() {
    if (slider && text) text->SetText(fmt::format("{:.1f}", slider->Value()));
}

void TolvexCarColorPickerBySliders::Describe(Description<TolvexCarColorPickerBySliders>& type) {
    OVYN_FIELDS(type, color, redSlider, greenSlider, blueSlider);
}

void TolvexCarColorPickerBySliders::OnFrame() {
    if (redSlider && greenSlider && blueSlider) color = {redSlider->Value(), greenSlider->Value(), blueSlider->Value()};
}

void TolvexCarUseless::OnCreate() {
    if (auto* dropdown = Node().Get<Dropdown>()) dropdown->SetValueSilently(SettingIndex());
}

// The enum values serve directly as positions, so the drop-down's entries must stand in the order
// of the enums. MainController has no setting here and starts at 0.
int TolvexCarUseless::SettingIndex() const {
    switch (useless) {
        case Useless::MobileControllers: return static_cast<int>(TolvexCarSettings::Instance().mobileController);
        case Useless::Behavior: return TolvexCarSettings::Instance().behaviorSelectedIndex;
        case Useless::Graphics: return static_cast<int>(GameSettings::GraphicsQuality());
        default: return 0;
    }
}

}  // namespace Ovyn
