#pragma once

#include <deque>

#include "game/decals/minimizer/Patch.h"

namespace Ovyn::DecalProjection {

/// Takes the fan of triangles around a vertex out, and closes the hole without that vertex.
class ObsoleteVertexRemover {
public:
    /// Both answer false, and change nothing, when the triangles do not form one fan.
    bool RemoveObsoleteInternalVertex(const Patch& patch, int vertex);
    bool RemoveObsoleteExternalVertex(const Patch& patch, int vertex);

private:
    void InitializeNeighboringTriangles(const Patch& patch, int vertex);
    /// The ring of the fan's outer corners, in winding order.
    bool InitializeSortedNeighboringInternalVertices(const Patch& patch, int vertex);
    /// The chain of them, for a fan that is cut open by the border.
    bool InitializeSortedNeighboringExternalVertices(const Patch& patch, int vertex);
    /// Whether the vertex lies on the straight line between the two ends of its chain.
    bool IsBetweenChainEnds(const Patch& patch, int vertex) const;
    void RemoveUnneededTriangles(const Patch& patch);
    void AddNewTriangles(const Patch& patch);
    bool CoversOutline(const Patch& patch, const std::array<int, 3>& corners) const;
    void Clear();

    /// A triangle's side opposite the vertex, in winding order.
    struct Rim {
        int Follower;
        int SecondFollower;
    };
    static Rim RimOf(const Patch& patch, int triangle, int vertex);

    Vec3 m_ReferenceTriangleNormal{0};
    std::vector<int> m_NeighboringTriangles;
    std::vector<Rim> m_UnusedNeighboringTriangles;
    std::deque<int> m_SortedNeighboringVertices;
};

}  // namespace Ovyn::DecalProjection
