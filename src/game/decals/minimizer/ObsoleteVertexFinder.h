#pragma once

#include "game/decals/minimizer/OptimizeEdges.h"
#include "game/decals/minimizer/Patch.h"

namespace Ovyn::DecalProjection {

/// Whether a vertex carries no shape: its triangles lie in one plane, and it is no seam, since any neighbour in the
/// same place is its equal.
class ObsoleteVertexFinder {
public:
    /// For a vertex off the border, whose triangles are all reached through the edges inside the patch: `offered`
    /// holds the triangles of those edges that have the vertex, in the order of the edges.
    bool IsInternalVertexObsolete(const Patch& patch, int vertex, const std::vector<int>& offered);
    /// For a vertex on the border, whose triangles are looked for among all of the projector's.
    bool IsExternalVertexObsolete(const Patch& patch, int vertex);

private:
    void Clear();
    void AddNeighborTriangleIfNeeded(const Patch& patch, int vertex, int triangle);
    bool IsVertexObsolete(const Patch& patch, int vertex) const;
    bool AreVertexPropertiesIdentical(const Patch& patch, int a, int b) const;

    OptimizeTriangleNormals m_TriangleNormals;
    std::vector<int> m_NeighboringTriangles;
    std::vector<int> m_NeighboringVertexIndices;
    std::vector<float> m_NeighboringVertexDistances;  ///< From the vertex, by neighbour.
};

}  // namespace Ovyn::DecalProjection
