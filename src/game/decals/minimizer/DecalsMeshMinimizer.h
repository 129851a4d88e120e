#pragma once

#include <set>

#include "game/decals/minimizer/ObsoleteVertexFinder.h"
#include "game/decals/minimizer/ObsoleteVertexRemover.h"

namespace Ovyn::DecalProjection {

/// Drops the active projector's vertices that carry no shape: those inside a flat patch, and those on a straight
/// stretch of its border. One minimizer serves any number of runs, one after the other.
class DecalsMeshMinimizer {
public:
    /// The error bounds of the run under way, and after it of the last run. They are shared by all minimizers.
    static inline float s_CurrentMaximumAbsoluteError = kDefaultMinimizerError;
    static inline float s_CurrentMaximumRelativeError = kDefaultMinimizerError;

    /// Within the error bounds of the mesh's decals component.
    void MinimizeActiveProjectorOfDecalsMesh(DecalsMesh* mesh);
    void MinimizeActiveProjectorOfDecalsMesh(DecalsMesh* mesh, float maximumAbsoluteError, float maximumRelativeError);

private:
    void ClearAll();
    void ComputePotentialObsoleteVertices(const Patch& patch);
    void AddEdge(const OptimizeEdge& edge);
    void ComputeObsoleteInternalVertices(const Patch& patch);
    void ComputeObsoleteExternalVertices(const Patch& patch);
    void RemoveObsoleteVertices(const Patch& patch);

    OptimizeEdges m_RedundantExternalEdges;  ///< Used by one triangle: the border.
    OptimizeEdges m_RedundantInternalEdges;  ///< By two.
    OptimizeEdges m_OverusedInternalEdges;   ///< By more.
    std::set<int> m_NonInternalVertexIndices;
    std::vector<int> m_ObsoleteInternalVertexIndices;
    std::vector<int> m_ObsoleteExternalVertexIndices;
    ObsoleteVertexFinder m_ObsoleteVertexFinder;
    ObsoleteVertexRemover m_ObsoleteVertexRemover;
    RemovedIndices m_RemovedIndices;
};

}  // namespace Ovyn::DecalProjection
