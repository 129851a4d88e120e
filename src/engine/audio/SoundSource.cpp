/*
 * Runs one playback per source: Play snapshots the clip and hands the source to the AudioSystem,
 * Advance moves the position, and Stop drops the snapshot. A playback lasts only while the
 * snapshot equals Clip, so swapping Clip ends it without a call.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/AudioSystem.h"

namespace Ovyn {

void SoundSource::Describe(Description<SoundSource>& type) {
    OVYN_FIELDS(type, Clip, Volume, Pitch, Loop, PlayOnEnable, Group, SpatialBlend, MinDistance, MaxDistance);
    OVYN_FIELDS(type, DopplerLevel, LowPassCutoff, HighPassCutoff, HighPassResonance);
    type.Property("IsPlaying", &SoundSource::IsPlaying);
    type.Method("Play", &SoundSource::Play);
    type.Method("Stop", &SoundSource::Stop);
}

void SoundSource::PlayOnce(std::shared_ptr<SoundClip> clip, std::string group, float volume) {
    if (!clip) return;
    SceneObject& object = SceneObject::Create(clip->Name());
    object.MakePersistent();
    // The name and length must be read before the clip is moved into the source below.
    object.DestroyAfter(clip->Length());

    auto& source = object.Add<SoundSource>();
    source.Clip = std::move(clip);
    source.Group = std::move(group);
    source.Volume = volume;
    source.Play();
}

void SoundSource::Play() {
    if (!Clip || Clip->Length() == 0 || !IsActiveAndEnabled()) return;
    playing = Clip;
    playTime = 0;
    // Tells a restart from the playing before it, even with the same clip.
    ++plays;
    AudioSystem::Current().Track(*this);
}

void SoundSource::Stop() {
    playing = nullptr;
}

float SoundSource::Attenuation(float distance) const {
    const auto falloff = [distance](float from) { return distance > from ? from / distance : 1; };
    // At full blend with distances 1 and 500, a listener at 1000 gets 1/1000 * 500/1000 = 0.0005.
    // The max keeps the second falloff from starting inside MinDistance.
    return Lerp(1, falloff(MinDistance) * falloff(std::max(MinDistance, MaxDistance)), SpatialBlend);
}

void SoundSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void SoundSource::OnDisable() {
    Stop();
}

void SoundSource::Advance(float seconds) {
    if (!IsPlaying()) return;
    if (Pitch > 0 && std::isfinite(Pitch)) playTime += seconds * Pitch;
    if (Loop) {
        // Play refuses clips of zero length, so there is a length to wrap by: 2.1 in a 2 s clip
        // becomes 0.1.
        playTime = Repeat(playTime, playing->Length());
    } else if (playTime >= playing->Length()) {
        Stop();
    }
}

void SoundListener::OnEnable() {
    AudioSystem::Current().AddListener(*this);
}

void SoundListener::OnDisable() {
    AudioSystem::Current().RemoveListener(*this);
}

}  // namespace Ovyn
