#pragma once

#include <optional>

#include "engine/physics/bullet/TreeCells.h"

class btTriangleRaycastCallback;

namespace Ovyn {

struct TriangleHit {
    float Fraction = 0;  ///< of the way from the ray's start to its end
    btVector3 Normal;
    int Triangle = 0;  ///< its index in the mesh
};

/// Rays through one mesh, in its own space, answered with the triangle that Bullet's own cast through the mesh's tree
/// finds, to the last bit. A ray no longer than a driver's look ahead, as a wheel's cast for the ground, tries only the
/// leaves of the tree kept for its cell, against the tests of Bullet's walk: the same triangles are tried in the same
/// order. A longer ray walks the tree as Bullet does, less the parts that it could reach only beyond the nearest hit
/// so far.
class TreeRays {
public:
    /// `vertices` and `indices` are those of the tree, and must outlive it.
    TreeRays(btBvhTriangleMeshShape& mesh, std::span<const Vec3> vertices, std::span<const int> indices);

    /// The nearest triangle that the ray enters from the front before the fraction `limit`.
    std::optional<TriangleHit> Cast(const btVector3& from, const btVector3& to, float limit);

private:
    void WalkLong(btTriangleRaycastCallback& nearest) const;

    btQuantizedBvh& tree;
    std::span<const Vec3> vertices;
    std::span<const int> indices;
    TreeCells shortCells;
    TreeCells middleCells;
};

}  // namespace Ovyn
