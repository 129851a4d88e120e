#pragma once

#include "game/decals/mesh/DecalsMesh.h"

namespace Ovyn::DecalProjection {

/// Drops the active projector's vertices that carry no shape: those inside a flat patch, and those on a straight
/// stretch of its border.
class DecalsMeshMinimizer {
public:
    /// Within the error bounds of the mesh's decals component.
    void MinimizeActiveProjectorOfDecalsMesh(DecalsMesh* mesh) const;
    void MinimizeActiveProjectorOfDecalsMesh(DecalsMesh* mesh, float maximumAbsoluteError,
                                             float maximumRelativeError) const;
};

}  // namespace Ovyn::DecalProjection
