#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Ovyn {

struct RaycastHit {
    Ref<Ovyn::Collider> Collider;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
    /// What moves the collider; none for one that stands still.
    Ref<RigidBody> Body;
};

enum class Triggers { Hit, Ignore };

/// Casts find the nearest collider, where the last physics step left it. They pass out of a collider that they start
/// in, and through the backs of triangles.
namespace Physics {

/// Every layer but "Ignore Raycast".
LayerMask DefaultCastLayers();

/// `direction` may have any length.
std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                  LayerMask layers = DefaultCastLayers(), Triggers triggers = Triggers::Hit);
std::optional<RaycastHit> Linecast(const Vec3& from, const Vec3& to, LayerMask layers = DefaultCastLayers(),
                                   Triggers triggers = Triggers::Hit);
/// The hit's distance is how far the sphere's centre came.
std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                     LayerMask layers = DefaultCastLayers(), Triggers triggers = Triggers::Hit);

/// As `Raycast`, passing through the colliders of `own` and of the objects below it, as a car's rays pass its own
/// bumper and doors.
std::optional<RaycastHit> RaycastPast(const SceneObject& own, const Vec3& origin, const Vec3& direction,
                                      float maxDistance, LayerMask layers, Triggers triggers);

}  // namespace Physics
}  // namespace Ovyn
