/*
 * Keeps each object's pose relative to its parent and derives the world pose from it. The world
 * setters convert their argument into the parent's space and end in the local setters, which raise
 * localVersion and mark the object and its descendants stale. RefreshWorld rebuilds the cached
 * matrix and rotation from the local values and the parent's World(), then clears the mark.
 */
#include "engine/scene/SceneObject.h"

namespace Ovyn {

void SceneObject::SetLocalPosition(const Vec3& position) {
    localPosition = position;
    NoteLocalChange();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    localRotation = Normalized(rotation);
    NoteLocalChange();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    localScale = scale;
    NoteLocalChange();
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it may be this object's own
    const Quat turn = rotation;
    SetPosition(position);
    SetRotation(turn);
}

void SceneObject::RotateAround(const Vec3& point, const Vec3& axis, float angle) {
    const Quat turn = AngleAxis(angle, axis);
    // Both arguments are worked out from the old pose before SetPose changes anything. The turn
    // multiplies from the left, so the axis is a world axis.
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void SceneObject::LookAt(const Vec3& point, const Vec3& up) {
    // At the object's own position there is no direction to face, so the rotation is kept.
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Mat4 SceneObject::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

// Step by step, so that a scale of zero gives zero where an inverted matrix would give NaN.
Vec3 SceneObject::PointToLocal(const Vec3& point) const {
    // Undoes the parent first, then position, rotation and scale. Without parent or rotation, at
    // position 1 and scale 2, a point at 5 gives (5 - 1) / 2 = 2.
    const Vec3 scaled = Inverse(localRotation) * ((parent ? parent->PointToLocal(point) : point) - localPosition);
    return {RatioOrZero(scaled.x, localScale.x), RatioOrZero(scaled.y, localScale.y),
            RatioOrZero(scaled.z, localScale.z)};
}

void SceneObject::RefreshWorld() const {
    world.Matrix = Compose(localPosition, localRotation, localScale);
    world.Rotation = localRotation;
    if (parent) {
        const WorldTransform& above = parent->World();
        world.Matrix = above.Matrix * world.Matrix;
        world.Rotation = above.Rotation * localRotation;
    }
    ++world.Version;
    world.IsStale = false;
}

void SceneObject::NoteLocalChange() {
    ++localVersion;
    MarkStale();
}

// Everything below a stale object is stale already.
void SceneObject::MarkStale() {
    if (world.IsStale) return;
    world.IsStale = true;
    for (const auto& child : children) child->MarkStale();
}

}  // namespace Ovyn
