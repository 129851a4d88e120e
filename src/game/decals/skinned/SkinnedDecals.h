/*
 * Fits the general decals component to skinned meshes by overriding how renderers are made and
 * filled. The base's hook for adding a renderer is closed here and forwards to a typed one, which
 * a concrete class such as GameSkinnedDecals implements.
 */
#pragma once

#include "game/decals/components/GenericDecalsBase.h"

namespace Ovyn::DecalProjection {

class SkinnedDecalsMesh;

/// The decals component for surfaces that bones move. Its renderers follow the same bones.
class SkinnedDecals : public GenericDecalsBase {
public:
    void UpdateSkinnedDecalsMeshes(SkinnedDecalsMesh* mesh);
    std::vector<Ref<DecalsMeshRenderer>> SkinnedDecalsMeshRenderers() const { return DecalsMeshRenderers(); }
    bool IsSkinnedDecalsMeshRenderer(const SkinnedMeshRenderer& renderer) const {
        return IsDecalsMeshRenderer(renderer);
    }

protected:
    virtual SkinnedDecalsMeshRenderer& AddSkinnedDecalsMeshRendererComponentToSceneObject(SceneObject& object) = 0;

private:
    // Final, so subclasses choose their renderer through the typed hook above, and Show can count
    // on its cast.
    DecalsMeshRenderer& AddDecalsMeshRendererComponentToSceneObject(SceneObject& object) final;
    void Show(DecalsMeshRenderer& renderer, MeshData data, const GenericDecalsMeshBase& mesh,
              const Block& vertices) override;
};

class GameSkinnedDecals : public SkinnedDecals {
private:
    SkinnedDecalsMeshRenderer& AddSkinnedDecalsMeshRendererComponentToSceneObject(SceneObject& object) override;
};

}  // namespace Ovyn::DecalProjection
