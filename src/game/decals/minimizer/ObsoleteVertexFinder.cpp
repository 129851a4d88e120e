#include "game/decals/minimizer/ObsoleteVertexFinder.h"

namespace Ovyn::DecalProjection {

bool ObsoleteVertexFinder::IsVertexObsolete(int vertex) const {
    const std::vector<int> triangles = patch.TrianglesAround(vertex);
    if (triangles.empty() || !AreFlat(triangles)) return false;
    for (int triangle : triangles) {
        for (int neighbour : patch.Corners(triangle)) {
            const bool coincides = patch.AreClose(Distance(patch.Position(vertex), patch.Position(neighbour)), 0.0f);
            if (coincides && !AreVertexPropertiesIdentical(vertex, neighbour)) return false;
        }
    }
    return true;
}

bool ObsoleteVertexFinder::AreFlat(const std::vector<int>& triangles) const {
    std::optional<Vec3> reference;
    for (int triangle : triangles) {
        const Vec3 normal = patch.Normal(patch.Corners(triangle));
        if (LengthSquared(normal) < GeometryUtilities::c_Epsilon) continue;
        if (reference && !patch.AreClose(Dot(normal, *reference), 1.0f)) return false;
        if (!reference) reference = normal;
    }
    return true;
}

bool ObsoleteVertexFinder::AreVertexPropertiesIdentical(int a, int b) const {
    DecalsMesh& mesh = patch.Mesh;
    const Decals& decals = *mesh.Decals();
    const auto agree = [&](const auto& list) { return patch.AreClose(list[a], list[b]); };
    if (decals.CurrentNormalsMode() == NormalsMode::Target && !agree(mesh.Normals())) return false;
    if (decals.CurrentTangentsMode() == TangentsMode::Target && !agree(mesh.Tangents())) return false;
    if (IsCopied(decals.CurrentUVMode()) && !agree(mesh.UVs())) return false;
    if (IsCopied(decals.CurrentUV2Mode()) && !agree(mesh.UV2s())) return false;
    return agree(mesh.Vertices());
}

}  // namespace Ovyn::DecalProjection
