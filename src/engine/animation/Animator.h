#pragma once

#include <map>
#include <optional>

#include "engine/animation/AnimatorState.h"
#include "engine/render/Enlisted.h"
#include "engine/scene/World.h"

namespace Ovyn {

/// Poses the objects below it from clips, by a machine of states that named parameters steer.
class Animator : public Enlisted<Animator> {
public:
    /// It starts in the first, each time it is enabled.
    std::vector<AnimatorState> States;
    /// Their starting values; any other name reads 0 until it is set.
    Json Parameters;

    /// Each frame, with how far the clips that play would carry the figure, in the world.
    Event<const Vec3&> OnRootMotion;

    static void Describe(Description<Animator>& type);

    void SetFloat(std::string_view name, float value);
    /// Eases towards `value`, closing most of the gap in `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Stays set until a transition that asks for it is taken.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Empty while disabled.
    std::string CurrentState() const;
    /// Goes to the state whatever its transitions say. An unknown name is a logged error.
    void Play(const std::string& state, float fadeSeconds = 0);
    void Advance(float seconds);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        int State = 0;
        float Progress = 0;  ///< In lengths of the state's clips.
    };

    /// An object that the clips move, and the sum of what they ask of it.
    struct Joint {
        Ref<SceneObject> Object;
        std::array<Vec4, 3> Rest;  ///< By channel.
        std::array<Vec4, 3> Offset;
    };

    void BindJoints();
    void Enter(int state, float fadeSeconds);
    void TellBehaviours(int state, bool entered);
    void FollowTransitions();
    bool Holds(const AnimatorCondition& condition) const;
    /// Answers the velocity that the state asks for, times `weight`.
    Vec3 AddState(Playback& playback, float weight, float seconds);
    void AddClip(const AnimationClip& clip, float time, float weight);
    void WritePose();

    std::map<std::string, float, std::less<>> values;
    std::vector<Joint> joints;
    std::map<const AnimationClip*, std::vector<int>> jointsOfTracks;
    std::optional<Playback> current;
    std::optional<Playback> fadingOut;
    float fadeLength = 0;
    float fadedFor = 0;
};

/// A component beside an animator that is told when one of its states begins and ends.
class StateBehaviour : public Component {
public:
    std::string State;

    static void Describe(Description<StateBehaviour>& type);

    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// Advances every enabled animator, between the frame's hooks and its late ones.
class AnimationSystem : public System {
public:
    void Animate() override;
};

}  // namespace Ovyn
