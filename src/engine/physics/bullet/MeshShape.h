#pragma once

#include "engine/physics/bullet/TreeCells.h"

namespace Ovyn {

/// A mesh that stands still, whose search for the triangles in a box no larger than a car's, as the contacts of a body
/// with it are looked for in every step, tries only the leaves of its tree kept for the box's cell: the same triangles
/// in the same order as Bullet's walk down the tree, which a larger box still takes.
class MeshShape final : public btBvhTriangleMeshShape {
public:
    /// `vertices` and `indices` are those that `mesh` lists, and must outlive the shape.
    MeshShape(btStridingMeshInterface& mesh, std::span<const Vec3> vertices, std::span<const int> indices);

    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override;

private:
    btQuantizedBvh& tree;
    std::span<const Vec3> vertices;
    std::span<const int> indices;
    mutable TreeCells cells;  // only a store of what the search found before
};

}  // namespace Ovyn
