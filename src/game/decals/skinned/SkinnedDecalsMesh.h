#pragma once

#include "game/decals/mesh/GenericDecalsMesh.h"
#include "game/decals/skinned/SkinnedDecals.h"

namespace Ovyn::DecalProjection {

/// What moves a target's vertices, borrowed for one call.
struct TargetSkin {
    const std::vector<BoneWeight>* BoneWeights = nullptr;
    const std::vector<Ref<SceneObject>>* Bones = nullptr;
    const std::vector<Mat4>* BindPoses = nullptr;
    SkinQuality Quality = SkinQuality::Auto;
};

/// Decals on surfaces that bones move. They are cut in the pose the target has now and drawn from its bind pose.
class SkinnedDecalsMesh : public GenericDecalsMesh<SkinnedDecals, SkinnedDecalProjectorBase> {
public:
    using GenericDecalsMesh::GenericDecalsMesh;

    /// Copies, for the active projector, the target's triangles whose three vertices face it now.
    void Add(const Mesh* mesh, const std::vector<Ref<SceneObject>>* bones, SkinQuality quality, const Mat4& worldToMesh,
             const Mat4& meshToWorld);
    void Add(const TargetArrays& target, const TargetSkin& skin, const Mat4& worldToMesh, const Mat4& meshToWorld);
    void ClearAll() override;

    const std::vector<Vec3>& OriginalVertices() const { return lists.OriginalVertices; }
    const std::vector<BoneWeight>& BoneWeights() const { return lists.BoneWeights; }
    /// Those of all projectors, one after the other.
    const std::vector<Ref<SceneObject>>& Bones() const { return l_Bones; }
    const std::vector<Mat4>& BindPoses() const { return m_BindPoses; }

private:
    void InternalAdd(const TargetArrays& target, const TargetSkin& skin, const Mat4& meshToDecals, bool isMirrored);
    void SetRangesForAddedProjector(Projector& projector) override;
    void RemoveBonesAndAdjustBoneWeightIndices(Projector& projector) override;
    std::vector<Vec3>& DrawnVertices() override { return lists.OriginalVertices; }

    std::vector<Ref<SceneObject>> l_Bones;
    std::vector<Mat4> m_BindPoses;
};

}  // namespace Ovyn::DecalProjection
