/*
 * Lists the fields of the state machine's data and holds its blending arithmetic: the share of
 * each motion in a state, and a track's value between two keys.
 */
#include "engine/animation/AnimatorState.h"

namespace Ovyn {

void AnimatorCondition::Describe(Description<AnimatorCondition>& type) {
    OVYN_FIELDS(type, Parameter, Is, Value);
}

void AnimatorTransition::Describe(Description<AnimatorTransition>& type) {
    OVYN_FIELDS(type, To, When, After, Fade);
}

void AnimatorMotion::Describe(Description<AnimatorMotion>& type) {
    OVYN_FIELDS(type, Clip, At, Velocity);
}

void AnimatorState::Describe(Description<AnimatorState>& type) {
    OVYN_FIELDS(type, Name, Motions, BlendBy, Loop, Speed, Transitions);
}

// A share is how far the value has come to this motion, less how far it has gone on to the next.
// With `At` 0 and 2 and a value of 0.5, that is 1 - 0.25 = 0.75 and 0.25 - 0 = 0.25.
float AnimatorState::WeightOf(std::size_t motion, float value) const {
    // How far the value has come from the motion before to this one.
    const auto reached = [&](std::size_t index) -> float {
        // These fixed ends of 1 and 0 make the shares add up to 1.
        if (index == 0 || index == Motions.size()) return index == 0;
        return InverseLerp(Motions[index - 1].At, Motions[index].At, value);
    };
    return reached(motion) - reached(motion + 1);
}

Vec4 Sample(const AnimationClip::Track& track, float time) {
    // Needs ascending times and at least one key. Past the two returns below, Times[next - 1] <=
    // time < Times[next], so the span is not empty.
    const std::size_t next = std::ranges::upper_bound(track.Times, time) - track.Times.begin();
    if (next == 0) return track.Values.front();
    if (next == track.Times.size()) return track.Values.back();

    const Vec4 from = track.Values[next - 1];
    Vec4 to = track.Values[next];
    if (track.Moves == AnimationClip::Channel::Rotation && Dot(from, to) < 0) to = -to;
    return Lerp(from, to, InverseLerp(track.Times[next - 1], track.Times[next], time));
}

}  // namespace Ovyn
