/*
 * Decides whether a vertex can go without a change to the surface. Each question starts from empty
 * lists, gathers the triangles around the vertex with their normals and other corners, and then
 * judges them together. Inner vertices come with a short list of triangles, while border vertices
 * are looked for in all of the projector's; the verdict is reached in the same way for both. The
 * gathered lists are members, so a finder answers one question at a time.
 */
#include "game/decals/minimizer/ObsoleteVertexFinder.h"

namespace Ovyn::DecalProjection {

bool ObsoleteVertexFinder::IsInternalVertexObsolete(const Patch& patch, int vertex, const std::vector<int>& offered) {
    Clear();
    for (int triangle : offered) AddNeighborTriangleIfNeeded(patch, vertex, triangle);
    return IsVertexObsolete(patch, vertex);
}

bool ObsoleteVertexFinder::IsExternalVertexObsolete(const Patch& patch, int vertex) {
    Clear();
    for (int triangle : patch.AllTriangles()) AddNeighborTriangleIfNeeded(patch, vertex, triangle);
    return IsVertexObsolete(patch, vertex);
}

void ObsoleteVertexFinder::Clear() {
    m_TriangleNormals.Clear();
    m_NeighboringTriangles.clear();
    m_NeighboringVertexIndices.clear();
    m_NeighboringVertexDistances.clear();
}

void ObsoleteVertexFinder::AddNeighborTriangleIfNeeded(const Patch& patch, int vertex, int triangle) {
    if (triangle < 0 || !patch.Contains(triangle, vertex) || std::ranges::count(m_NeighboringTriangles, triangle) > 0) {
        return;
    }
    m_NeighboringTriangles.push_back(triangle);
    const std::array<int, 3> corners = patch.Corners(triangle);
    for (int neighbour : corners) {
        // Adjoining triangles share corners, so a neighbour is noted once. Its index and distance
        // are added together, because the verdict reads both lists by the same place.
        if (neighbour == vertex || std::ranges::count(m_NeighboringVertexIndices, neighbour) > 0) continue;
        m_NeighboringVertexIndices.push_back(neighbour);
        m_NeighboringVertexDistances.push_back(Distance(patch.Position(vertex), patch.Position(neighbour)));
    }
    if (!m_TriangleNormals.HasTriangleNormal(triangle))
        m_TriangleNormals.AddTriangleNormal(triangle, patch.Normal(corners));
}

bool ObsoleteVertexFinder::IsVertexObsolete(const Patch& patch, int vertex) const {
    if (m_NeighboringTriangles.empty()) return false;

    const Vec3* reference = nullptr;
    for (int triangle : m_NeighboringTriangles) {
        const Vec3& normal = m_TriangleNormals[triangle];
        // A triangle without area has no usable normal and can not speak against flatness. If none
        // has one, the patch passes as flat.
        if (LengthSquared(normal) < GeometryUtilities::c_Epsilon) continue;
        // The sign counts here: a triangle folded back onto the others gives -1, and the vertex is
        // kept.
        if (reference && !patch.AreClose(Dot(normal, *reference), 1.0f)) return false;
        if (!reference) reference = &normal;
    }
    for (std::size_t i = 0; i < m_NeighboringVertexIndices.size(); ++i) {
        const bool coincides = patch.AreClose(m_NeighboringVertexDistances[i], 0.0f);
        if (coincides && !AreVertexPropertiesIdentical(patch, vertex, m_NeighboringVertexIndices[i])) return false;
    }
    return true;
}

bool ObsoleteVertexFinder::AreVertexPropertiesIdentical(const Patch& patch, int a, int b) const {
    DecalsMesh& mesh = patch.Mesh;
    const Decals& decals = *mesh.Decals();
    // Each list is compared only under the mode that copies it from the target, so one that is not
    // filled for the present mode is not indexed.
    const auto agree = [&](const auto& list) { return patch.AreClose(list[a], list[b]); };
    if (decals.CurrentNormalsMode() == NormalsMode::Target && !agree(mesh.Normals())) return false;
    // The fourth entry of a copied tangent is always 0.
    if (decals.CurrentTangentsMode() == TangentsMode::Target && !agree(mesh.Tangents())) return false;
    if (IsCopied(decals.CurrentUVMode()) && !agree(mesh.UVs())) return false;
    if (IsCopied(decals.CurrentUV2Mode()) && !agree(mesh.UV2s())) return false;
    return agree(mesh.Vertices());
}

}  // namespace Ovyn::DecalProjection
