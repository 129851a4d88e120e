#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/common/settings/GameSettings.h"

namespace Ovyn {

class Slider;
class Toggle;

/// The toggles of the settings screen for the speed unit, the steering and the gearbox.
class ControlsSettingsController : public Component {
public:
    /// Raised by every change of a steering or gearbox toggle, so twice for one choice. Read `GameSettings` anew.
    static inline Event<> OnControlsChange;

    Ref<Toggle> KMHSpeedUnits;
    Ref<Toggle> MPHSpeedUnits;
    Ref<Toggle> ManualGear;
    Ref<Toggle> AutomaticGear;
    Ref<Toggle> Steering;
    Ref<Toggle> Buttons;
    Ref<Toggle> Gyro;

    static void Describe(Description<ControlsSettingsController>& type);

private:
    void OnCreate() override;

    void BindSpeedUnit(Toggle* toggle, SpeedUnits whenOn, SpeedUnits whenOff);
    void BindInput(Toggle* toggle, CarInputType input, const char* analyticsEvent);
    void BindGearbox(Toggle* toggle, CarTransmissionType whenOn, CarTransmissionType whenOff);
    void Bind(Toggle* toggle, bool isOn, Event<bool>::Handler onChange);
};

/// The volume sliders of the settings screen.
class SoundSettingsController : public Component {
public:
    Ref<Slider> MasterVolumeSlider;
    Ref<Slider> MusicVolumeSlider;
    Ref<Slider> RadioVolumeSlider;
    Ref<Slider> SFXVolumeSlider;
    Ref<Slider> VoiceVolumeSlider;

    static void Describe(Description<SoundSettingsController>& type);

private:
    void OnStart() override;
    void Bind(Slider* slider, std::string_view name, float volume, void (*setVolume)(float));
};

}  // namespace Ovyn
