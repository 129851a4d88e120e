/*
 * Sounds voices through OpenAL, on the default device or, for loopback, into memory. Each call of
 * Play gets the whole set of voices to be heard: new ids get a source, known ones are updated, and
 * those no longer in the set fade out over the next calls. The filtered samples live in buffers
 * that voices with the same clip and filter share.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Biquad.h"

namespace Ovyn {
namespace {

/// The library's own filters are shelves at fixed frequencies, so a cutoff is applied to the samples, once.
std::vector<float> Filtered(const Wave& wave, const SoundFilter& filter) {
    // A copy, as the clip's own samples have to stay unfiltered for other voices.
    std::vector<float> samples = wave.Samples;
    if (filter.LowPassCutoff > 0) {
        Biquad::LowPass(filter.LowPassCutoff, Biquad::kFlat, wave.SampleRate).ApplyToLoop(samples);
    }
    if (filter.HighPassCutoff > 0) {
        Biquad::HighPass(filter.HighPassCutoff, filter.HighPassResonance, wave.SampleRate).ApplyToLoop(samples);
    }
    return samples;
}

class OpenAlDevice final : public SoundDevice {
public:
    // Takes over both handles, which the destructor releases.
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        // The gain of a voice already accounts for its distance, so OpenAL must not weaken it
        // again.
        alDistanceModel(AL_NONE);
    }

    // Sources go before buffers, because OpenAL does not delete a buffer that a source still uses.
    // Both need the context, which is destroyed only after them and once it is no longer current.
    ~OpenAlDevice() override {
        for (const auto& [id, channel] : channels) alDeleteSources(1, &channel.Source);
        for (const Channel& channel : fading) alDeleteSources(1, &channel.Source);
        for (const auto& [key, buffer] : buffers) alDeleteBuffers(1, &buffer.Name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Play(const std::map<VoiceId, Voice>& voices) override {
        // Runs before the loop, so that a voice whose filter changed has lost its channel by then
        // and is started anew.
        EndChannelsOutside(voices);
        ForgetUnusedBuffers();
        for (const auto& [id, voice] : voices) {
            if (const auto channel = channels.find(id); channel != channels.end()) {
                Update(channel->second.Source, voice);
            } else {
                channels.emplace(id, Start(voice));
            }
        }
    }

    std::vector<Vec2> Capture(int frames) override {
        // One Vec2 is one stereo frame, to fit the two float channels that OpenLoopback asks for.
        std::vector<Vec2> samples(frames);
        alcRenderSamplesSOFT(device, samples.data(), frames);
        return samples;
    }

private:
    struct Channel {
        ALuint Source;
        // Keeps the clip alive while the source exists, fading included, so ForgetUnusedBuffers
        // cannot take its buffer away.
        std::shared_ptr<SoundClip> Clip;
        SoundFilter Filter;
        int FramesFaded = 0;
    };

    struct Buffer {
        ALuint Name;
        // Weak, so that a buffer does not keep its clip in memory.
        std::weak_ptr<SoundClip> Clip;
    };

    Channel Start(const Voice& voice) {
        ALuint source = 0;
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(voice)));
        // A voice that becomes loud enough midway joins at the point its source has reached, not
        // at the beginning.
        alSourcef(source, AL_SEC_OFFSET, voice.StartTime);
        Update(source, voice);
        alSourcePlay(source);
        return {source, voice.Clip, voice.Filter};
    }

    static void Update(ALuint source, const Voice& voice) {
        alSourcef(source, AL_GAIN, voice.Gain);
        alSourcef(source, AL_PITCH, voice.Pitch);
        alSourcei(source, AL_LOOPING, voice.Loop);
        alSource3f(source, AL_POSITION, voice.Direction.x, voice.Direction.y, -voice.Direction.z);  // right-handed
    }

    /// A sound that is cut off clicks, so it is first turned down, which the mixer does smoothly.
    void EndChannelsOutside(const std::map<VoiceId, Voice>& voices) {
        constexpr int kFadeFrames = 3;
        // Runs before the count goes up, so a source silenced in this call reaches 1 now, 3 two
        // calls later, and is deleted in the third call from now.
        std::erase_if(fading, [](const Channel& channel) {
            if (channel.FramesFaded == kFadeFrames) alDeleteSources(1, &channel.Source);
            return channel.FramesFaded == kFadeFrames;
        });
        std::erase_if(channels, [&](const auto& entry) {
            const auto voice = voices.find(entry.first);
            // The filter is baked into the buffer, so a change of it needs another source. The old
            // one fades out while the new one starts at the voice's current time.
            if (voice != voices.end() && voice->second.Filter == entry.second.Filter) return false;
            alSourcef(entry.second.Source, AL_GAIN, 0);
            fading.push_back(entry.second);
            return true;
        });
        for (Channel& channel : fading) ++channel.FramesFaded;
    }

    ALuint BufferFor(const Voice& voice) {
        // The key holds a bare address, which a later clip could come to have. Play forgets the
        // buffers of dead clips first, so an old entry is not taken for the new clip's.
        const auto [entry, isNew] = buffers.try_emplace({voice.Clip.get(), voice.Filter}, Buffer{0, voice.Clip});
        if (isNew) {
            // Filtering a whole clip is costly, so it is done once for each pair of clip and
            // filter.
            const std::vector<short> pcm = ToPcm16(Filtered(voice.Clip->Sound(), voice.Filter));
            alGenBuffers(1, &entry->second.Name);
            // OpenAL copies the samples, so `pcm` may go out of scope afterwards.
            alBufferData(entry->second.Name, AL_FORMAT_MONO16, pcm.data(),
                         static_cast<ALsizei>(pcm.size() * sizeof(short)), voice.Clip->Sound().SampleRate);
        }
        return entry->second.Name;
    }

    void ForgetUnusedBuffers() {
        std::erase_if(buffers, [](const auto& entry) {
            if (entry.second.Clip.expired()) alDeleteBuffers(1, &entry.second.Name);
            return entry.second.Clip.expired();
        });
    }

    ALCdevice* device;
    ALCcontext* context;
    std::map<VoiceId, Channel> channels;
    std::vector<Channel> fading;
    std::map<std::pair<const SoundClip*, SoundFilter>, Buffer> buffers;
};

std::unique_ptr<SoundDevice> WithContext(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes))
        return std::make_unique<OpenAlDevice>(device, context);
    // Without a context no OpenAlDevice takes over the handle, so it is closed here. Callers get
    // null, as they do when the device did not open.
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenDefault() {
    return WithContext(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    // Pairs of a name and a value, closed by a 0. Such a device plays nothing by itself; it
    // renders when Capture asks for frames.
    constexpr ALCint kFormat[] = {
        ALC_FREQUENCY,
        kLoopbackRate,
        ALC_FORMAT_CHANNELS_SOFT,
        ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT,
        0,
    };
    return WithContext(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

}  // namespace Ovyn
