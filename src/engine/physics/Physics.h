#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Ovyn {

class ColliderProxy;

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

/// A ray cast again and again along one line, each time from further along it, as past a car's own parts. The first
/// cast notes every collider that a cast from further along could meet, and the later ones try those alone. It is for
/// casts in a row, with no change to the world between them.
class RepeatedRaycast {
public:
    RepeatedRaycast(LayerMask layers, Triggers triggers) : layers(layers), triggers(triggers) {}

    /// As `Raycast`; after the first cast, from a point on its line and in its direction.
    std::optional<RaycastHit> Cast(const Vec3& origin, const Vec3& direction, float maxDistance);

private:
    LayerMask layers;
    Triggers triggers;
    std::vector<const ColliderProxy*> met;
    bool hasCast = false;
};

}  // namespace Physics
}  // namespace Ovyn
