#pragma once

#include <unordered_map>

#include "game/decals/mesh/GenericDecalsMesh.h"

namespace Ovyn::DecalProjection {

enum class RelativeVertexLocation : std::int8_t { Outside = -1, OnPlane = 0, Inside = 1 };

/// Clips the active projector's geometry. A new vertex takes every attribute that the mesh carries, bone weights
/// too, so one cutter serves all modes and both kinds of mesh. It keeps nothing between calls but its memory.
class GenericDecalsMeshCutter {
public:
    /// To the projector's box.
    void CutDecalsPlanes(GenericDecalsMeshBase* mesh);
    /// Keeps what lies behind the plane.
    void PlaneDecalsMeshCutter(GenericDecalsMeshBase& mesh, const Plane& plane);

    static RelativeVertexLocation VertexLocationRelativeToPlane(const Vec3& origin, const Vec3& normal,
                                                                const Vec3& vertex);
    /// Whether an edge between the two crosses the plane.
    static bool Intersect(RelativeVertexLocation first, RelativeVertexLocation second) {
        return static_cast<int>(first) * static_cast<int>(second) < 0;
    }

private:
    using Triangle = std::array<int, 3>;

    /// What is left of a triangle that has a vertex inside. Where that is a quad, its second half is set aside.
    Triangle CutTriangle(const Triangle& corners);
    /// The vertex where the edge meets the plane, shared by both its triangles; -1 where it does not cross.
    int CutEdge(int a, int b);
    RelativeVertexLocation LocationOf(int vertex) const { return m_RelativeVertexLocations[vertex - firstVertex]; }

    GenericDecalsMeshBase* m_DecalsMesh = nullptr;
    Plane cuttingPlane;
    int firstVertex = 0;
    std::vector<RelativeVertexLocation> m_RelativeVertexLocations;
    std::unordered_map<std::uint64_t, int> m_CutEdges;
    std::vector<int> secondHalves;
    RemovedIndices m_RemovedIndices;
};

using DecalsMeshCutter = GenericDecalsMeshCutter;
using SkinnedDecalsMeshCutter = GenericDecalsMeshCutter;

}  // namespace Ovyn::DecalProjection
