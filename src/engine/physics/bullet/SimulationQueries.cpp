// Searches through the whole world.
#include "engine/physics/bullet/Simulation.h"

namespace Ovyn {
namespace {

constexpr float kLongestCast = 10000;  // m

/// Hands on the colliders of each object that the broad phase finds.
template <class Callback, class Visit>
struct ColliderVisitor : Callback {
    Visit& visit;

    explicit ColliderVisitor(Visit& visit) : visit(visit) {}

    bool process(const btBroadphaseProxy* found) override {
        const Occupant& occupant = Occupant::Of(*static_cast<btCollisionObject*>(found->m_clientObject));
        for (const ColliderProxy* collider : occupant.Colliders) visit(*collider);
        return true;
    }
};

void Aim(btBroadphaseRayCallback& search, const Vec3& direction, float length) {
    for (int axis = 0; axis < 3; ++axis) {
        search.m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        search.m_signs[axis] = direction[axis] < 0;
    }
    search.m_lambda_max = length;
}

bool IsCastable(const Ray& ray, float length) {
    return length > 0 && IsFinite(ray.Origin) && LengthSquared(ray.Direction) > 0;
}

std::optional<RaycastHit> HitOn(const ColliderProxy* collider, const ShapeHit& nearest, float length) {
    if (!collider) return std::nullopt;
    RigidBody* body = collider->Body ? &collider->Body->Source : nullptr;
    return RaycastHit{collider->Source, nearest.Point, nearest.Normal, nearest.Fraction * length, body};
}

}  // namespace

void Simulation::CatchUp() {
    if (hasNews) Synchronize();
}

ColliderProxy* Simulation::Updated(const Collider& collider) {
    CatchUp();
    if (collider.proxy) collider.proxy->Follow();
    return collider.proxy;
}

std::optional<RaycastHit> Simulation::Cast(const Ray& ray, float length, float radius, const Filter& filter) {
    length = std::min(length, kLongestCast);
    if (!IsCastable(ray, length)) return std::nullopt;

    const btVector3 from = ToBullet(ray.Origin);
    const btVector3 to = ToBullet(ray.At(length));
    const ColliderProxy* nearestCollider = nullptr;
    ShapeHit nearest;
    const auto tryCollider = [&](const ColliderProxy& collider) {
        if (!filter(collider)) return;
        const bool isNearer = radius > 0 ? collider.CastShape(btSphereShape(radius), from, to, nearest)
                                         : collider.CastRay(from, to, nearest);
        if (isNearer) nearestCollider = &collider;
    };
    ColliderVisitor<btBroadphaseRayCallback, decltype(tryCollider)> search(tryCollider);
    Aim(search, ray.Direction, length);
    solver.Broadphase().rayTest(from, to, search, ToBullet(Vec3(-radius)), ToBullet(Vec3(radius)));
    return HitOn(nearestCollider, nearest, length);
}

// Each collider is cast against without the limit of the nearest hit so far, which comes to the same nearest hit:
// the limit only turns away hits that are further. A convex collider is noted even when it is missed, as Bullet's
// iteration can miss one from here and meet it from further along.
std::optional<RaycastHit> Simulation::Cast(const Ray& ray, float length, const Filter& filter,
                                           std::vector<const ColliderProxy*>& met) {
    length = std::min(length, kLongestCast);
    if (!IsCastable(ray, length)) return std::nullopt;

    const btVector3 from = ToBullet(ray.Origin);
    const btVector3 to = ToBullet(ray.At(length));
    const ColliderProxy* nearestCollider = nullptr;
    ShapeHit nearest;
    const auto tryCollider = [&](const ColliderProxy& collider) {
        if (!filter(collider)) return;
        ShapeHit hit;
        const bool isMet = collider.CastRay(from, to, hit);
        if (isMet || collider.IsConvex()) met.push_back(&collider);
        if (isMet && hit.Fraction < nearest.Fraction) {
            nearest = hit;
            nearestCollider = &collider;
        }
    };
    ColliderVisitor<btBroadphaseRayCallback, decltype(tryCollider)> search(tryCollider);
    Aim(search, ray.Direction, length);
    solver.Broadphase().rayTest(from, to, search, btVector3(0, 0, 0), btVector3(0, 0, 0));
    return HitOn(nearestCollider, nearest, length);
}

std::optional<RaycastHit> Simulation::CastAmong(std::span<const ColliderProxy* const> colliders, const Ray& ray,
                                                float length) {
    length = std::min(length, kLongestCast);
    if (!IsCastable(ray, length)) return std::nullopt;

    const btVector3 from = ToBullet(ray.Origin);
    const btVector3 to = ToBullet(ray.At(length));
    const ColliderProxy* nearestCollider = nullptr;
    ShapeHit nearest;
    for (const ColliderProxy* collider : colliders) {
        if (collider->CastRay(from, to, nearest)) nearestCollider = collider;
    }
    return HitOn(nearestCollider, nearest, length);
}

void Simulation::ForEachNear(const Bounds& box, const std::function<void(const ColliderProxy&)>& visit) {
    ColliderVisitor<btBroadphaseAabbCallback, std::remove_reference_t<decltype(visit)>> search(visit);
    solver.Broadphase().aabbTest(ToBullet(box.Min), ToBullet(box.Max), search);
}

}  // namespace Ovyn
