/*
 * Clips the active projector's triangles against one plane after another. CutDecalsPlanes turns
 * the faces of the projector's box into planes in the decals component's space, and each pass
 * works on what the pass before it left. A pass first classifies the vertices, then rewrites the
 * triangles and appends new vertices where edges cross, and only then removes the outside vertices
 * and renumbers the indices. The location table, the edge map and the set-aside triangles are
 * members filled anew in each pass, so CutTriangle and CutEdge work only within one.
 */
#include "game/decals/mesh/DecalsMeshCutter.h"

#include "game/decals/utilities/Extensions.h"

namespace Ovyn::DecalProjection {
namespace {

using enum RelativeVertexLocation;

struct BoxFace {
    Vec3 Point;
    Vec3 Outward;
};

// In projector space the box runs from -0.5 to 0.5 in x and z but from -1 to 0 in y, so its top
// face passes through the projector's origin.
constexpr BoxFace kBoxFaces[] = {
    {{0.5f, 0, 0}, {1, 0, 0}},   {{-0.5f, 0, 0}, {-1, 0, 0}}, {{0, 0, 0.5f}, {0, 0, 1}},
    {{0, 0, -0.5f}, {0, 0, -1}}, {{0, 0, 0}, {0, 1, 0}},      {{0, -1, 0}, {0, -1, 0}},
};

/// No normal: every vertex counts as on it, so no triangle is left.
constexpr Plane kPlaneOfNothing{Vec3(0), 0};

}  // namespace

void GenericDecalsMeshCutter::CutDecalsPlanes(GenericDecalsMeshBase* mesh) {
    Require(mesh, ErrorKind::ArgumentNull, "The decals mesh argument is null!");
    const GenericDecalProjectorBase* projector = mesh->ActiveDecalProjector();
    Require(projector && mesh->DecalsBase(), ErrorKind::NullReference,
            "The active decal projector of the decals mesh is null!");
    if (!projector->HasVolume()) return PlaneDecalsMeshCutter(*mesh, kPlaneOfNothing);

    const Mat4 toDecals = mesh->DecalsBase()->Node().WorldToLocal() * projector->ProjectorToWorldMatrix();
    // Normals need their own matrix: under uneven scaling, the plain one would tilt them away from
    // the faces they belong to.
    const Mat3 normalsToDecals = MatrixExtension::ForNormals(toDecals);
    for (const auto& [point, outward] : kBoxFaces) {
        PlaneDecalsMeshCutter(*mesh,
                              Plane::Through(MultiplyPoint(toDecals, point), Normalized(normalsToDecals * outward)));
    }
}

RelativeVertexLocation GenericDecalsMeshCutter::VertexLocationRelativeToPlane(const Vec3& origin, const Vec3& normal,
                                                                              const Vec3& vertex) {
    const float height = Dot(normal, vertex - origin);
    // The tolerance is a few of the smallest denormal floats, so in practice only a height of zero
    // counts as on the plane.
    if (std::abs(height) < 8 * std::numeric_limits<float>::denorm_min()) return OnPlane;
    return height < 0 ? Inside : Outside;
}

void GenericDecalsMeshCutter::PlaneDecalsMeshCutter(GenericDecalsMeshBase& mesh, const Plane& plane) {
    GenericDecalProjectorBase* projector = mesh.ActiveDecalProjector();
    Require(projector, ErrorKind::NullReference, "The active decal projector of the decals mesh is null!");
    m_DecalsMesh = &mesh;
    cuttingPlane = plane;
    firstVertex = projector->VertexBlock.Lower;
    m_RelativeVertexLocations.clear();
    m_CutEdges.clear();
    secondHalves.clear();
    m_RemovedIndices.Clear();

    // For a unit normal this is the plane's point nearest to the origin of the space; any point on
    // the plane would give the same heights.
    const Vec3 origin = plane.Normal * -plane.Offset;
    // Runs before any cutting, so the table covers just the old vertices. Vertices on the plane
    // are not marked for removal, because kept triangles may use them.
    for (int i = firstVertex; i <= projector->VertexBlock.Upper; ++i) {
        m_RelativeVertexLocations.push_back(VertexLocationRelativeToPlane(origin, plane.Normal, mesh.Vertices()[i]));
        if (m_RelativeVertexLocations.back() == Outside) m_RemovedIndices.AddRemovedIndex(i);
    }

    std::vector<int>& indices = mesh.Triangles();
    auto kept = indices.begin() + projector->TriangleBlock.Lower;
    // Compacts in place: each triangle yields at most one here, so the write position never passes
    // the read position. Triangles without an inside corner are dropped. Running to the end of the
    // list is right because the active projector's block is the last.
    for (auto next = kept; next != indices.end(); next += 3) {
        const Triangle corners{next[0], next[1], next[2]};
        const auto isInside = [this](int vertex) { return LocationOf(vertex) == Inside; };
        if (std::ranges::any_of(corners, isInside)) kept = std::ranges::copy(CutTriangle(corners), kept).out;
    }
    indices.erase(kept, indices.end());
    // Appended after the loop, since inserting during it would invalidate the iterators and
    // overwrite or revisit triangles.
    indices.insert(indices.end(), secondHalves.begin(), secondHalves.end());

    // Must follow the cutting, which still interpolates from the outside vertices. No remaining
    // triangle refers to one of them.
    mesh.RemoveAndAdjustIndices(projector->TriangleBlock.Lower, m_RemovedIndices);
    projector->ForgetProjections();
}

GenericDecalsMeshCutter::Triangle GenericDecalsMeshCutter::CutTriangle(const Triangle& corners) {
    const auto [i1, i2, i3] = corners;
    const bool in1 = LocationOf(i1) == Inside;
    const bool in2 = LocationOf(i2) == Inside;
    const bool in3 = LocationOf(i3) == Inside;
    if (in1 && in2 && in3) return corners;

    const int c12 = CutEdge(i1, i2);
    const int c13 = CutEdge(i1, i3);
    const int c23 = CutEdge(i2, i3);
    const auto quad = [this](const Triangle& first, const Triangle& second) {
        secondHalves.insert(secondHalves.end(), second.begin(), second.end());
        return first;
    };
    // Two crossings leave a triangle if the shared corner is inside, otherwise a quad. With i1
    // outside, the quad c12, i2, i3, c13 is split along c12 to i3, and both halves keep the
    // winding of the original.
    if (c12 >= 0 && c13 >= 0) return in1 ? Triangle{i1, c12, c13} : quad({c12, i2, i3}, {i3, c13, c12});
    if (c12 >= 0 && c23 >= 0) return in2 ? Triangle{c12, i2, c23} : quad({i1, c12, i3}, {i3, c12, c23});
    if (c13 >= 0 && c23 >= 0) return in3 ? Triangle{c13, c23, i3} : quad({i1, i2, c13}, {i2, c23, c13});
    // With one crossing, the third corner lies on the plane.
    if (c12 >= 0) return in1 ? Triangle{i1, c12, i3} : Triangle{c12, i2, i3};
    if (c13 >= 0) return in1 ? Triangle{i1, i2, c13} : Triangle{c13, i2, i3};
    if (c23 >= 0) return in2 ? Triangle{i1, i2, c23} : Triangle{i1, c23, i3};
    return corners;
}

int GenericDecalsMeshCutter::CutEdge(int a, int b) {
    if (!Intersect(LocationOf(a), LocationOf(b))) return -1;
    // The smaller index goes into the high half of the key, so edge 7-3 and edge 3-7 find the same
    // entry and neighbouring triangles share the vertex, leaving no crack.
    const auto [entry, isNew] = m_CutEdges.try_emplace(std::uint64_t(std::min(a, b)) << 32 | std::max(a, b));
    if (isNew) {
        const Vec3 from = m_DecalsMesh->Vertices()[a];
        const Vec3 along = m_DecalsMesh->Vertices()[b] - from;
        // With a at signed distance -1 and b at 3, the factor is 1 / 4, a quarter of the way from
        // a to b.
        const float factor = RatioOrZero(-cuttingPlane.SignedDistance(from), Dot(cuttingPlane.Normal, along));
        entry->second = m_DecalsMesh->AddVertexBetween(a, b, factor);
    }
    return entry->second;
}

}  // namespace Ovyn::DecalProjection
