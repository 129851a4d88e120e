#pragma once

#include <functional>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Conversions.h"
#include "engine/physics/bullet/Overlap.h"
#include "engine/physics/bullet/TreeRay.h"

namespace Ovyn {

class BodyProxy;

/// What one of Bullet's objects stands for: a body with its solid colliders, or one collider by itself.
struct Occupant {
    std::vector<ColliderProxy*> Colliders;
    BodyProxy* Body = nullptr;

    static const Occupant& Of(const btCollisionObject& object) {
        return *static_cast<Occupant*>(object.getUserPointer());
    }
    /// The collider that a contact point's index names; none for an index out of date.
    ColliderProxy* At(int index) const;
};

/// The nearest point on a way through the world.
struct ShapeHit {
    float Fraction = 1;
    Vec3 Point, Normal;
};

/// A collider's shape, at its object's scale. A solid convex one on a body is a part of that body; any other stands in
/// the world by itself.
class ColliderProxy {
public:
    Collider& Source;
    /// What moves it: the nearest body above, or the one which that body rides on.
    BodyProxy* Body = nullptr;
    bool NeedsShape = true;

    ColliderProxy(Collider& source, btCollisionWorld& world);
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;

    /// Keeps up with the collider's fields and its object's transform.
    void Follow();
    void MoveTo(BodyProxy* body);

    bool IsTrigger() const { return isTrigger; }
    bool IsMover() const { return isMover; }
    bool HasShape() const { return shape != nullptr; }
    bool IsConvex() const { return shape && !triangles; }
    bool IsPartOfBody() const { return Body && IsConvex() && !isTrigger && !isMover; }
    btCollisionShape& Shape() const { return *shape; }
    /// Its own in the broad phase; none for a part of a body, which is in the body's, or for one out of the world.
    const btBroadphaseProxy* Entry() const { return object.getBroadphaseHandle(); }
    /// From the origin of its body's object.
    const btTransform& PoseInBody() const { return poseInBody; }
    btTransform WorldPose() const;
    Bounds WorldBounds() const;

    /// Each replaces `nearest` with a hit that is nearer still, and answers whether it did.
    bool CastRay(const btVector3& from, const btVector3& to, ShapeHit& nearest) const;
    bool CastShape(const btConvexShape& swept, const btVector3& from, const btVector3& to, ShapeHit& nearest) const;
    /// Once for a convex shape, and for each triangle of a mesh that the visitor reaches into.
    void ForEachOverlap(const btConvexShape& visitor, const btTransform& pose,
                        const std::function<void(const Overlap&)>& visit) const;
    bool HasSurfaceIn(const Bounds& box) const;
    /// Whether this shape and the other one, both convex, overlap, margins included.
    bool Overlaps(const ColliderProxy& other) const;

private:
    struct Triangles {
        std::vector<Vec3> Vertices;
        std::vector<int> Indices;
        btTriangleIndexVertexArray Array;
        btTriangleInfoMap Edges;
        std::unique_ptr<TreeRays> Rays;
    };

    /// Of a face of a hull: outwards, with `Normal · point + Offset` the height above it.
    struct FacePlane {
        btVector3 Normal;
        float Offset = 0;
    };

    static std::vector<FacePlane> FacesOf(const btConvexHullShape& hull);

    void Withdraw();
    void BuildShape();
    bool IsWellInside(const btVector3& point) const;
    void BuildTriangles(const Mesh& mesh);
    void Place();
    unsigned PoseVersion() const;
    void ForEachTriangle(const Bounds& box, const std::function<void(const btVector3* corners)>& visit) const;

    btCollisionWorld& world;
    std::unique_ptr<Triangles> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<FacePlane> hullFaces;  // none for any other shape
    btCollisionObject object;
    Occupant occupant;
    Vec3 scale;
    Vec3 center;  // in the object's own space
    btTransform poseInBody = btTransform::getIdentity();
    std::optional<unsigned> placedVersion;
    bool isTrigger = false;
    bool isMover = false;
};

}  // namespace Ovyn
