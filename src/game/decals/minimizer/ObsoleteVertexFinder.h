#pragma once

#include "game/decals/minimizer/Patch.h"

namespace Ovyn::DecalProjection {

class ObsoleteVertexFinder {
public:
    explicit ObsoleteVertexFinder(const Patch& patch) : patch(patch) {}

    /// Whether its triangles lie in one plane, and it is no seam: any neighbour in the same place is its equal.
    bool IsVertexObsolete(int vertex) const;

private:
    bool AreFlat(const std::vector<int>& triangles) const;
    bool AreVertexPropertiesIdentical(int a, int b) const;

    const Patch& patch;
};

}  // namespace Ovyn::DecalProjection
