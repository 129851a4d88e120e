#include "engine/physics/bullet/Overlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace Ovyn {
namespace {

/// How far at least from touching a pair lies that is settled without the search, apart or overlapping, in m: far
/// beyond the rounding of the search's arithmetic a kilometre from the origin, so that the search answers the same.
constexpr float kPlainBy = 0.01f;

/// Whether the box from `min` to `max` lies wholly beyond a face of the box of these half extents about the origin.
bool IsBeyond(const btVector3& min, const btVector3& max, const btVector3& half) {
    for (int axis = 0; axis < 3; ++axis) {
        if (min[axis] > half[axis] || max[axis] < -half[axis]) return true;
    }
    return false;
}

/// Whether the box from `min` to `max` lies wholly inside the box of these half extents about the origin.
bool IsWithin(const btVector3& min, const btVector3& max, const btVector3& half) {
    for (int axis = 0; axis < 3; ++axis) {
        if (min[axis] <= -half[axis] || max[axis] >= half[axis]) return false;
    }
    return true;
}

/// Hands `isDeep` points that lie inside the shape without its margin, in its own frame, until one answers true.
template <class Test>
bool HasPointWhere(const btConvexShape& shape, const Test& isDeep) {
    switch (shape.getShapeType()) {
        case CONVEX_HULL_SHAPE_PROXYTYPE: {
            // Its corners, and their mean, which lies inside with them.
            const auto& hull = static_cast<const btConvexHullShape&>(shape);
            btVector3 sum(0, 0, 0);
            for (int i = 0; i < hull.getNumPoints(); ++i) {
                const btVector3 corner = hull.getScaledPoint(i);
                if (isDeep(corner)) return true;
                sum += corner;
            }
            return hull.getNumPoints() > 0 && isDeep(sum / static_cast<float>(hull.getNumPoints()));
        }
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
            if (isDeep(btVector3(0, 0, 0))) return true;
            for (int corner = 0; corner < 8; ++corner) {
                const btVector3 side((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
                if (isDeep(half * side)) return true;
            }
            return false;
        }
        case SPHERE_SHAPE_PROXYTYPE:
        case CAPSULE_SHAPE_PROXYTYPE: return isDeep(btVector3(0, 0, 0));
        default: return false;
    }
}

// The box without its margin lies inside the box as the search sees it, whose edges the margin rounds; the box with
// its margin holds it, as the other's box with its margin holds the other.
std::optional<bool> BoxOverlap(const btBoxShape& box, const btTransform& pose, const PlacedShape& other) {
    const btTransform toBox = pose.inverseTimes(other.Pose);
    btVector3 min;
    btVector3 max;
    other.Shape.getAabb(toBox, min, max);
    const btVector3 plainBy(kPlainBy, kPlainBy, kPlainBy);
    const btVector3 core = box.getHalfExtentsWithoutMargin();
    if (IsBeyond(min, max, box.getHalfExtentsWithMargin() + plainBy)) return false;
    if (IsWithin(min, max, core)) return true;

    const btVector3 deep = core - plainBy;
    const auto isDeep = [&](const btVector3& point) {
        const btVector3 inBox = toBox(point);
        return IsWithin(inBox, inBox, deep);
    };
    if (HasPointWhere(other.Shape, isDeep)) return true;
    return std::nullopt;
}

}  // namespace

std::optional<Overlap> OverlapOf(const PlacedShape& visitor, const PlacedShape& obstacle) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = visitor.Pose;
    poses.m_transformB = obstacle.Pose;
    btPointCollector closest;
    btGjkPairDetector(&visitor.Shape, &obstacle.Shape, &simplex, &depthSolver)
        .getClosestPoints(poses, closest, nullptr);
    if (!closest.m_hasResult || closest.m_distance >= 0) return std::nullopt;
    return Overlap{FromBullet(closest.m_pointInWorld), FromBullet(closest.m_normalOnBInWorld), -closest.m_distance};
}

std::optional<bool> PlainOverlap(const PlacedShape& trigger, const PlacedShape& other) {
    if (trigger.Shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return BoxOverlap(static_cast<const btBoxShape&>(trigger.Shape), trigger.Pose, other);
    return std::nullopt;
}

}  // namespace Ovyn
