// Searches through the whole world.
#include "engine/physics/bullet/Simulation.h"

namespace Ovyn {
namespace {

constexpr float kLongestCast = 10000;  // m
constexpr float kGatherSlack = 0.01f;  // m around a box, for the rounding of a ray's test
/// A wheel does not stand on a body lighter than this share of its own: it would only flick it away.
constexpr float kLightestGround = 0.1f;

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

/// Notes each entry of the broad phase that it finds.
struct EntryCollector : btBroadphaseAabbCallback {
    std::vector<const btDbvtProxy*>& entries;

    explicit EntryCollector(std::vector<const btDbvtProxy*>& entries) : entries(entries) {}

    bool process(const btBroadphaseProxy* found) override {
        entries.push_back(static_cast<const btDbvtProxy*>(found));
        return true;
    }
};

/// A ray as the broad phase tests it against the boxes of its trees.
struct RayAim {
    btVector3 Inverse;
    unsigned Signs[3] = {};
    float Length = 0;

    RayAim(const Vec3& direction, float length) : Length(length) {
        for (int axis = 0; axis < 3; ++axis) {
            Inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            Signs[axis] = direction[axis] < 0;
        }
    }

    void Into(btBroadphaseRayCallback& search) const {
        search.m_rayDirectionInverse = Inverse;
        std::ranges::copy(Signs, search.m_signs);
        search.m_lambda_max = Length;
    }

    /// The broad phase's own test, for a ray of no radius.
    bool Passes(const btVector3& from, const btDbvtNode& node) const {
        const btVector3 bounds[2] = {node.volume.Mins() - ToBullet(Vec3(0)),
                                     node.volume.Maxs() - ToBullet(Vec3(-0.0f))};
        float enters = 1;
        return btRayAabb2(from, Inverse, Signs, bounds, enters, 0, Length);
    }
};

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
    RayAim(ray.Direction, way->Length).Into(search);
    solver.Broadphase().rayTest(way->From, way->To, search, ToBullet(Vec3(-radius)), ToBullet(Vec3(radius)));
    return HitOn(nearestCollider, nearest, way->Length);
}

void Simulation::Gather(const Bounds& box, Nearby& nearby) {
    nearby.Box = box;
    nearby.Entries.clear();
    EntryCollector collector(nearby.Entries);
    solver.Broadphase().aabbTest(ToBullet(box.Min - Vec3(kGatherSlack)), ToBullet(box.Max + Vec3(kGatherSlack)),
                                 collector);
}

// A cast through the whole world walks the broad phase's trees in the same order as the search for a box does, and
// takes each entry whose box its own test of the ray passes. The entries in a box around the ray, put to the same
// test in the same order, are thus the same.
template <class Core>
std::optional<RaycastHit> Simulation::CastNear(const Nearby& nearby, const Ray& ray, float length, const Core& core) {
    const std::optional<Segment> way = Segment::Of(ray, length);
    if (!way) return std::nullopt;
    const Vec3 from = FromBullet(way->From);
    const Vec3 to = FromBullet(way->To);
    if (!nearby.Box.Contains(glm::min(from, to)) || !nearby.Box.Contains(glm::max(from, to))) {
        return CastThrough(ray, length, 0, core);
    }

    const ColliderProxy* nearestCollider = nullptr;
    ShapeHit nearest;
    const RayAim aim(ray.Direction, way->Length);
    for (const btDbvtProxy* entry : nearby.Entries) {
        if (!aim.Passes(way->From, *entry->leaf)) continue;
        const Occupant& occupant = Occupant::Of(*static_cast<btCollisionObject*>(entry->m_clientObject));
        for (const ColliderProxy* collider : occupant.Colliders) {
            if (core(*collider, *way, nearest)) nearestCollider = collider;
        }
    }
    return HitOn(nearestCollider, nearest, way->Length);
}

std::optional<RaycastHit> Simulation::FindGround(const BodyProxy& body, const Nearby& nearby, const Ray& ray,
                                                 float length) {
    const auto isGround = [&](const ColliderProxy& ground) {
        if (ground.IsTrigger() || ground.IsMover() || !LayersMeet(body.Source, ground.Source)) return false;
        if (!ground.Body) return true;
        const bool isFirm = !ground.Body->IsDynamic() || ground.Body->Source.Mass >= kLightestGround * body.Source.Mass;
        return isFirm && !body.Ignores(*ground.Body);
    };
    return CastNear(nearby, ray, length, [&](const ColliderProxy& ground, const Segment& way, ShapeHit& nearest) {
        return isGround(ground) && ground.CastRay(way.From, way.To, nearest);
    });
}

std::optional<RaycastHit> Simulation::Cast(const Ray& ray, float length, float radius, const Filter& filter) {
    const btSphereShape sphere(radius);
    return CastThrough(ray, length, radius, [&](const ColliderProxy& collider, const Segment& way, ShapeHit& nearest) {
        if (!filter(collider)) return false;
        return radius > 0 ? collider.CastShape(sphere, way.From, way.To, nearest)
                          : collider.CastRay(way.From, way.To, nearest);
    });
}

void Simulation::ForEachNear(const Bounds& box, const std::function<void(const ColliderProxy&)>& visit) {
    ColliderVisitor<btBroadphaseAabbCallback, std::remove_reference_t<decltype(visit)>> search(visit);
    solver.Broadphase().aabbTest(ToBullet(box.Min), ToBullet(box.Max), search);
}

}  // namespace Ovyn
