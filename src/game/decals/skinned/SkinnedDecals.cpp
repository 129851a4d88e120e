/*
 * Turns a skinned decals mesh into what a skinned renderer needs: mesh data, bones, bind poses and
 * bone weights. Show receives the data for a range of vertices, adds the skinning parts and moves
 * the result into the renderer's own mesh.
 */
#include "game/decals/skinned/SkinnedDecals.h"

#include "game/decals/skinned/SkinnedDecalsMesh.h"

namespace Ovyn::DecalProjection {
namespace {

/// A skinned renderer is never left without a vertex and a bone.
MeshData Placeholder() {
    return {.Vertices{Vec3()},
            .Normals{Vec3()},
            .Tangents{Vec4()},
            .Colors{Color()},
            .UVs{Vec2()},
            .UV2s{Vec2()},
            .BoneWeights{BoneWeight()},
            .BindPoses{Mat4(1)}};
}

}  // namespace

void SkinnedDecals::UpdateSkinnedDecalsMeshes(SkinnedDecalsMesh* mesh) {
    UpdateDecalsMeshes(mesh);
}

DecalsMeshRenderer& SkinnedDecals::AddDecalsMeshRendererComponentToSceneObject(SceneObject& object) {
    return AddSkinnedDecalsMeshRendererComponentToSceneObject(object);
}

void SkinnedDecals::Show(DecalsMeshRenderer& renderer, MeshData data, const GenericDecalsMeshBase& mesh,
                         const Block& vertices) {
    // Casting to a reference throws std::bad_cast if the mesh or the renderer is not of the
    // skinned kind.
    const auto& skinned = dynamic_cast<const SkinnedDecalsMesh&>(mesh);
    SkinnedMeshRenderer& target = dynamic_cast<SkinnedDecalsMeshRenderer&>(renderer).MeshRenderer();
    if (skinned.Vertices().empty()) {
        data = Placeholder();
        // One bone, to match the placeholder's single bind pose.
        target.Bones = {target.Node()};
    } else {
        // Only the weights are cut to the range. Their indices count through the mesh's whole bone
        // list, so the bones and bind poses must be handed over complete and in the same order.
        data.BoneWeights = CopyListRangeToArray(skinned.BoneWeights(), vertices.Lower, vertices.Upper);
        data.BindPoses = skinned.BindPoses();
        target.Bones = skinned.Bones();
    }
    target.OwnMesh().Name = "Skinned Decal Mesh";
    target.OwnMesh().Edit() = std::move(data);
}

SkinnedDecalsMeshRenderer& GameSkinnedDecals::AddSkinnedDecalsMeshRendererComponentToSceneObject(SceneObject& object) {
    return object.Add<GameSkinnedDecalsMeshRenderer>();
}

}  // namespace Ovyn::DecalProjection
