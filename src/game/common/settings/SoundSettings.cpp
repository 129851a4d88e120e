/*
 * Keeps a volume for each sound channel, stored in decibels but offered to callers as a linear
 * factor. The channel's name serves both as its preference key and as its name in the mixer.
 * Initialize copies the stored levels into the mixer; after that SetVolume updates both.
 */
#include "game/common/settings/SoundSettings.h"

#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace Ovyn {

void SoundSettings::Describe(Description<SoundSettings>& type) {
    type.Property("MasterVolume", &MasterVolume, &SetMasterVolume);
    type.Property("MusicVolume", &MusicVolume, &SetMusicVolume);
    type.Property("RadioVolume", &RadioVolume, &SetRadioVolume);
    type.Property("SFXVolume", &SFXVolume, &SetSFXVolume);
    type.Property("VoiceVolume", &VoiceVolume, &SetVoiceVolume);
}

void SoundSettings::Initialize(Mixer* mixer) {
    if (!mixer) return Log::Error("SoundSettings: Main AudioMixer can not be null.");
    MainMixer = mixer;
    for (const char* channel : {"Master", "Music", "Radio", "SFX", "Voice"}) {
        mixer->SetLevel(channel, Preferences::GetFloat(channel));
    }
}

float SoundSettings::DecibelToLinear(float dB) {
    // 0 dB gives 1 and -20 dB gives 0.1.
    return std::pow(10.0f, dB / 20);
}

float SoundSettings::LinearToDecibel(float linear) {
    // Zero is handled apart because its logarithm is minus infinity; 0.5 gives about -6 dB.
    return linear == 0 ? Mixer::kSilence : 20 * std::log10(linear);
}

float SoundSettings::Volume(std::string_view channel) {
    return DecibelToLinear(Preferences::GetFloat(channel));
}

void SoundSettings::SetVolume(std::string_view channel, float linear) {
    const float level = LinearToDecibel(linear);
    // Stored before the mixer is checked, so a volume set too early is still applied by a later
    // Initialize.
    Preferences::SetFloat(channel, level);
    if (!MainMixer) return Log::Error("SoundSettings was not initialized !!");
    MainMixer->SetLevel(channel, level);
}

}  // namespace Ovyn
