#include "engine/physics/bullet/MeshShape.h"

namespace Ovyn {
namespace {

constexpr float kLargestBox = 6;  // m along each axis: a car turned across the axes, with the contacts' margin

}  // namespace

MeshShape::MeshShape(btStridingMeshInterface& mesh, std::span<const Vec3> vertices, std::span<const int> indices)
    : btBvhTriangleMeshShape(&mesh, true),
      tree(*getOptimizedBvh()),
      vertices(vertices),
      indices(indices),
      cells(tree, kLargestBox) {}

// Bullet's walk hands on each leaf whose box in the tree's whole steps meets the searched box in those steps.
void MeshShape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                    const btVector3& aabbMax) const {
    if (!cells.Holds(aabbMin, aabbMax)) return btBvhTriangleMeshShape::processAllTriangles(callback, aabbMin, aabbMax);

    unsigned short boxMin[3];
    unsigned short boxMax[3];
    tree.quantizeWithClamp(boxMin, aabbMin, 0);
    tree.quantizeWithClamp(boxMax, aabbMax, 1);
    const btQuantizedBvhNode* nodes = &tree.getQuantizedNodeArray()[0];
    for (const int index : cells.Around(aabbMin)) {
        const btQuantizedBvhNode& leaf = nodes[index];
        if (testQuantizedAabbAgainstQuantizedAabb(boxMin, boxMax, leaf.m_quantizedAabbMin, leaf.m_quantizedAabbMax)) {
            ReportLeaf(*callback, leaf, vertices, indices);
        }
    }
}

}  // namespace Ovyn
