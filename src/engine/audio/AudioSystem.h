#pragma once

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/World.h"

namespace Ovyn {

/// Runs the playing sources on, and has the device sound the loudest of them.
class AudioSystem : public System {
public:
    static constexpr std::size_t kMaxVoices = 48;

    /// The world's own; a silent one is added if it has none.
    static AudioSystem& Current();

    /// Without a device all runs the same, in silence.
    void SetDevice(std::unique_ptr<SoundDevice> newDevice) { device = std::move(newDevice); }
    /// Takes the sound card, or warns that there is none.
    void OpenSoundCard();

    void Track(SoundSource& source);
    void AddListener(SoundListener& listener);
    void RemoveListener(SoundListener& listener);

    void Render() override;

private:
    struct Playing {
        Ref<SoundSource> Source;
        float Distance = -1;     ///< from the listener; negative until it is known
        float LeavingSpeed = 0;  ///< m/s, smoothed
    };

    std::map<VoiceId, Voice> LoudestVoices();
    Voice Hear(Playing& playing) const;

    std::unique_ptr<SoundDevice> device;
    std::vector<Playing> sources;
    std::vector<Ref<SoundListener>> listeners;
};

}  // namespace Ovyn
