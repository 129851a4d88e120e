#pragma once

#include <optional>

#include "engine/render/Model.h"

namespace Ovyn {

struct AnimatorCondition {
    /// A `Trigger` holds while its parameter is set, and clears it when its transition is taken.
    enum class Test { Equal, NotEqual, Greater, Less, Trigger };

    std::string Parameter;
    Test Is = Test::Equal;
    float Value = 0;

    static void Describe(Description<AnimatorCondition>& type);
};

struct AnimatorTransition {
    std::string To;
    std::vector<AnimatorCondition> When;  ///< All must hold.
    float After = 0;                      ///< How much of the state must have played, in lengths of its clips.
    float Fade = 0.15f;                   ///< Seconds.

    static void Describe(Description<AnimatorTransition>& type);
};

struct AnimatorMotion {
    std::shared_ptr<AnimationClip> Clip;  ///< It plays on the spot.
    float At = 0;                         ///< The value of the state's `BlendBy` at which it plays alone.
    Vec3 Velocity;                        ///< Its root motion, in m/s along the figure's own axes.

    static void Describe(Description<AnimatorMotion>& type);
};

struct AnimatorState {
    std::string Name;
    std::vector<AnimatorMotion> Motions;  ///< By ascending `At`. Neighbours blend, in step with each other.
    std::string BlendBy;
    bool Loop = true;
    float Speed = 1;
    std::vector<AnimatorTransition> Transitions;  ///< The first that holds is taken.

    static void Describe(Description<AnimatorState>& type);

    /// The share of a motion while `BlendBy` has that value.
    float WeightOf(std::size_t motion, float value) const;
};

/// The track's value at that time, level beyond its ends.
Vec4 Sample(const AnimationClip::Track& track, float time);

}  // namespace Ovyn
