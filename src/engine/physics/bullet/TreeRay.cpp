// Bullet's cast of a ray through a mesh's tree walks the nodes in their order. It passes over a node, with all below
// it, whose box in the tree's whole steps misses the ray's box in those steps, or whose box in metres the ray misses;
// it tries the triangle of each leaf that it comes to.
//
// Both tests can only pass for a larger box, so a leaf that passes them is one that Bullet comes to: trying the leaves
// of the cell that holds the ray's box, in the tree's order, against the same two tests tries the same triangles in
// the same order.
#include "engine/physics/bullet/TreeRay.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace Ovyn {
namespace {

// The cells of a ray's box, by its size along each axis, in metres: a wheel's cast for the ground, and a driver's look
// ahead. A cell of the second holds more leaves than one of the first, but far fewer nodes than a walk down the tree
// tries.
constexpr float kShortReach = 1.5f;
constexpr float kMiddleReach = 8;
// Bullet's test of a triangle's edges lets a hit lie outside it by a ten-thousandth of its size, or some times that
// near a sharp corner; a node that the ray reaches only beyond the nearest hit so far, even grown by this share of its
// size, holds no nearer one.
constexpr float kEdgeAllowance = 0.01f;
constexpr float kEdgeSlack = 0.01f;  // m

struct NearestTriangle : btTriangleRaycastCallback {
    std::optional<TriangleHit> Hit;

    NearestTriangle(const btVector3& from, const btVector3& to, float limit)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {
        m_hitFraction = limit;
    }

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int triangle) override {
        Hit = TriangleHit{fraction, normal, triangle};
        return fraction;
    }
};

/// Bullet's own tests of a node against a ray, as its walk through the tree sets them up.
struct TreeTests {
    btVector3 From;
    btVector3 InverseDirection;
    unsigned Signs[3] = {};
    float Length = 0;
    unsigned short BoxMin[3] = {};
    unsigned short BoxMax[3] = {};

    TreeTests(const btQuantizedBvh& tree, const btVector3& from, const btVector3& to) : From(from) {
        btVector3 direction = to - from;
        direction.normalize();
        Length = direction.dot(to - from);
        for (int axis = 0; axis < 3; ++axis) {
            InverseDirection[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            Signs[axis] = InverseDirection[axis] < 0;
        }
        btVector3 low = from;
        btVector3 high = from;
        low.setMin(to);
        high.setMax(to);
        tree.quantizeWithClamp(BoxMin, low, 0);
        tree.quantizeWithClamp(BoxMax, high, 1);
    }

    bool Pass(const btQuantizedBvh& tree, const btQuantizedBvhNode& node) const {
        btVector3 bounds[2];
        return Pass(tree, node, bounds);
    }

    /// Also gives the node's box in metres, once it has got that far.
    bool Pass(const btQuantizedBvh& tree, const btQuantizedBvhNode& node, btVector3 (&bounds)[2]) const {
        if (!testQuantizedAabbAgainstQuantizedAabb(BoxMin, BoxMax, node.m_quantizedAabbMin, node.m_quantizedAabbMax)) {
            return false;
        }
        bounds[0] = tree.unQuantize(node.m_quantizedAabbMin);
        bounds[1] = tree.unQuantize(node.m_quantizedAabbMax);
        float enters = 1;
        return btRayAabb2(From, InverseDirection, Signs, bounds, enters, 0, Length);
    }

    /// Whether the ray reaches the box, grown by what Bullet's test of a triangle's edges lets a hit lie outside it,
    /// before the fraction `limit` of its way.
    bool Reaches(const btVector3 (&bounds)[2], float limit) const {
        const btVector3 size = bounds[1] - bounds[0];
        const float grown = kEdgeAllowance * size[size.maxAxis()] + kEdgeSlack;
        const btVector3 grownBounds[2] = {bounds[0] - btVector3(grown, grown, grown),
                                          bounds[1] + btVector3(grown, grown, grown)};
        float enters = 1;
        return btRayAabb2(From, InverseDirection, Signs, grownBounds, enters, 0, limit * Length + kEdgeSlack);
    }
};

}  // namespace

TreeRays::TreeRays(btBvhTriangleMeshShape& mesh, std::span<const Vec3> vertices, std::span<const int> indices)
    : tree(*mesh.getOptimizedBvh()),
      vertices(vertices),
      indices(indices),
      shortCells(tree, kShortReach),
      middleCells(tree, kMiddleReach) {}

std::optional<TriangleHit> TreeRays::Cast(const btVector3& from, const btVector3& to, float limit) {
    NearestTriangle nearest(from, to, limit);
    btVector3 low = from;
    btVector3 high = from;
    low.setMin(to);
    high.setMax(to);
    TreeCells* cells = shortCells.Holds(low, high) ? &shortCells : nullptr;
    if (!cells && middleCells.Holds(low, high)) cells = &middleCells;
    if (!cells) {
        WalkLong(nearest);
    } else {
        const TreeTests tests(tree, from, to);
        const btQuantizedBvhNode* nodes = &tree.getQuantizedNodeArray()[0];
        for (const int leaf : cells->Around(low)) {
            const btQuantizedBvhNode& node = nodes[leaf];
            if (tests.Pass(tree, node)) ReportLeaf(nearest, node, vertices, indices);
        }
    }
    return nearest.Hit;
}

// Bullet's own walk through the whole tree, which passes over the nodes beyond the nearest hit so far.
void TreeRays::WalkLong(btTriangleRaycastCallback& nearest) const {
    const TreeTests tests(tree, nearest.m_from, nearest.m_to);
    const btQuantizedBvhNode* nodes = &tree.getQuantizedNodeArray()[0];
    // The root's escape index is the size of the whole tree; a tree of one triangle is a leaf.
    const int count = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    for (int index = 0; index < count;) {
        const btQuantizedBvhNode& node = nodes[index];
        btVector3 bounds[2];
        bool isMet = tests.Pass(tree, node, bounds);
        if (isMet && nearest.m_hitFraction < 1) isMet = tests.Reaches(bounds, nearest.m_hitFraction);
        if (isMet && node.isLeafNode()) ReportLeaf(nearest, node, vertices, indices);
        index += isMet || node.isLeafNode() ? 1 : node.getEscapeIndex();
    }
}

}  // namespace Ovyn
