/*
 * Poses a mesh by its bones on the processor and hands the result to the mesh drawing it inherits.
 * Each Submit asks Posed for the mesh, which compares the source's revision and the bone matrices
 * with those of the last pose and works only if one differs. A second view in the same frame
 * therefore reuses the pose.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace Ovyn {
namespace {

Mat4 Blend(const std::vector<Mat4>& bones, const BoneWeight& weight) {
    Mat4 sum(0);
    for (int i = 0; i < 4; ++i) {
        const int bone = weight.Indices[i];
        // Weights are not rescaled, so a skipped bone's share is missing from the sum.
        if (weight.Weights[i] != 0 && bone >= 0 && bone < std::ssize(bones)) sum += bones[bone] * weight.Weights[i];
    }
    return sum;
}

}  // namespace

void SkinnedMeshRenderer::Describe(Description<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>();
    OVYN_FIELDS(type, Bones);
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
    const Mat4 toLocal = Node().WorldToLocal();
    std::vector<Mat4> matrices = Mesh->Data().BindPoses;
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        // Read from the right: mesh to bone, bone to world, world to this object. A missing bone
        // gets the identity, which leaves its vertices at rest.
        matrices[i] = i < Bones.size() && Bones[i] ? toLocal * Bones[i]->LocalToWorld() * matrices[i] : Mat4(1);
    }
    return matrices;
}

const Mesh& SkinnedMeshRenderer::Posed() {
    if (!Mesh) {
        posed.Clear();
        return posed;
    }
    const MeshData& rest = Mesh->Data();
    const Revision& source = Mesh->Changes();
    std::vector<Mat4> bones = BoneMatrices();
    // Another mesh or a changed one is copied whole, which also sizes the arrays that the loop
    // writes into.
    if (posedFrom.first.lock().get() != source.Key() || posedFrom.second != source.Number()) {
        posed.Edit() = rest;
        posedFrom = {source.Lifetime(), source.Number()};
    } else if (bones == posedWith) {
        return posed;
    }

    MeshData& data = posed.Edit();
    for (std::size_t i = 0; i < std::min(rest.Vertices.size(), rest.BoneWeights.size()); ++i) {
        const Mat4 skin = Blend(bones, rest.BoneWeights[i]);
        // It starts from the rest pose each time, or the movements would add up from frame to
        // frame. Vertices without weights keep their place.
        data.Vertices[i] = MultiplyPoint(skin, rest.Vertices[i]);
        if (i < rest.Normals.size()) data.Normals[i] = MultiplyVector(skin, rest.Normals[i]);
    }
    posedWith = std::move(bones);
    return posed;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!Mesh) return {};
    // Every vertex is a blend of places that single bones would give it.
    const std::vector<Mat4>& bindPoses = Mesh->Data().BindPoses;
    Bounds bounds = MeshRenderer::WorldBounds();
    for (std::size_t i = 0; i < std::min(Bones.size(), bindPoses.size()); ++i) {
        if (Bones[i]) bounds.Include(Mesh->Bounds().Transformed(Bones[i]->LocalToWorld() * bindPoses[i]));
    }
    return bounds;
}

void SkinnedMeshRenderer::Submit(const View&, DrawList& list) {
    SubmitMesh(Posed(), list);
}

}  // namespace Ovyn
