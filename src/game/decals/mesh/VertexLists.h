#pragma once

#include "engine/render/Mesh.h"
#include "game/decals/mesh/RemovedIndices.h"

namespace Ovyn::DecalProjection {

/// A decal mesh's vertices, attribute by attribute, in the space of its decals component. A list that is not in use
/// is empty; one that is projected is filled when it is read, and so may stop short.
struct VertexLists {
    std::vector<Vec3> Vertices;
    std::vector<Vec3> Normals;
    std::vector<Vec4> Tangents;
    std::vector<Color> TargetVertexColors;
    std::vector<Color> VertexColors;
    std::vector<Vec2> UVs;
    std::vector<Vec2> UV2s;
    std::vector<Vec3> OriginalVertices;  ///< Skinned only: in the bind pose, where `Vertices` is in the present one.
    std::vector<BoneWeight> BoneWeights;

    int Count() const { return static_cast<int>(Vertices.size()); }

    /// Appends the vertex that lies the share `t` of the way from `a` to `b`, and answers its index.
    int AddBetween(int a, int b, float t);
    void RemoveRange(int start, int count);
    void Remove(const RemovedIndices& removed);
};

/// The four strongest bones of the blend, with weights that sum to 1.
BoneWeight LerpBoneWeights(const BoneWeight& from, const BoneWeight& to, float t);

}  // namespace Ovyn::DecalProjection
