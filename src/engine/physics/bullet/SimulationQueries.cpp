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
    if (!(length > 0) || !IsFinite(ray.Origin) || !(LengthSquared(ray.Direction) > 0)) return std::nullopt;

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

    if (!nearestCollider) return std::nullopt;
    RigidBody* body = nearestCollider->Body ? &nearestCollider->Body->Source : nullptr;
    return RaycastHit{nearestCollider->Source, nearest.Point, nearest.Normal, nearest.Fraction * length, body};
}

void Simulation::ForEachNear(const Bounds& box, const std::function<void(const ColliderProxy&)>& visit) {
    ColliderVisitor<btBroadphaseAabbCallback, std::remove_reference_t<decltype(visit)>> search(visit);
    solver.Broadphase().aabbTest(ToBullet(box.Min), ToBullet(box.Max), search);
}

}  // namespace Ovyn
