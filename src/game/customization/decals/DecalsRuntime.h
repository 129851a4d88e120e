#pragma once

#include "game/decals/mesh/DecalsMesh.h"
#include "game/decals/mesh/DecalsMeshCutter.h"
#include "game/decals/projectors/WrappedDecalProjector.h"

namespace Ovyn::CarCustomization {

/// Projects a car's decals onto its paint, one projector at a time. The one projected last lies on top.
class DecalsRuntime : public Component {
public:
    using GameDecalProjector = DecalProjection::GameDecalProjector;

    bool IsInitialized = false;
    Ref<DecalProjection::GameDecals> DecalsScript;
    /// One for each decal slot.
    std::vector<Ref<GameDecalProjector>> Projectors;
    /// The one being edited, if any.
    Ref<GameDecalProjector> ActiveProjector;
    /// The paint that takes decals; a mesh listed twice takes each twice.
    std::vector<Ref<MeshRenderer>> AffectedMeshFilters;

    static void Describe(Description<DecalsRuntime>& type);

    void Initialize();
    /// Chooses `ActiveProjector` by slot; -1 for none.
    void SetProjector(int projector);
    /// Projects it afresh. Throws what the decal library throws, and then leaves the projector out of the mesh.
    void UpdateProjector(GameDecalProjector* projector);
    void RemoveProjector(GameDecalProjector* projector);

    // These do nothing without an active projector.
    void UpdateActiveProjector();
    void SetDecalImage(int index);
    void FlipDecalX() { ScaleActiveProjector({-1, 1, 1}); }
    void FlipDecalY() { ScaleActiveProjector({1, 1, -1}); }  // the picture lies in the projector's x-z plane

    /// Whether the decals' atlas has a picture `index`; a projector with any other would stop every projection.
    bool HasImage(int index) const;

    /// Only recorded on the projectors: projecting takes its meshes from `AffectedMeshFilters`.
    void SetAffectedMesh(SceneObject* transform);
    /// Holds for the decals of all cars, which share their material.
    void SetDecalShaderQuality(int quality);

    void OnCreate() override;

private:
    void Project(std::shared_ptr<DecalProjection::WrappedDecalProjector> wrapper);
    void RemoveProjectorInternal(GameDecalProjector* projector);
    void ScaleActiveProjector(const Vec3& factors);

    /// In the order of the decal mesh; each knows its component.
    std::vector<std::shared_ptr<DecalProjection::WrappedDecalProjector>> usedWrappedDecalProjectors;
    DecalProjection::DecalsMesh decalsMesh;
    DecalProjection::DecalsMeshCutter decalsMeshCutter;
};

}  // namespace Ovyn::CarCustomization
