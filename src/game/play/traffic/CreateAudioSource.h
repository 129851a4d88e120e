#pragma once

#include "engine/audio/SoundSource.h"

/// Makes the sound sources of traffic cars.
namespace Ovyn::CreateAudioSource {

/// A source on a new object under the host's "All Audio Sources". It is positional unless both distances are 0.
SoundSource& NewAudioSource(std::string audioMixer, SceneObject& go, std::string audioName, float minDistance,
                            float maxDistance, float volume, std::shared_ptr<SoundClip> audioClip, bool loop,
                            bool playNow, bool destroyAfterFinished);
/// The same outside any mixer group.
SoundSource& NewAudioSource(SceneObject& go, std::string audioName, float minDistance, float maxDistance, float volume,
                            std::shared_ptr<SoundClip> audioClip, bool loop, bool playNow, bool destroyAfterFinished);

void NewHighPassFilter(SoundSource* source, float freq, int level);
void NewLowPassFilter(SoundSource* source, float freq);

}  // namespace Ovyn::CreateAudioSource
