#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/bullet/Conversions.h"

namespace Ovyn {

/// The leaves of a mesh's tree around each cell of a grid in the mesh's space, gathered once for the cell and kept, in
/// place of walking down the tree for each search near it. A cell holds every leaf whose box, in the tree's whole
/// steps, meets the cell grown by the reach beyond it; in the tree's order, which is the order of Bullet's walk.
///
/// A leaf's box lies within the boxes of all the nodes above it, so a walk down the tree for a box comes to each leaf
/// whose box meets it. For a box within a grown cell, trying the cell's leaves in order against the same test thus
/// tries the same triangles in the same order.
class TreeCells {
public:
    /// `reach`, in metres, is the largest size along each axis of a box searched through the cells.
    TreeCells(btQuantizedBvh& tree, float reach) : tree(tree), reach(reach) {}

    /// Whether the box from `low` to `high` is small enough to be searched through the cells.
    bool Holds(const btVector3& low, const btVector3& high) const;
    /// The indices of the nodes of the leaves around the cell of `low`.
    const std::vector<int>& Around(const btVector3& low);

private:
    btQuantizedBvh& tree;
    float reach;
    std::unordered_map<std::uint64_t, std::vector<int>> leavesByCell;
};

/// Hands the triangle of a leaf to a callback as Bullet's walk does: its corners read last to first, at a scale of 1.
void ReportLeaf(btTriangleCallback& callback, const btQuantizedBvhNode& leaf, std::span<const Vec3> vertices,
                std::span<const int> indices);

}  // namespace Ovyn
