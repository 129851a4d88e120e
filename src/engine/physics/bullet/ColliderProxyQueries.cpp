// What one shape answers to a ray, a sweep or an overlap.
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/bullet/ColliderProxy.h"

namespace Ovyn {
namespace {

// Holds a reference to the function, so that function must outlive the visitor; the part and
// triangle numbers that Bullet passes along are dropped.
struct TriangleVisitor : btTriangleCallback {
    const std::function<void(const btVector3*)>& Visit;

    explicit TriangleVisitor(const std::function<void(const btVector3*)>& visit) : Visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override { Visit(corners); }
};

// In the shape's own frame, with the fraction counted along the whole segment, so it holds in the
// world as well.
struct LocalHit {
    float Fraction = 0;
    btVector3 Normal{0, 0, 0};
};

// Bullet's general cast is an iteration, whose error on a box the size of a car park would shake a wheel.
std::optional<LocalHit> RayIntoBox(const btVector3& half, const btVector3& from, const btVector3& way, float limit) {
    // The way is inside the box from the last face it enters to the first it leaves. With a half
    // extent of 1, a start at -3 and a way of 4 along x, it enters at (-1 + 3) / 4 = 0.5, leaves
    // at (1 + 3) / 4 = 1, and the normal is -x.
    LocalHit entry;
    for (int axis = 0; axis < 3; ++axis) {
        // Along this axis the ray never crosses a face, and the divisions below would be by zero:
        // it either misses outright or the axis sets no bound.
        if (way[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = -Sign(way[axis]);
        const float enters = (side * half[axis] - from[axis]) / way[axis];
        limit = std::min(limit, (-side * half[axis] - from[axis]) / way[axis]);
        // The fraction starts at 0, so a face behind the start does not count. Assigning the entry
        // anew clears the normal of the axis before.
        if (enters >= entry.Fraction) {
            entry = {enters};
            entry.Normal[axis] = side;
        }
    }
    // A normal still zero means that the start is inside the box, which is no hit. The limit may
    // have dropped below the entry, or below 0 for a box left behind.
    return !entry.Normal.isZero() && entry.Fraction < limit ? std::optional(entry) : std::nullopt;
}

// Whether the segment comes within reach of the box before the fraction `limit`.
bool MayReach(const btVector3& min, const btVector3& max, float reach, const btVector3& from, const btVector3& to,
              float limit) {
    const btVector3 way = to - from;
    float enters = 0;
    float leaves = limit;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = min[axis] - reach;
        const float high = max[axis] + reach;
        if (way[axis] == 0) {
            if (from[axis] < low || from[axis] > high) return false;
            continue;
        }
        const float first = (low - from[axis]) / way[axis];
        const float second = (high - from[axis]) / way[axis];
        // Either face may come first, depending on the way's sign, hence the sorting; the segment
        // misses once the latest entry passes the earliest exit.
        enters = std::max(enters, std::min(first, second));
        leaves = std::min(leaves, std::max(first, second));
        if (enters > leaves) return false;
    }
    return true;
}

std::optional<LocalHit> RayIntoConvex(const btCollisionShape& shape, const btVector3& from, const btVector3& to,
                                      float limit) {
    // Bullet's cast is an iteration that stops within 1 cm of the shape: a ray that passes further from its box
    // cannot hit it, and is spared the iteration.
    constexpr float kCastReach = 0.05f;  // m beyond the box with its margin
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    if (!MayReach(min, max, kCastReach, from, to, limit)) return std::nullopt;

    const btQuaternion unturned = btQuaternion::getIdentity();
    btCollisionObject holder;
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    // Bullet passes over what lies beyond this fraction, so a hit found here is nearer than the
    // caller's.
    nearest.m_closestHitFraction = limit;
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &holder, &shape,
                                    btTransform::getIdentity(), nearest);
    // A fraction of 0 is a start already touching the shape, which counts as no hit.
    if (!nearest.hasHit() || nearest.m_closestHitFraction <= 0) return std::nullopt;
    return LocalHit{nearest.m_closestHitFraction, nearest.m_hitNormalWorld};
}

}  // namespace

// Bullet's cast never advances from a point inside, and so finds nothing; it comes to that only after its iterations.
bool ColliderProxy::IsWellInside(const btVector3& point) const {
    constexpr float kDepth = 0.001f;  // m below every face
    // A test of all of no faces would be true, and would make every shape without hull faces
    // unhittable.
    if (hullFaces.empty()) return false;
    return std::ranges::all_of(hullFaces,
                               [&](const FacePlane& face) { return face.Normal.dot(point) + face.Offset < -kDepth; });
}

bool ColliderProxy::CastRay(const btVector3& from, const btVector3& to, ShapeHit& nearest) const {
    const btTransform pose = WorldPose();
    // The pose turns and shifts but does not scale, so fractions found in the shape's frame go
    // back to the world unchanged, and the normal needs only the turn.
    const btVector3 start = pose.invXform(from);
    const btVector3 end = pose.invXform(to);
    std::optional<LocalHit> hit;
    if (triangles) {
        if (const auto onTriangle = triangles->Rays->Cast(start, end, nearest.Fraction))
            hit = LocalHit{onTriangle->Fraction, onTriangle->Normal};
    } else if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        hit = RayIntoBox(static_cast<btBoxShape&>(*shape).getHalfExtentsWithMargin(), start, end - start,
                         nearest.Fraction);
    } else if (!IsWellInside(start)) {
        hit = RayIntoConvex(*shape, start, end, nearest.Fraction);
    }
    if (hit)
        nearest = {hit->Fraction, FromBullet(from.lerp(to, hit->Fraction)), FromBullet(pose.getBasis() * hit->Normal)};
    return hit.has_value();
}

