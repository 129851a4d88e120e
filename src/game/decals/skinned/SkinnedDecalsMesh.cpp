/*
 * Adds skinned surfaces to a decal mesh and keeps its bones, bind poses and bone weights in step.
 * The public Add methods check all input first; InternalAdd then appends the target's bones, poses
 * each vertex as the bones stand now, and keeps those that face the projector. Weights index the
 * mesh's shared bone list, in which each projector owns one block, so removing a projector's bones
 * means renumbering later weights and blocks.
 */
#include "game/decals/skinned/SkinnedDecalsMesh.h"

#include "game/decals/utilities/Extensions.h"

namespace Ovyn::DecalProjection {
namespace {

using enum ErrorKind;

/// 0 for a quality that is not known.
int BonesInUse(SkinQuality quality) {
    switch (quality) {
        case SkinQuality::Bone1: return 1;
        case SkinQuality::Bone2: return 2;
        case SkinQuality::Bone4:
        case SkinQuality::Auto: return 4;
    }
    return 0;
}

/// The weight with only its first `used` bones, which are counted from `firstBone` on.
BoneWeight Reduced(BoneWeight weight, int used, int firstBone) {
    std::fill(weight.Weights.begin() + used, weight.Weights.end(), 0);
    const float sum = std::accumulate(weight.Weights.begin(), weight.Weights.end(), 0.0f);
    if (used == 1 || sum == 0) {
        weight.Weights = {1, 0, 0, 0};
    } else if (used == 2) {
        for (float& share : weight.Weights) share /= sum;
    }
    // Moves the indices from the target's own bones to the shared list: with 5 bones already
    // there, index 2 becomes 7.
    for (int i = 0; i < used; ++i) weight.Indices[i] += firstBone;
    return weight;
}

void CheckBones(const TargetSkin& skin) {
    const auto exists = [](const Ref<SceneObject>& bone) { return bone.Get() != nullptr; };
    Require(skin.Bones && std::ranges::all_of(*skin.Bones, exists), NullReference, "The bones are null!");
    Require(skin.BindPoses, NullReference, "The bind poses are null!");
    Require(skin.BindPoses->size() == skin.Bones->size(), Format,
            "The number of bind poses does not match the number of bones!");
}

// Needs CheckBones to have passed, since it reads the bone count. Only the indices that the
// quality uses are checked; an unknown quality uses none, and Add then returns before reading a
// weight.
void CheckWeights(const TargetSkin& skin, std::size_t vertexCount) {
    Require(skin.BoneWeights, ArgumentNull, "The bone weights parameter is not allowed to be null!");
    Require(skin.BoneWeights->size() == vertexCount, Format,
            "The number of vertices does not match the number of bone weights!");
    const auto isBone = [&](int index) { return index >= 0 && index < std::ssize(*skin.Bones); };
    for (const BoneWeight& weight : *skin.BoneWeights) {
        Require(std::ranges::all_of(std::span(weight.Indices).first(BonesInUse(skin.Quality)), isBone), IndexOutOfRange,
                "A bone weight refers to a bone that does not exist!");
    }
}

// The cast is not checked at run time, so the projector must derive from
// SkinnedDecalProjectorBase.
Block& BonesOf(GenericDecalProjectorBase& projector) {
    return static_cast<SkinnedDecalProjectorBase&>(projector).BoneBlock;
}

}  // namespace

void SkinnedDecalsMesh::Add(const Mesh* mesh, const std::vector<Ref<SceneObject>>* bones, SkinQuality quality,
                            const Mat4& worldToMesh, const Mat4& meshToWorld) {
    RequireReceivingProjector();
    Require(mesh, ArgumentNull, "The mesh parameter is not allowed to be null!");
    Require(mesh->IsReadable, Argument, "The mesh is not readable!");
    const MeshData& data = mesh->Data();
    Require(!data.Triangles.empty() || data.Vertices.empty(), NullReference, "The triangles in the mesh are null!");
    Require(bones, NullReference, "The bones are null!");
    Require(!data.BindPoses.empty(), NullReference, "The bind poses in the mesh are null!");
    Require(data.BindPoses.size() == bones->size(), Format,
            "The number of bind poses in the mesh does not match the number of bones!");
    // An empty mesh still has to pass the checks above, but adds nothing, not even bones.
    if (data.Vertices.empty()) return;

    std::vector<Vec3> madeNormals;
    const TargetSkin skin{data.BoneWeights.empty() ? nullptr : &data.BoneWeights, bones, &data.BindPoses, quality};
    Add(TargetArrays::Of(data, *Decals(), madeNormals), skin, worldToMesh, meshToWorld);
}

void SkinnedDecalsMesh::Add(const TargetArrays& target, const TargetSkin& skin, const Mat4& worldToMesh,
                            const Mat4& meshToWorld) {
    const Projector& projector = RequireReceivingProjector();
    target.CheckGeometry();
    CheckBones(skin);
    target.CheckAttributes(*Decals(), true);
    CheckWeights(skin, target.Vertices->size());

    const Mat4 meshToDecals = Decals()->Node().WorldToLocal() * meshToWorld;
    // These cases are no error: the call returns with the mesh unchanged. InternalAdd inverts
    // meshToDecals, so it must not be reached without an inverse.
    if (BonesInUse(skin.Quality) == 0 || !projector.HasVolume() || !MatrixExtension::IsInvertible(meshToDecals)) return;
    // A negative determinant means mirroring, as with a scale of (-1, 1, 1), whose determinant is
    // -1.
    InternalAdd(target, skin, meshToDecals, MatrixExtension::Determinant(worldToMesh) < 0);
}

void SkinnedDecalsMesh::InternalAdd(const TargetArrays& target, const TargetSkin& skin, const Mat4& meshToDecals,
                                    bool isMirrored) {
    const int used = BonesInUse(skin.Quality);
    const int firstBone = static_cast<int>(l_Bones.size());
    std::vector<Mat4> poses;  // from the mesh's bind pose to decals space, for each bone as it stands now
    for (std::size_t i = 0; i < skin.Bones->size(); ++i) {
        l_Bones.push_back((*skin.Bones)[i]);
        // Stored vertices are in decals space, so the inverse first takes them back to the mesh's
        // space, where the target's own bind pose applies.
        m_BindPoses.push_back((*skin.BindPoses)[i] * glm::inverse(meshToDecals));
        poses.push_back(Decals()->Node().WorldToLocal() * l_Bones.back()->LocalToWorld() * (*skin.BindPoses)[i]);
    }

    const Facing facing = FacingOf(*ActiveDecalProjector());
    const Mat3 normalsToDecals = MatrixExtension::ForNormals(meshToDecals);
    Intake intake(*this, target, normalsToDecals);
    for (int i = 0; i < std::ssize(*target.Vertices); ++i) {
        const BoneWeight weight = Reduced((*skin.BoneWeights)[i], used, firstBone);
        Mat4 pose(0);
        // The poses cover only this target's bones, while the reduced weight already counts
        // through the shared list, hence the subtraction.
        for (int k = 0; k < used; ++k) pose += poses[weight.Indices[k] - firstBone] * weight.Weights[k];

        const Vec3& vertex = (*target.Vertices)[i];
        const Vec3& normal = (*target.Normals)[i];
        // The facing test uses the posed normal, so a surface is judged as it stands now, not as
        // it was bound. Invertibility comes first because the normal matrix is built from the
        // pose.
        if (!MatrixExtension::IsInvertible(pose) ||
            !facing.Keeps(Normalized(MatrixExtension::ForNormals(pose) * normal))) {
            intake.Cull(i);
            continue;
        }
        intake.Keep(i, MultiplyPoint(pose, vertex), Normalized(normalsToDecals * normal));
        // The unposed place, which is the one the stored bind poses fit; the intake gets the posed
        // one. Both lists grow only for kept vertices, so they stay in step with the intake's.
        lists.OriginalVertices.push_back(MultiplyPoint(meshToDecals, vertex));
        lists.BoneWeights.push_back(weight);
    }
    intake.Finish(isMirrored);
    // The bones stay even if every vertex was culled. Extending works because this projector's
    // block is the last: {5, 4} becomes {5, 7} after three bones, and a further Add lengthens it
    // again.
    ActiveDecalProjector()->BoneBlock.ExtendTo(l_Bones.size());
}

void SkinnedDecalsMesh::ClearAll() {
    GenericDecalsMesh::ClearAll();
    l_Bones.clear();
    m_BindPoses.clear();
}

void SkinnedDecalsMesh::SetRangesForAddedProjector(Projector& projector) {
    GenericDecalsMesh::SetRangesForAddedProjector(projector);
    BonesOf(projector) = Block::EmptyAt(l_Bones.size());
}

// Reads the projector's bone block and the start of its vertex block, so both must still hold
// their values from before the removal.
void SkinnedDecalsMesh::RemoveBonesAndAdjustBoneWeightIndices(Projector& projector) {
    const Block gone = BonesOf(projector);
    l_Bones.erase(l_Bones.begin() + gone.Lower, l_Bones.begin() + gone.Upper + 1);
    m_BindPoses.erase(m_BindPoses.begin() + gone.Lower, m_BindPoses.begin() + gone.Upper + 1);
    for (BoneWeight& weight : std::span(lists.BoneWeights).subspan(projector.VertexBlock.Lower)) {
        // With bones 2 to 4 gone, index 6 becomes 3 and index 1 stays.
        for (int& index : weight.Indices) index -= index > gone.Upper ? gone.Count() : 0;
    }
    for (const auto& other : Projectors()) {
        // Blocks behind the gap move with their bones, so {5, 7} becomes {2, 4} in the same
        // example. An empty gap has a count of 0 and moves nothing.
        if (BonesOf(*other).Lower > gone.Upper) BonesOf(*other).MoveDown(gone.Count());
    }
}

}  // namespace Ovyn::DecalProjection
