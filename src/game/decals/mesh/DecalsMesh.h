#pragma once

#include "game/decals/components/Decals.h"
#include "game/decals/mesh/GenericDecalsMesh.h"

namespace Ovyn {
class Terrain;
}

namespace Ovyn::DecalProjection {

/// Decals on rigid surfaces. For each: AddProjector, Add every target, cut it to its box, offset it, and hand the
/// mesh to the decals component.
class DecalsMesh : public GenericDecalsMesh<Decals, DecalProjectorBase> {
public:
    using GenericDecalsMesh::GenericDecalsMesh;

    /// Copies, for the active projector, the target's triangles whose three vertices face it.
    void Add(const Mesh* mesh, const Mat4& worldToMesh, const Mat4& meshToWorld);
    void Add(const TargetArrays& target, const Mat4& worldToMesh, const Mat4& meshToWorld);
    /// The same for the samples of a terrain that lie under the projector.
    void Add(const Terrain* terrain, const Mat4& terrainToDecals);
    /// With fewer samples: at density 0 only the four corners.
    void Add(const Terrain* terrain, float density, const Mat4& terrainToDecals);

    /// Blends the active projector's normals towards its up axis.
    void SmoothActiveProjectorNormals(float smoothFactor);

private:
    void InternalAdd(const TargetArrays& target, const Mat4& meshToDecals, bool isMirrored);
    void AddTerrain(const Terrain* terrain, std::optional<float> density, const Mat4& terrainToDecals);
};

}  // namespace Ovyn::DecalProjection
