/*
 * Supplies the rigid case of the decals component: mesh data that the base class has cut to size
 * is moved into a renderer's own mesh. The minimizer's bounds are checked before they are stored.
 */
#include "game/decals/components/Decals.h"

namespace Ovyn::DecalProjection {

void Decals::Describe(Description<Decals>& type) {
    type.Base<GenericDecalsBase>();
    OVYN_FIELDS(type, m_MeshMinimizerMode, m_MeshMinimizerMaximumAbsoluteError, m_MeshMinimizerMaximumRelativeError);
}

void Decals::SetMeshMinimizerMaximumAbsoluteError(float error) {
    m_MeshMinimizerMaximumAbsoluteError = CheckedAbsoluteError(error);
}

void Decals::SetMeshMinimizerMaximumRelativeError(float error) {
    m_MeshMinimizerMaximumRelativeError = CheckedRelativeError(error);
}

Mesh& Decals::MeshOfDecalsMeshRenderer(DecalsMeshRenderer& renderer) {
    Mesh& mesh = renderer.MeshRenderer().OwnMesh();
    mesh.Name = "Decal Mesh";
    mesh.Clear();
    return mesh;
}

// The data is already cut to this renderer, with indices that start at its first vertex, so the
// mesh and the block are not needed.
void Decals::Show(DecalsMeshRenderer& renderer, MeshData data, const GenericDecalsMeshBase&, const Block&) {
    MeshOfDecalsMeshRenderer(renderer).Edit() = std::move(data);
}

DecalsMeshRenderer& GameDecals::AddDecalsMeshRendererComponentToSceneObject(SceneObject& object) {
    return object.Add<GameDecalsMeshRenderer>();
}

}  // namespace Ovyn::DecalProjection