// The swept shape keeps its orientation, being unturned at both ends. This collider must have a
// shape, convex or mesh.
bool ColliderProxy::CastShape(const btConvexShape& swept, const btVector3& from, const btVector3& to,
                              ShapeHit& nearest) const {
    const btQuaternion unturned = btQuaternion::getIdentity();
    btCollisionObject holder;
    btCollisionWorld::ClosestConvexResultCallback hit(from, to);
    hit.m_closestHitFraction = nearest.Fraction;
    btCollisionWorld::objectQuerySingle(&swept, btTransform(unturned, from), btTransform(unturned, to), &holder,
                                        shape.get(), WorldPose(), hit, 0);
    // A sweep that begins in contact reports a fraction of 0 and is dropped, leaving `nearest` as
    // it was.
    if (!hit.m_hitCollisionObject || hit.m_closestHitFraction <= 0) return false;
    nearest = {hit.m_closestHitFraction, FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld)};
    return true;
}

void ColliderProxy::ForEachTriangle(const Bounds& box, const std::function<void(const btVector3*)>& visit) const {
    btVector3 min;
    btVector3 max;
    // The world box becomes an upright box in the mesh's frame that encloses it, and so may grow:
    // a 2 m cube turned by 45° about one axis is searched as about 2.83 m across the other two.
    btTransformAabb(ToBullet(box.Min), ToBullet(box.Max), 0, WorldPose().inverse(), min, max);
    // The tree's boxes are rounded outwards, by much on a large mesh.
    const std::function<void(const btVector3*)> visitIfInside = [&](const btVector3* corners) {
        if (TestTriangleAgainstAabb2(corners, min, max)) visit(corners);
    };
    // The visitor keeps only a reference, so the filter is a named function; a lambda passed
    // straight in would become a temporary, gone before the walk.
    TriangleVisitor visitor(visitIfInside);
    static_cast<btBvhTriangleMeshShape&>(*shape).processAllTriangles(&visitor, min, max);
}

void ColliderProxy::ForEachOverlap(const btConvexShape& visitor, const btTransform& pose,
                                   const std::function<void(const Overlap&)>& visit) const {
    const auto test = [&](const btConvexShape& obstacle) {
        if (const auto overlap = OverlapOf({visitor, pose}, {obstacle, WorldPose()})) visit(*overlap);
    };
    // Whatever has no triangles is convex, which is what makes this cast valid.
    if (!triangles) return test(static_cast<btConvexShape&>(*shape));

    btVector3 min;
    btVector3 max;
    visitor.getAabb(pose, min, max);
    ForEachTriangle({FromBullet(min), FromBullet(max)}, [&](const btVector3* corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet would otherwise thicken the triangle by its default margin, and report overlaps
        // with a visitor that is only close to the surface.
        triangle.setMargin(0);
        test(triangle);
    });
}

// A coarse answer: a convex shape is judged by its world bounds, and a mesh by the extents of
// single triangles, so a box near a slanting surface can count without touching it.
bool ColliderProxy::HasSurfaceIn(const Bounds& box) const {
    if (!triangles) return WorldBounds().Overlaps(box);
    bool isFound = false;
    ForEachTriangle(box, [&](const btVector3*) { isFound = true; });
    return isFound;
}

bool ColliderProxy::Overlaps(const ColliderProxy& other) const {
    const PlacedShape own{static_cast<const btConvexShape&>(*shape), WorldPose()};
    const PlacedShape theirs{static_cast<const btConvexShape&>(*other.shape), other.WorldPose()};
    // An optional that holds false is a settled answer too; only an empty one, as when this shape
    // is not a box, goes on to the full search.
    if (const std::optional<bool> plain = PlainOverlap(own, theirs)) return *plain;
    return OverlapOf(own, theirs).has_value();
}

}  // namespace Ovyn
