#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Ovyn {

class SoundClip;
class SoundSource;
class TolvexCarControllerV;
struct BehaviorType;

/// A sound source to be made under an object.
struct SoundSetup {
    enum class Life {
        Once,         ///< plays once each time it is started
        Loop,         ///< loops once it is started
        LoopNow,      ///< loops from the start
        OnceAndGone,  ///< plays now, and is removed when its clip ends
    };

    std::string audioName;
    std::shared_ptr<SoundClip> audioClip;
    Life life = Life::Once;
    float volume = 0;
    /// In metres. With both at 0 the sound has no place.
    float minDistance = 0;
    float maxDistance = 0;
    Vec3 localPosition{0};
};

/// What the components of a car share.
class TolvexCarControllerCore : public Component {
public:
    /// The child of an object under which its sound sources are gathered.
    static constexpr const char* kSoundsName = "All Audio Sources";

    static SoundSource& NewAudioSource(SceneObject& go, const SoundSetup& setup);
    static SoundSource& NewAudioSource(const std::string& audioMixer, SceneObject& go, const SoundSetup& setup);
    static void NewHighPassFilter(SoundSource* source, float freq, int level);
    static void NewLowPassFilter(SoundSource* source, float freq);

    /// Applies the preset that the settings have selected, if any.
    static void SetBehavior(TolvexCarControllerV& carController);
    /// Copies the preset's switches and holds the car's tuning to its ranges. None does nothing.
    static void SetBehavior(TolvexCarControllerV& carController, const BehaviorType* currentBehaviorType);

    /// For authoring: builds wheel colliders that fit the car's wheel models.
    static void CreateWheelColliders(TolvexCarControllerV& carController);

    static void Describe(Description<TolvexCarControllerCore>&) {}
};

/// Starts a source that may be missing, or playing already.
void KeepPlaying(SoundSource* source);
/// Stops a source that may be missing, or silent already.
void KeepStopped(SoundSource* source);
/// None from an empty list.
std::shared_ptr<SoundClip> RandomClip(const std::vector<std::shared_ptr<SoundClip>>& clips);

}  // namespace Ovyn
