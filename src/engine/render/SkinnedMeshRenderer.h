#pragma once

#include "engine/render/MeshRenderer.h"

namespace Ovyn {

/// How many of a vertex's bones count; `Auto` is the engine's own choice, which is all four.
enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

/// Draws a mesh that follows bones. It is posed on the processor, once for each frame in which it is seen.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// In the order of the mesh's bind poses.
    std::vector<Ref<SceneObject>> Bones;

    static void Describe(Description<SkinnedMeshRenderer>& type);

    /// The mesh as the bones hold it now, in this object's space.
    const Ovyn::Mesh& Posed();

    /// Generous: the space that the bones can sweep with the mesh, so it holds on and off the screen.
    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& list) override;

private:
    /// From the mesh's space to this object's, for each bone.
    std::vector<Mat4> BoneMatrices() const;

    Ovyn::Mesh posed;
    std::vector<Mat4> posedWith;
    std::pair<std::weak_ptr<const void>, std::uint64_t> posedFrom;
};

}  // namespace Ovyn
