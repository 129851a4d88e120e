#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Ovyn {

struct SoundFilter {
    float LowPassCutoff = 0;
    float HighPassCutoff = 0;
    float HighPassResonance = 1;

    auto operator<=>(const SoundFilter&) const = default;
};

/// A clip as it is to be heard in this frame.
struct Voice {
    std::shared_ptr<SoundClip> Clip;
    SoundFilter Filter;
    bool Loop = false;
    float StartTime = 0;  ///< s into the clip, where it is not sounding yet
    float Gain = 1;
    float Pitch = 1;
    Vec3 Direction;  ///< as the listener sees it; zero is everywhere
};

/// Names one playing of a sound from frame to frame.
using VoiceId = std::pair<ObjectId, int>;

/// The sound card, or a stand-in whose output can be read.
class SoundDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Each gives none when there is no such device.
    static std::unique_ptr<SoundDevice> OpenDefault();
    static std::unique_ptr<SoundDevice> OpenLoopback();
    virtual ~SoundDevice() = default;

    /// Starts the voices that are new, updates the others, and ends those that are no longer listed.
    virtual void Play(const std::map<VoiceId, Voice>& voices) = 0;
    /// The next stereo frames of a loopback device.
    virtual std::vector<Vec2> Capture(int frames) = 0;
};

}  // namespace Ovyn
