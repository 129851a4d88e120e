/*
 * Animates values over time. A Tween is a handle to a shared State, which enters the Playing list
 * when it is created. AdvanceAll adds the frame's time to Elapsed and calls Seek, which finds the
 * cycle and the time within it; Show then hands the eased progress to Apply and passes the time on
 * to the children. Nested animations are skipped by AdvanceAll and follow their timeline's Show
 * instead. Stopping only sets a flag, and the list is cleared of what has ended after each pass.
 */
#include "engine/scene/Tween.h"

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace Ovyn {

// What all handles to one animation share. Elapsed includes the delay while LastTime does not, and
// a child's Start is measured in its timeline's own cycle.
struct Tween::State {
    struct Nested {
        float Start;
        std::shared_ptr<State> Animation;
    };

    ObjectId Owner;
    std::string Id;
    float CycleSeconds = 0;
    float Delay = 0;
    int Loops = 1;
    LoopKind Kind = LoopKind::Restart;
    bool IsUnscaled = false;
    std::function<float(float)> Easing;
    std::function<void(float)> Apply;
    std::vector<Nested> Children;
    std::vector<std::function<void()>> Handlers;

    float Elapsed = 0;
    float LastTime = -1;  // past the delay; negative until the animation has begun
    bool IsPaused = false;
    bool IsStopped = false;
    bool IsComplete = false;
    bool IsNested = false;

    bool IsGone() const { return IsStopped || !Owner.Find(); }
    // Infinite for an endless loop, so Seek never finds it at its end.
    float PlaySeconds() const { return Loops == kForever ? kInfinity : CycleSeconds * Loops; }

    int CycleAt(float time) const {
        const int cycle = CycleSeconds > 0 ? RoundToInt(std::floor(time / CycleSeconds)) : 0;
        // The very end belongs to the last cycle: with three cycles of 2 s, time 6 would give 3
        // and is held at 2.
        return Loops == kForever ? cycle : std::min(cycle, Loops - 1);
    }

    void Seek(float elapsed) {
        constexpr float kRounding = 1e-5f;  // s
        // Ignores the delay only until the animation has begun; after that, an earlier time goes
        // back to its first value.
        if (IsGone() || (elapsed < Delay && LastTime < 0)) return;
        // Summed frame times can fall just short of the end.
        const bool atEnd = elapsed - Delay >= PlaySeconds() - kRounding;
        const float time = atEnd ? PlaySeconds() : std::max(elapsed - Delay, 0.0f);
        // A child that has reached its end is not applied again, which leaves the value to a later
        // animation in the timeline.
        if (time != LastTime) {
            const int cycle = CycleAt(time);
            // Finishes the old cycle before starting over, so that children the frame jumped past
            // still reach their end and run their handlers. Yoyo does not rewind, as it plays the
            // children backwards.
            if (Kind == LoopKind::Restart && LastTime >= 0 && cycle > CycleAt(LastTime)) {
                Show(CycleSeconds);
                RewindChildren();
            }
            LastTime = time;
            const float within = atEnd ? CycleSeconds : time - cycle * CycleSeconds;
            // With yoyo cycles of 2 s, time 3.5 is cycle 1 with 1.5 s within, so 0.5 is shown.
            // After two cycles it shows 0, the start.
            Show(Kind == LoopKind::Yoyo && cycle % 2 == 1 ? CycleSeconds - within : within);
        }
        // Marked complete before the handlers run, so they run once. Show may have stopped the
        // animation, which then does not complete.
        if (atEnd && !IsGone() && !std::exchange(IsComplete, true)) {
            // Runs a copy, since a handler may add further handlers.
            for (const auto& handler : std::vector(Handlers)) Guarded(Owner.Find(), handler);
        }
    }

    void Show(float time) {
        // An animation without length goes straight to its final value.
        if (Apply) Apply(Easing(CycleSeconds > 0 ? Clamp01(time / CycleSeconds) : 1));
        // Apply or a child may stop this animation or add children, so both conditions are tested
        // on each round.
        for (size_t i = 0; i < Children.size() && !IsGone(); ++i) {
            // The time is negative before the child's start. A child that has not begun ignores
            // it; one that has, in a yoyo, shows its first value.
            Children[i].Animation->Seek(time - Children[i].Start);
        }
    }

    // Last first, so that the earliest animation of a value has the last word.
    void RewindChildren() {
        for (auto child = Children.rbegin(); child != Children.rend(); ++child) child->Animation->Rewind();
    }

    void Rewind() {
        RewindChildren();
        // One that has not begun has changed nothing, and applying it would make To read its start
        // value too early.
        if (Apply && LastTime >= 0 && !IsGone()) Apply(Easing(0));
        Elapsed = 0;
        LastTime = -1;
        IsComplete = false;
    }

    void StopWhere(const std::function<bool(const State&)>& matches) {
        if (matches(*this)) IsStopped = true;
        // Also descends where the parent does not match, so an animation is found inside another
        // owner's timeline.
        for (const Nested& child : Children) child.Animation->StopWhere(matches);
    }
};

std::vector<std::shared_ptr<Tween::State>>& Tween::Playing() {
    static std::vector<std::shared_ptr<State>> playing;
    return playing;
}

Tween Tween::Timeline(const Object& owner) {
    // The list shares ownership, so the animation plays on when the caller drops the handle.
    return Tween(Playing().emplace_back(std::make_shared<State>(State{.Owner = owner.Id()})));
}

Tween Tween::Progress(const Object& owner, float seconds, std::function<void(float)> apply) {
    const Tween tween = Timeline(owner);
    tween.state->CycleSeconds = std::max(seconds, 0.0f);
    tween.state->Apply = std::move(apply);
    return tween.Eased(Ease::OutQuad);
}

namespace {

template <class Getter, class T>
Tween Animate(SceneObject& object, Getter get, void (SceneObject::*set)(const T&), const T& to, float seconds) {
    // The bound pointer is used only while the object lives, because the object is also the owner
    // and Seek returns early once that is gone.
    return Tween::To(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

}  // namespace

Tween Tween::MoveTo(SceneObject& object, const Vec3& position, float seconds) {
    return Animate(object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween Tween::MoveLocalTo(SceneObject& object, const Vec3& position, float seconds) {
    return Animate(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween Tween::RotateTo(SceneObject& object, const Quat& rotation, float seconds) {
    return Animate(object, &SceneObject::Rotation, &SceneObject::SetRotation, rotation, seconds);
}

Tween Tween::RotateLocalTo(SceneObject& object, const Quat& rotation, float seconds) {
    return Animate(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, rotation, seconds);
}

Tween Tween::ScaleTo(SceneObject& object, const Vec3& scale, float seconds) {
    return Animate(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Tween::Shake(const Object& owner, float seconds, const Vec3& strength, float rate,
                   std::function<void(const Vec3&)> apply) {
    // At least two, so that one offset lies between the zeros at both ends.
    const int jumps = std::max(RoundToInt(seconds * rate), 2);
    std::vector<Vec3> offsets(jumps + 1);
    for (int i = 1; i < jumps; ++i) {
        // With five jumps the offsets 1 to 4 are scaled by 1, 0.8, 0.6 and 0.4; the first and last
        // stay zero.
        offsets[i] = Normalized(Random::InsideUnitSphere()) * strength * (1 - (i - 1.0f) / jumps);
    }
    const auto show = [=](float t) {
        // At t = 1 the index would be jumps and i + 1 past the end. Held at jumps - 1, the blend
        // reaches the last offset exactly.
        const int i = Clamp(static_cast<int>(t * jumps), 0, jumps - 1);
        apply(Lerp(offsets[i], offsets[i + 1], t * jumps - i));
    };
    return Progress(owner, seconds, show).Eased(Ease::Linear);
}

Tween Tween::Insert(float startSeconds, const Tween& animation) const {
    if (!state || !animation.state) return *this;
    animation.state->IsNested = true;
    state->Children.push_back({startSeconds, animation.state});
    // Reads the duration now, so a delay or loops must be set on the animation before it is
    // inserted. A timeline of 0.5 s given 0.3 s at 0.4 grows to 0.7 s.
    state->CycleSeconds = std::max(state->CycleSeconds, startSeconds + animation.Duration());
    return *this;
}

Tween Tween::Append(const Tween& animation) const {
    return state ? Insert(state->CycleSeconds, animation) : *this;
}

Tween Tween::AppendWait(float seconds) const {
    if (state) state->CycleSeconds += seconds;
    return *this;
}

Tween Tween::AppendCall(std::function<void()> action) const {
    // The call is the handler of an empty timeline, which completes as soon as its start is
    // reached.
    return state && !state->IsGone() ? Append(Timeline(*state->Owner.Find()).OnComplete(std::move(action))) : *this;
}

Tween Tween::Eased(Ease ease) const {
    if (state) state->Easing = [ease](float t) { return Evaluate(ease, t); };
    return *this;
}

Tween Tween::Eased(Curve curve) const {
    if (!state || curve.Keys.empty()) return *this;
    // Stretches progress over the curve's keys: with the last key at 2, progress 0.5 reads the
    // curve at 1.
    state->Easing = [curve](float t) { return curve.Evaluate(t * curve.Keys.back().Time); };
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (state) state->Delay = seconds;
    return *this;
}

Tween Tween::Looped(int times, LoopKind kind) const {
    if (!state) return *this;
    state->Loops = times < 0 ? kForever : std::max(times, 1);
    state->Kind = kind;
    return *this;
}

Tween Tween::Unscaled() const {
    if (state) state->IsUnscaled = true;
    return *this;
}

Tween Tween::Named(std::string id) const {
    if (state) state->Id = std::move(id);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (state && action) state->Handlers.push_back(std::move(action));
    return *this;
}

Tween Tween::Pause() const {
    if (state) state->IsPaused = true;
    return *this;
}

Tween Tween::Play() const {
    if (!state) return *this;
    state->IsPaused = false;
    // An ended animation has left the list and must return to it; one still there must not be
    // advanced twice a frame.
    if (std::ranges::find(Playing(), state) == Playing().end()) Playing().push_back(state);
    return *this;
}

Tween Tween::Restart() const {
    if (!state) return *this;
    // Cleared first, because Rewind does not put back the start value of a stopped animation.
    state->IsStopped = false;
    state->Rewind();
    return Play();
}

void Tween::Stop() const {
    if (state) state->IsStopped = true;
}

void Tween::Complete() const {
    // An endless loop has no end to jump to and is left alone. The copied pointer keeps the state
    // alive if a handler drops this handle.
    if (state && std::isfinite(Duration())) std::shared_ptr(state)->Seek(Duration());
}

bool Tween::IsPlaying() const {
    return state && !state->IsGone() && !state->IsPaused && !state->IsComplete;
}

float Tween::Duration() const {
    return state ? state->Delay + state->PlaySeconds() : 0;
}

void Tween::StopAll(const Object& owner) {
    for (const auto& tween : Playing()) tween->StopWhere([&](const State& one) { return one.Owner == owner.Id(); });
}

void Tween::StopNamed(const std::string& id) {
    for (const auto& tween : Playing()) tween->StopWhere([&](const State& one) { return one.Id == id; });
}

void Tween::AdvanceAll() {
    // Works on a copy, as callbacks may start animations; those first advance in the next pass.
    for (const auto& tween : std::vector(Playing())) {
        if (tween->IsNested || !Tween(tween).IsPlaying()) continue;
        // The outermost animation's choice of clock holds for everything nested in it.
        tween->Elapsed += tween->IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
        try {
            tween->Seek(tween->Elapsed);
        } catch (const std::exception& error) {
            LogEscaped(tween->Owner.Find(), error);
            tween->IsStopped = true;
        }
    }
    // Paused animations stay listed and go on when played.
    std::erase_if(Playing(), [](const auto& tween) { return tween->IsNested || tween->IsComplete || tween->IsGone(); });
}

void Tween::StopEverything() {
    // The list is already empty when the states are destroyed, so destructors of captured values
    // can use it.
    std::exchange(Playing(), {}).clear();
}

}  // namespace Ovyn
