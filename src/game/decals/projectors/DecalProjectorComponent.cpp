/*
 * Lists the projector components' fields for description, finds the decals component each one
 * belongs to, and passes new error bounds through their checks. The lookups search the scene from
 * the component's own node at each call and store nothing, so moving an object under another
 * parent changes the answer.
 */
#include "game/decals/projectors/DecalProjectorComponent.h"

#include "game/decals/components/Decals.h"
#include "game/decals/projectors/GenericDecalProjectorBase.h"
#include "game/decals/skinned/SkinnedDecals.h"

namespace Ovyn::DecalProjection {

void AffectedDetail::Describe(Description<AffectedDetail>& type) {
    OVYN_FIELDS(type, transform, rendererInclusion);
}

void GenericDecalProjectorBaseComponent::Describe(Description<GenericDecalProjectorBaseComponent>& type) {
    OVYN_FIELDS(type, affectedLayers, affectInactiveRenderers, affectOtherDecals, skipUnreadableMeshes, detailsMode,
                affectedDetails, cullingAngle, meshOffset, projectAfterOffset, normalsSmoothing, uv1RectangleIndex,
                uv2RectangleIndex, vertexColor, m_VertexColorBlending);
}

GenericDecalsBase* GenericDecalProjectorBaseComponent::GetDecalsBase() const {
    return Node().GetInParents<GenericDecalsBase>();
}

// Takes the local scale, as WrappedProjector::Scale does, so both describe the same box: with a
// local scale of 1 under a parent scaled by 2, the side stays 1.
Bounds GenericDecalProjectorBaseComponent::WorldBounds() const {
    return ProjectorWorldBounds(Node().Position(), Node().Rotation(), Node().LocalScale());
}

void DecalProjectorComponent::Describe(Description<DecalProjectorComponent>& type) {
    // The list below names only this class's own fields; the shared ones come in through this
    // call.
    type.Base<GenericDecalProjectorBaseComponent>();
    OVYN_FIELDS(type, ignoreMeshMinimizer, useCustomMeshMinimizerMaximumErrors, m_MeshMinimizerMaximumAbsoluteError,
                m_MeshMinimizerMaximumRelativeError, affectMeshes, affectTerrains, useTerrainDensity, terrainDensity);
}

Decals* DecalProjectorComponent::GetDecals() const {
    return Node().GetInParents<Decals>();
}

// The check runs before the assignment, so if it throws, the old bound stays.
void DecalProjectorComponent::SetMeshMinimizerMaximumAbsoluteError(float error) {
    m_MeshMinimizerMaximumAbsoluteError = CheckedAbsoluteError(error);
}

void DecalProjectorComponent::SetMeshMinimizerMaximumRelativeError(float error) {
    m_MeshMinimizerMaximumRelativeError = CheckedRelativeError(error);
}

SkinnedDecals* SkinnedDecalProjectorComponent::GetDecals() const {
    return Node().GetInParents<SkinnedDecals>();
}

GenericDecalsBase* DecalProjectorGroupBase::GetDecalsBase() const {
    return Node().GetInParents<GenericDecalsBase>();
}

}  // namespace Ovyn::DecalProjection
