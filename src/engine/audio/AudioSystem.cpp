/*
 * Decides each frame which playing sources are heard, and how. Render drops the sources that have
 * stopped, turns the others into voices with gain, pitch and direction as the listener hears them,
 * hands the loudest to the device, and then moves all sources on in time.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Mixer.h"

namespace Ovyn {
namespace {

constexpr float kFaintest = 0.001f;  // -60 dB
constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 4;
constexpr float kSpeedOfSound = 343;   // m/s
constexpr float kFastestPass = 140;    // m/s; anything faster was moved, not driven
constexpr float kSpeedSmoothing = 10;  // 1/s

}  // namespace

AudioSystem& AudioSystem::Current() {
    AudioSystem* system = World::Current().FindSystem<AudioSystem>();
    return system ? *system : World::Current().AddSystem<AudioSystem>();
}

void AudioSystem::OpenSoundCard() {
    device = SoundDevice::OpenDefault();
    if (!device) Log::Warning("There is no sound device; the game runs silent.");
}

void AudioSystem::Track(SoundSource& source) {
    const auto isIt = [&source](const Playing& playing) { return playing.Source.Get() == &source; };
    // A source that is already tracked keeps its entry, and with it the distance and speed that
    // the Doppler effect builds on.
    if (std::ranges::none_of(sources, isIt)) sources.push_back({source});
}

void AudioSystem::AddListener(SoundListener& listener) {
    listeners.emplace_back(listener);
}

void AudioSystem::RemoveListener(SoundListener& listener) {
    std::erase_if(listeners, [&listener](const Ref<SoundListener>& each) { return !each || each.Get() == &listener; });
}

void AudioSystem::Render() {
    std::erase_if(sources, [](const Playing& playing) { return !playing.Source || !playing.Source->IsPlaying(); });
    if (device) device->Play(LoudestVoices());
    // Comes after the voices are taken, so a new one starts at its source's own time and not a
    // frame later.
    for (const Playing& playing : sources) playing.Source->Advance(Time::UnscaledDelta());
}

std::map<VoiceId, Voice> AudioSystem::LoudestVoices() {
    std::vector<std::pair<VoiceId, Voice>> audible;
    for (Playing& playing : sources) {
        Voice voice = Hear(playing);
        // A NaN gain or pitch fails these comparisons and is left out too.
        if (voice.Gain >= kFaintest && voice.Pitch >= kLowestPitch && IsFinite(voice.Direction)) {
            // With `plays` in the id, a change of it makes a new voice for the device, which
            // starts it afresh.
            audible.emplace_back(VoiceId(playing.Source.Id(), playing.Source->plays), std::move(voice));
        }
    }
    // Falling by gain, so that the resize cuts off the quietest.
    std::ranges::sort(audible, std::greater(), [](const auto& entry) { return entry.second.Gain; });
    audible.resize(std::min(audible.size(), kMaxVoices));
    return {audible.begin(), audible.end()};
}

Voice AudioSystem::Hear(Playing& playing) const {
    const SoundSource& source = *playing.Source;
    Vec3 offset;
    // Otherwise the offset stays zero and the source is heard at distance 0.
    if (source.SpatialBlend > 0) {
        offset = source.Node().Position();
        // The listener added last is the one that hears. Without one, the world's origin stands
        // in.
        if (!listeners.empty()) offset = listeners.back()->Node().PointToLocal(offset);
    }

    const float distance = Length(offset);
    // The first time there is no earlier distance, so the speed is 0 and not a jump from -1.
    const float speed = playing.Distance < 0 ? 0 : RatioOrZero(distance - playing.Distance, Time::UnscaledDelta());
    // A leap of 5 m in 1/60 s would be 300 m/s; it is passed over and the smoothed speed stays as
    // it was.
    if (std::abs(speed) < kFastestPass) {
        playing.LeavingSpeed = Lerp(playing.LeavingSpeed, speed, kSpeedSmoothing * Time::UnscaledDelta());
    }
    playing.Distance = distance;
    // Leaving at 34.3 m/s gives 343 / 377.3, a pitch of about 0.91; approaching as fast gives
    // about 1.11.
    const float doppler = kSpeedOfSound / (kSpeedOfSound + playing.LeavingSpeed * Clamp01(source.DopplerLevel));

    return {
        .Clip = source.Clip,
        .Filter = {source.LowPassCutoff, source.HighPassCutoff, source.HighPassResonance},
        .Loop = source.Loop,
        .StartTime = source.playTime,
        .Gain = Clamp01(source.Volume) * source.Attenuation(distance) * Mixer::Main().Gain(source.Group),
        .Pitch = std::min(source.Pitch * doppler, kHighestPitch),
        .Direction = Normalized(offset),
    };
}

}  // namespace Ovyn
