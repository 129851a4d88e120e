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

std::optional<RaycastHit> HitOn(const ColliderProxy* collider, const ShapeHit& nearest, float length) {
    if (!collider) return std::nullopt;
    RigidBody* body = collider->Body ? &collider->Body->Source : nullptr;
    return RaycastHit{collider->Source, nearest.Point, nearest.Normal, nearest.Fraction * length, body};
}

}  // namespace

std::optional<Simulation::Segment> Simulation::Segment::Of(const Ray& ray, float length) {
    length = std::min(length, kLongestCast);
    const bool isCastable = length > 0 && IsFinite(ray.Origin) && LengthSquared(ray.Direction) > 0;
    if (!isCastable) return std::nullopt;
    return Segment{ToBullet(ray.Origin), ToBullet(ray.At(length)), length};
}

void Simulation::CatchUp() {
    if (hasNews) Synchronize();
}

ColliderProxy* Simulation::Updated(const Collider& collider) {
    CatchUp();
    if (collider.proxy) collider.proxy->Follow();
    return collider.proxy;
}

template <class Core>
std::optional<RaycastHit> Simulation::CastThrough(const Ray& ray, float length, float radius, const Core& core) {
    const std::optional<Segment> way = Segment::Of(ray, length);
    if (!way) return std::nullopt;

    const ColliderProxy* nearestCollider = nullptr;
    ShapeHit nearest;
    const auto tryCollider = [&](const ColliderProxy& collider) {
        if (core(collider, *way, nearest)) nearestCollider = &collider;
    };
    ColliderVisitor<btBroadphaseRayCallback, decltype(tryCollider)> search(tryCollider);
    Aim(search, ray.Direction, way->Length);
    solver.Broadphase().rayTest(way->From, way->To, search, ToBullet(Vec3(-radius)), ToBullet(Vec3(radius)));
    return HitOn(nearestCollider, nearest, way->Length);
}

std::optional<RaycastHit> Simulation::Cast(const Ray& ray, float length, float radius, const Filter& filter) {
    const btSphereShape sphere(radius);
    return CastThrough(ray, length, radius, [&](const ColliderProxy& collider, const Segment& way, ShapeHit& nearest) {
        if (!filter(collider)) return false;
        return radius > 0 ? collider.CastShape(sphere, way.From, way.To, nearest)
                          : collider.CastRay(way.From, way.To, nearest);
    });
}

// Each collider is cast against without the limit of the nearest hit so far, which comes to the same nearest hit:
// the limit only turns away hits that are further. A convex collider is noted even when it is missed, as Bullet's
// iteration can miss one from here and meet it from further along.
std::optional<RaycastHit> Simulation::Cast(const Ray& ray, float length, const Filter& filter,
                                           std::vector<const ColliderProxy*>& met) {
    return CastThrough(ray, length, 0, [&](const ColliderProxy& collider, const Segment& way, ShapeHit& nearest) {
        if (!filter(collider)) return false;
        ShapeHit hit;
        const bool isMet = collider.CastRay(way.From, way.To, hit);
        if (isMet || collider.IsConvex()) met.push_back(&collider);
        if (!isMet || hit.Fraction >= nearest.Fraction) return false;
        nearest = hit;
        return true;
    });
}

std::optional<RaycastHit> Simulation::CastAmong(std::span<const ColliderProxy* const> colliders, const Ray& ray,
                                                float length) {
    const std::optional<Segment> way = Segment::Of(ray, length);
    if (!way) return std::nullopt;

    const ColliderProxy* nearestCollider = nullptr;
    ShapeHit nearest;
    for (const ColliderProxy* collider : colliders) {
        if (collider->CastRay(way->From, way->To, nearest)) nearestCollider = collider;
    }
    return HitOn(nearestCollider, nearest, way->Length);
}

void Simulation::ForEachNear(const Bounds& box, const std::function<void(const ColliderProxy&)>& visit) {
    ColliderVisitor<btBroadphaseAabbCallback, std::remove_reference_t<decltype(visit)>> search(visit);
    solver.Broadphase().aabbTest(ToBullet(box.Min), ToBullet(box.Max), search);
}

}  // namespace Ovyn
