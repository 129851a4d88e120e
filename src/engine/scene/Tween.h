#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Object.h"
#include "engine/scene/Ease.h"

namespace Ovyn {

class SceneObject;

enum class LoopKind { Restart, Yoyo };

/// A handle to an animation of a value, or to a timeline of them. It plays by itself unless it is paused or put into
/// a timeline, and ends with its owner, without completing. An empty handle accepts every call.
///
///     Tween::ScaleTo(Node(), Vec3(1), 0.3f).Eased(Ease::OutBack).OnComplete([this] { Settle(); });
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// Calls `apply` with the eased progress, 0 to 1. The ease is OutQuad unless another is set.
    static Tween Progress(const Object& owner, float seconds, std::function<void(float)> apply);

    /// From the value that `get` gives when the animation begins.
    template <class T, class Getter, class Setter>
    static Tween To(const Object& owner, Getter get, Setter set, T to, float seconds) {
        return Progress(owner, seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from) from = get();
            set(Blend(*from, to, t));
        });
    }

    /// A field of the owner.
    template <class T>
    static Tween To(const Object& owner, T& field, std::type_identity_t<T> to, float seconds) {
        return To(owner, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
    }

    static Tween MoveTo(SceneObject& object, const Vec3& position, float seconds);
    static Tween MoveLocalTo(SceneObject& object, const Vec3& position, float seconds);
    static Tween RotateTo(SceneObject& object, const Quat& rotation, float seconds);
    static Tween RotateLocalTo(SceneObject& object, const Quat& rotation, float seconds);
    static Tween ScaleTo(SceneObject& object, const Vec3& scale, float seconds);
    /// Hands `apply` an offset that jumps about `rate` times a second, dies down and ends at zero.
    static Tween Shake(const Object& owner, float seconds, const Vec3& strength, float rate,
                       std::function<void(const Vec3& offset)> apply);

    /// An empty timeline. It completes when its last animation ends.
    static Tween Timeline(const Object& owner);
    Tween Insert(float startSeconds, const Tween& animation) const;
    Tween Append(const Tween& animation) const;
    Tween AppendWait(float seconds) const;
    Tween AppendCall(std::function<void()> action) const;

    Tween Eased(Ease ease) const;
    Tween Eased(Curve curve) const;
    Tween Delayed(float seconds) const;
    Tween Looped(int times, LoopKind kind = LoopKind::Restart) const;
    Tween Unscaled() const;
    Tween Named(std::string id) const;
    /// Adds to the handlers that run when it completes.
    Tween OnComplete(std::function<void()> action) const;

    Tween Pause() const;
    Tween Play() const;
    /// Plays from the beginning, also after it has ended.
    Tween Restart() const;
    /// Leaves the values where they are and runs no handler.
    void Stop() const;
    /// Jumps to the end and runs the handlers.
    void Complete() const;
    bool IsPlaying() const;
    /// With its delay and loops.
    float Duration() const;

    static void StopAll(const Object& owner);
    static void StopNamed(const std::string& id);

private:
    friend class World;
    struct State;

    explicit Tween(std::shared_ptr<State> state) : state(std::move(state)) {}
    static void AdvanceAll();
    static void StopEverything();
    static std::vector<std::shared_ptr<State>>& Playing();

    // Unclamped, as some eases overshoot.
    template <class T>
    static T Blend(const T& from, const T& to, float t) {
        return t == 1 ? to : static_cast<T>(from + (to - from) * t);
    }
    static Color Blend(const Color& from, const Color& to, float t) {
        return Color::FromVec4(Blend(from.ToVec4(), to.ToVec4(), t));
    }
    static Quat Blend(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, t); }

    std::shared_ptr<State> state;
};

}  // namespace Ovyn
