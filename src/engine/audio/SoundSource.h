#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace Ovyn {

/// Plays a clip from its object's position. The fields may be written at any time.
class SoundSource : public Component {
public:
    std::shared_ptr<SoundClip> Clip;
    float Volume = 1;  ///< held to 0..1
    float Pitch = 1;   ///< at 0 the sound stands still
    bool Loop = false;
    /// Plays whenever it is enabled. A source added in code is enabled before it has a clip: call Play as well.
    bool PlayOnEnable = false;
    std::string Group;  ///< of the mixer

    float SpatialBlend = 0;   ///< 0 is heard everywhere alike, 1 from its position
    float MinDistance = 1;    ///< m at full volume
    float MaxDistance = 500;  ///< m beyond which it dies away quickly
    float DopplerLevel = 1;

    float LowPassCutoff = 0;  ///< Hz; 0 is no filter
    float HighPassCutoff = 0;
    float HighPassResonance = 1;

    static void Describe(Description<SoundSource>& type);
    /// Plays a clip once, not positional, from an object of its own that outlives a scene change.
    static void PlayOnce(std::shared_ptr<SoundClip> clip, std::string group = "SFX", float volume = 1);

    /// From the start. Does nothing without a clip, or while the source is disabled.
    void Play();
    void Stop();
    /// Giving a source another clip stops it.
    bool IsPlaying() const { return playing && playing == Clip; }

    /// The factor that distance puts on the volume.
    float Attenuation(float distance) const;

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);

    std::shared_ptr<SoundClip> playing;
    float playTime = 0;  // s into the clip
    int plays = 0;
};

/// The ears; it belongs on a camera. Of several, the one enabled last hears.
class SoundListener : public Component {
public:
    static void Describe(Description<SoundListener>&) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ovyn
