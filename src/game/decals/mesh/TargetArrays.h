#pragma once

#include "engine/render/Mesh.h"

namespace Ovyn::DecalProjection {

class GenericDecalsBase;

/// The lists of a mesh that takes a decal, borrowed for one call. Those that the modes do not ask for may be missing.
struct TargetArrays {
    const std::vector<Vec3>* Vertices = nullptr;
    const std::vector<Vec3>* Normals = nullptr;
    const std::vector<Vec4>* Tangents = nullptr;
    const std::vector<Color>* Colors = nullptr;  ///< White where missing or empty.
    const std::vector<Vec2>* UVs = nullptr;
    const std::vector<Vec2>* UV2s = nullptr;
    const std::vector<int>* Triangles = nullptr;

    /// The lists of `mesh` that the modes of `decals` ask for. Normals that it lacks are made in `madeNormals`.
    static TargetArrays Of(const MeshData& mesh, const GenericDecalsBase& decals, std::vector<Vec3>& madeNormals);

    /// Both throw a DecalError for a list that is missing or of the wrong length.
    void CheckGeometry() const;
    void CheckAttributes(const GenericDecalsBase& decals, bool isSkinned) const;
};

}  // namespace Ovyn::DecalProjection
