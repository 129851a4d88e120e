/*
 * Builds a configured sound source on its own child object, so each sound has a name, a pose and a
 * lifetime apart from the host's other sounds. The shorter overload ends in the longer one. The
 * filter functions change a source already made and ignore a null one.
 */
#include "game/play/traffic/CreateAudioSource.h"

namespace Ovyn::CreateAudioSource {
namespace {

constexpr const char* kSoundsName = "All Audio Sources";
constexpr float kDopplerLevel = 0.5f;

}  // namespace

SoundSource& NewAudioSource(std::string audioMixer, SceneObject& go, std::string audioName, float minDistance,
                            float maxDistance, float volume, std::shared_ptr<SoundClip> audioClip, bool loop,
                            bool playNow, bool destroyAfterFinished) {
    // One holder is made on first use and shared by later sources of the same host.
    SceneObject* sounds = go.Find(kSoundsName);
    if (!sounds) sounds = &SceneObject::Create(kSoundsName, &go);
    SceneObject& object = SceneObject::Create(std::move(audioName), sounds);
    object.SetPose(go.Position(), go.Rotation());
    // The length must be read here, before audioClip is moved into the source below. Without a
    // clip the delay is 0.
    if (destroyAfterFinished) object.DestroyAfter(audioClip ? audioClip->Length() : 0);

    auto& source = object.Add<SoundSource>();
    source.Group = std::move(audioMixer);
    source.MinDistance = minDistance;
    source.MaxDistance = maxDistance;
    source.Volume = volume;
    source.Clip = std::move(audioClip);
    source.Loop = loop;
    source.DopplerLevel = kDopplerLevel;
    // Distances of 0 and 0 give 0, a flat sound with no position; 5 and 50 give 1.
    source.SpatialBlend = minDistance == 0 && maxDistance == 0 ? 0 : 1;
    source.PlayOnEnable = playNow;
    if (playNow) source.Play();
    return source;
}

SoundSource& NewAudioSource(SceneObject& go, std::string audioName, float minDistance, float maxDistance, float volume,
                            std::shared_ptr<SoundClip> audioClip, bool loop, bool playNow, bool destroyAfterFinished) {
    return NewAudioSource({}, go, std::move(audioName), minDistance, maxDistance, volume, std::move(audioClip), loop,
                          playNow, destroyAfterFinished);
}

void NewHighPassFilter(SoundSource* source, float freq, int level) {
    if (!source) return;
    source->HighPassCutoff = freq;
    source->HighPassResonance = static_cast<float>(level);
}

void NewLowPassFilter(SoundSource* source, float freq) {
    if (source) source->LowPassCutoff = freq;
}

}  // namespace Ovyn::CreateAudioSource
