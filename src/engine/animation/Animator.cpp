/*
 * Plays clips on the objects below a node, as a state machine with cross-fades. OnCreate ties the
 * clips' tracks to joints and notes their rest pose. Each frame AnimationSystem calls Advance,
 * which takes a transition if one holds, sums the weighted clips of the current and the fading
 * state into the joints' offsets, writes rest plus offset to the objects and then raises the root
 * motion.
 */
#include "engine/animation/Animator.h"

namespace Ovyn {
namespace {

constexpr int kPosition = static_cast<int>(AnimationClip::Channel::Position);
constexpr int kRotation = static_cast<int>(AnimationClip::Channel::Rotation);
constexpr int kScale = static_cast<int>(AnimationClip::Channel::Scale);

// The array is indexed by channel, so its order has to match the numbers of
// `AnimationClip::Channel`. A rotation is kept as x, y, z, w.
std::array<Vec4, 3> PoseOf(const SceneObject& object) {
    const Quat& turn = object.LocalRotation();
    return {Vec4(object.LocalPosition(), 0), Vec4(turn.x, turn.y, turn.z, turn.w), Vec4(object.LocalScale(), 0)};
}

}  // namespace

void Animator::Describe(Description<Animator>& type) {
    OVYN_FIELDS(type, States, Parameters);
    type.Property("CurrentState", &Animator::CurrentState);
}

void Animator::SetFloat(std::string_view name, float value) {
    // A NaN or an infinity is dropped and the old value stays, so it cannot spread through damping
    // and blending.
    if (std::isfinite(value)) values.insert_or_assign(std::string(name), value);
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    // Closes 1 - e^(-deltaTime / dampTime) of the gap, which makes the easing independent of the
    // frame rate: from 0 towards 1 with a dampTime of 0.1, one step of 0.1 s reaches 0.632, and so
    // do two steps of 0.05 s. A dampTime of 0 or less sets the value at once.
    SetFloat(name, dampTime > 0 ? Lerp(GetFloat(name), value, 1 - std::exp(-deltaTime / dampTime)) : value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

std::string Animator::CurrentState() const {
    return current ? States.at(current->State).Name : "";
}

void Animator::OnCreate() {
    // A value set before this runs wins over the starting value, as try_emplace leaves existing
    // entries alone.
    for (const auto& [name, value] : Parameters.Entries()) values.try_emplace(name, value.AsFloat());
    BindJoints();
}

void Animator::OnEnable() {
    Enlisted::OnEnable();
    if (!States.empty()) Enter(0, 0);
}

void Animator::OnDisable() {
    Enlisted::OnDisable();
    // With no current state, the next Enter has nothing to leave, so enabling again starts without
    // a fade. The parameters keep their values.
    current.reset();
}

// Gives each clip a list with one joint index per track, in track order, so that AddClip needs no
// search by name; -1 marks a track whose object was not found. Tracks that move the same object
// share one joint, whose rest pose is the object's pose when first bound.
void Animator::BindJoints() {
    const auto jointNamed = [this](const std::string& name) {
        SceneObject* object = Node().FindBelow(name);
        if (!object) return -1;
        const auto found = std::ranges::find(joints, object, [](const Joint& joint) { return joint.Object.Get(); });
        // Taken before push_back, which may move the vector and invalidate `found`. For a new
        // joint it equals the old size, which is where the joint lands.
        const int index = static_cast<int>(found - joints.begin());
        if (found == joints.end()) joints.push_back({object, PoseOf(*object)});
        return index;
    };
    for (const AnimatorState& state : States) {
        for (const AnimatorMotion& motion : state.Motions) {
            if (!motion.Clip || jointsOfTracks.contains(motion.Clip.get())) continue;
            std::vector<int>& bound = jointsOfTracks[motion.Clip.get()];
            for (const AnimationClip::Track& track : motion.Clip->Tracks) bound.push_back(jointNamed(track.Node));
        }
    }
}

void Animator::Play(const std::string& state, float fadeSeconds) {
    const auto found = std::ranges::find(States, state, &AnimatorState::Name);
    if (found == States.end()) return Log::Error("[Animator] {} has no state \"{}\".", Node().Path(), state);
    Enter(static_cast<int>(found - States.begin()), fadeSeconds);
}

// Starts a state at progress 0 and lets the one it leaves fade out. A state that was still fading
// is dropped, so at most two blend. The fields change before the behaviours are told, so even an
// exit hook finds the new state in `CurrentState`.
void Animator::Enter(int state, float fadeSeconds) {
    const std::optional<Playback> left = std::exchange(current, Playback{state});
    fadingOut = left;
    fadeLength = fadeSeconds;
    fadedFor = 0;
    if (left) TellBehaviours(left->State, false);
    TellBehaviours(state, true);
}

void Animator::TellBehaviours(int state, bool entered) {
    for (StateBehaviour* behaviour : Node().GetAll<StateBehaviour>()) {
        if (behaviour->State != States[state].Name) continue;
        Guarded(behaviour, [&] { entered ? behaviour->OnStateEnter(*this) : behaviour->OnStateExit(*this); });
    }
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const float value = GetFloat(condition.Parameter);
    switch (condition.Is) {
        case AnimatorCondition::Test::Equal: return value == condition.Value;
        case AnimatorCondition::Test::NotEqual: return value != condition.Value;
        case AnimatorCondition::Test::Greater: return value > condition.Value;
        case AnimatorCondition::Test::Less: return value < condition.Value;
        case AnimatorCondition::Test::Trigger: return value != 0;
    }
    return false;
}

void Animator::FollowTransitions() {
    if (!current) return;
    const auto holds = [this](const AnimatorCondition& condition) { return Holds(condition); };
    for (const AnimatorTransition& transition : States.at(current->State).Transitions) {
        // Progress is not wrapped in a looping state, so an `After` of 1 stays met once the clips
        // have run through. An empty `When` holds by itself.
        if (current->Progress < transition.After || !std::ranges::all_of(transition.When, holds)) continue;
        for (const AnimatorCondition& condition : transition.When) {
            // Triggers are cleared only here, once the whole transition holds, so one that fails
            // on another condition does not use them up.
            if (condition.Is == AnimatorCondition::Test::Trigger) SetFloat(condition.Parameter, 0);
        }
        return Play(transition.To, transition.Fade);
    }
}

void Animator::Advance(float seconds) {
    // Comes first, so that a state entered now is already posed in this frame.
    FollowTransitions();
    if (!current) return;

    fadedFor += seconds;
    // A fade of 0 ends here at once, which also keeps the next line from dividing by zero.
    if (fadedFor >= fadeLength) fadingOut.reset();
    const float weight = fadingOut ? SmoothStep(0, 1, fadedFor / fadeLength) : 1;
    Vec3 velocity = AddState(*current, weight, seconds);
    if (fadingOut) velocity += AddState(*fadingOut, 1 - weight, seconds);
    WritePose();
    OnRootMotion.Raise(Node().DirectionToWorld(velocity * seconds));
}

Vec3 Animator::AddState(Playback& playback, float weight, float seconds) {
    const AnimatorState& state = States[playback.State];
    const float blend = GetFloat(state.BlendBy);
    // Progress counts clip lengths: 2.25 gives phase 0.25 in a looping state, and 1, the end of
    // the clips, in any other.
    const float phase = state.Loop ? Repeat(playback.Progress, 1) : Clamp01(playback.Progress);
    float cyclesPerSecond = 0;
    Vec3 velocity;
    for (std::size_t i = 0; i < state.Motions.size(); ++i) {
        const AnimatorMotion& motion = state.Motions[i];
        const float share = state.WeightOf(i, blend);
        if (share <= 0) continue;
        const bool hasLength = motion.Clip && motion.Clip->Duration > 0;
        // The motions share one phase, which runs at their blended rate: clips of 1 s and 2 s at
        // half a share each give 0.5 + 0.25 = 0.75 cycles a second. A motion without a length
        // counts as 1 s long.
        cyclesPerSecond += hasLength ? share / motion.Clip->Duration : share;
        velocity += motion.Velocity * share;
        if (motion.Clip) AddClip(*motion.Clip, phase * motion.Clip->Duration, share * weight);
    }
    // Moves on after sampling, so a new state first shows phase 0. Without motions, a state at
    // speed 1 counts seconds.
    playback.Progress += (state.Motions.empty() ? 1 : cyclesPerSecond) * state.Speed * seconds;
    return velocity * weight;
}

void Animator::AddClip(const AnimationClip& clip, float time, float weight) {
    const std::vector<int>& bound = jointsOfTracks[&clip];
    for (std::size_t i = 0; i < bound.size(); ++i) {
        if (bound[i] < 0) continue;
        Joint& joint = joints[bound[i]];
        const int channel = static_cast<int>(clip.Tracks[i].Moves);
        Vec4 value = Sample(clip.Tracks[i], time);
        // A quaternion and its negative are the same turn. The one on the rest pose's side is
        // used, or the offsets of two clips could cancel out.
        if (channel == kRotation && Dot(value, joint.Rest[channel]) < 0) value = -value;
        // Adds the difference from rest, so weight that is not given leaves the joint at rest: a
        // rest of 2 and a value of 6 at weight 0.25 add 1.
        joint.Offset[channel] += (value - joint.Rest[channel]) * weight;
    }
}

void Animator::WritePose() {
    for (Joint& joint : joints) {
        // Cleared even when the object is gone, because the next frame's sum has to start from
        // zero.
        const std::array<Vec4, 3> offset = std::exchange(joint.Offset, {});
        if (!joint.Object) continue;
        const Vec4 turn = joint.Rest[kRotation] + offset[kRotation];
        joint.Object->SetLocalPosition(joint.Rest[kPosition] + offset[kPosition]);
        // A weighted sum of quaternions is not of unit length, so it is normalized. Quat takes w
        // first, while the Vec4 holds it last.
        joint.Object->SetLocalRotation(Normalized(Quat(turn.w, turn.x, turn.y, turn.z)));
        joint.Object->SetLocalScale(joint.Rest[kScale] + offset[kScale]);
    }
}

void StateBehaviour::Describe(Description<StateBehaviour>& type) {
    OVYN_FIELDS(type, State);
}

void AnimationSystem::Animate() {
    // Works on a copy, since the hooks and events that Advance runs may enable, disable or destroy
    // animators. A destroyed one reads as null, and one disabled meanwhile has no current state,
    // so its Advance does nothing.
    const std::vector<Ref<Animator>> animators(Animator::AllEnabled().begin(), Animator::AllEnabled().end());
    for (Animator* animator : animators) {
        if (animator) Guarded(animator, [&] { animator->Advance(Time::Delta()); });
    }
}

}  // namespace Ovyn
