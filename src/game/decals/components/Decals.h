#pragma once

#include "game/decals/components/GenericDecalsBase.h"

namespace Ovyn::DecalProjection {

/// The decals component for rigid surfaces.
class Decals : public GenericDecalsBase {
public:
    static void Describe(Description<Decals>& type);

    // Stored for whoever runs the minimizer; the component never does.
    MeshMinimizerMode CurrentMeshMinimizerMode() const { return m_MeshMinimizerMode; }
    float MeshMinimizerMaximumAbsoluteError() const { return m_MeshMinimizerMaximumAbsoluteError; }
    float MeshMinimizerMaximumRelativeError() const { return m_MeshMinimizerMaximumRelativeError; }
    void SetCurrentMeshMinimizerMode(MeshMinimizerMode mode) { m_MeshMinimizerMode = mode; }
    void SetMeshMinimizerMaximumAbsoluteError(float error);
    void SetMeshMinimizerMaximumRelativeError(float error);

    /// The renderer's own mesh, emptied; it is made when there is none.
    static Mesh& MeshOfDecalsMeshRenderer(DecalsMeshRenderer& renderer);

private:
    void Show(DecalsMeshRenderer& renderer, MeshData data, const GenericDecalsMeshBase&, const Block&) override;

    MeshMinimizerMode m_MeshMinimizerMode = MeshMinimizerMode::Never;
    float m_MeshMinimizerMaximumAbsoluteError = kDefaultMinimizerError;
    float m_MeshMinimizerMaximumRelativeError = kDefaultMinimizerError;
};

/// The one that cars carry.
class GameDecals : public Decals {
private:
    DecalsMeshRenderer& AddDecalsMeshRendererComponentToSceneObject(SceneObject& object) override;
};

}  // namespace Ovyn::DecalProjection
