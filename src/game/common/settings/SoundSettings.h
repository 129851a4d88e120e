#pragma once

#include <string_view>

#include "engine/core/Describe.h"

namespace Ovyn {

class Mixer;

/// The five volumes, linear here and stored in decibels. A channel's preference key is its name in the mixer.
class SoundSettings {
public:
    static inline Mixer* MainMixer = nullptr;

    /// Keeps the mixer and gives it the stored levels.
    static void Initialize(Mixer* mixer);

    static float MasterVolume() { return Volume("Master"); }
    static float MusicVolume() { return Volume("Music"); }
    static float RadioVolume() { return Volume("Radio"); }
    static float SFXVolume() { return Volume("SFX"); }
    static float VoiceVolume() { return Volume("Voice"); }

    static void SetMasterVolume(float linear) { SetVolume("Master", linear); }
    static void SetMusicVolume(float linear) { SetVolume("Music", linear); }
    static void SetRadioVolume(float linear) { SetVolume("Radio", linear); }
    static void SetSFXVolume(float linear) { SetVolume("SFX", linear); }
    static void SetVoiceVolume(float linear) { SetVolume("Voice", linear); }

    static float DecibelToLinear(float dB);
    /// 0 gives -80 dB, which is silence.
    static float LinearToDecibel(float linear);

    static void Describe(Description<SoundSettings>& type);

private:
    static float Volume(std::string_view channel);
    static void SetVolume(std::string_view channel, float linear);
};

}  // namespace Ovyn
