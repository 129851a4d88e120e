/*
 * Connects the controls of the settings screen to the stored settings, in both directions. At
 * setup each toggle or slider takes the stored value, and from then on its changes are written
 * back through a handler. Nothing here moves a control when a setting is changed elsewhere later.
 */
#include "game/widgets/settings/SettingsControllers.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/settings/SoundSettings.h"

namespace Ovyn {

void ControlsSettingsController::Describe(Description<ControlsSettingsController>& type) {
    OVYN_FIELDS(type, KMHSpeedUnits, MPHSpeedUnits, ManualGear, AutomaticGear, Steering, Buttons, Gyro);
}

void ControlsSettingsController::OnCreate() {
    BindSpeedUnit(KMHSpeedUnits, SpeedUnits::KMH, SpeedUnits::MPH);
    BindSpeedUnit(MPHSpeedUnits, SpeedUnits::MPH, SpeedUnits::KMH);
    BindInput(Steering, CarInputType::Steering, "settings_steering_bttn");
    BindInput(Buttons, CarInputType::Buttons, "settings_buttons_bttn");
    BindInput(Gyro, CarInputType::Gyro, "settings_gyro_bttn");
    BindGearbox(ManualGear, CarTransmissionType::Manual, CarTransmissionType::Automatic);
    BindGearbox(AutomaticGear, CarTransmissionType::Automatic, CarTransmissionType::Manual);
}

void ControlsSettingsController::BindSpeedUnit(Toggle* toggle, SpeedUnits whenOn, SpeedUnits whenOff) {
    // Both toggles of the pair write the setting. When KMH goes off and MPH comes on, each handler
    // stores MPH, so their order does not matter.
    Bind(toggle, GameSettings::SpeedUnit() == whenOn,
         [=](bool isOn) { GameSettings::SetSpeedUnit(isOn ? whenOn : whenOff); });
}

void ControlsSettingsController::BindInput(Toggle* toggle, CarInputType input, const char* analyticsEvent) {
    Bind(toggle, GameSettings::CarInput() == input, [=](bool isOn) {
        // With three choices, a toggle going off cannot tell which one follows, so only the one
        // coming on stores its input. If Steering goes off before Gyro comes on, the first event
        // still finds Steering stored and the second finds Gyro.
        if (isOn) GameSettings::SetCarInput(input);
        OnControlsChange.Raise();
        // The handler keeps only the pointer, so the event name must outlive the toggle's
        // subscription, as a string literal does.
        AnalyticsMan::LogEvent(analyticsEvent);
    });
}

void ControlsSettingsController::BindGearbox(Toggle* toggle, CarTransmissionType whenOn, CarTransmissionType whenOff) {
    Bind(toggle, GameSettings::CarTransmission() == whenOn, [=](bool isOn) {
        GameSettings::SetCarTransmission(isOn ? whenOn : whenOff);
        OnControlsChange.Raise();
    });
}

void ControlsSettingsController::Bind(Toggle* toggle, bool isOn, Event<bool>::Handler onChange) {
    if (!toggle) return;
    // Set silently and before subscribing, so that showing the stored state is not taken for a
    // player's choice.
    toggle->SetOnSilently(isOn);
    toggle->OnValueChanged.Subscribe(*this, std::move(onChange));
}

void SoundSettingsController::Describe(Description<SoundSettingsController>& type) {
    OVYN_FIELDS(type, MasterVolumeSlider, MusicVolumeSlider, RadioVolumeSlider, SFXVolumeSlider, VoiceVolumeSlider);
}

void SoundSettingsController::OnStart() {
    Bind(MasterVolumeSlider, "MasterVolumeSlider", SoundSettings::MasterVolume(), SoundSettings::SetMasterVolume);
    Bind(MusicVolumeSlider, "MusicVolumeSlider", SoundSettings::MusicVolume(), SoundSettings::SetMusicVolume);
    Bind(RadioVolumeSlider, "RadioVolumeSlider", SoundSettings::RadioVolume(), SoundSettings::SetRadioVolume);
    Bind(SFXVolumeSlider, "SFXVolumeSlider", SoundSettings::SFXVolume(), SoundSettings::SetSFXVolume);
    Bind(VoiceVolumeSlider, "VoiceVolumeSlider", SoundSettings::VoiceVolume(), SoundSettings::SetVoiceVolume);
}

void SoundSettingsController::Bind(Slider* slider, std::string_view name, float volume, void (*setVolume)(float)) {
    // The name serves only this warning. The other sliders are still bound.
    if (!slider) return Log::Warning("{} field is empty.", name);
    // Subscribed before the value is set, so a change raised by SetValue reaches setVolume as
    // well.
    slider->OnValueChanged.Subscribe(*this, setVolume);
    slider->SetValue(volume);
}

}  // namespace Ovyn
