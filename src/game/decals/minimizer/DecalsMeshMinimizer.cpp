#include "game/decals/minimizer/DecalsMeshMinimizer.h"

#include <map>
#include <set>

#include "game/decals/minimizer/ObsoleteVertexFinder.h"
#include "game/decals/minimizer/ObsoleteVertexRemover.h"

namespace Ovyn::DecalProjection {
namespace {

/// Its two vertices, the smaller first.
using OptimizeEdge = std::pair<int, int>;
/// How many triangles use each: one on the border, two inside.
using OptimizeEdges = std::map<OptimizeEdge, int>;

struct Candidates {
    std::vector<int> Internal;
    std::vector<int> External;
};

void RequireMesh(const DecalsMesh* mesh) {
    Require(mesh, ErrorKind::ArgumentNull, "Decals mesh argument is not allowed to be null.");
    Require(mesh->ActiveDecalProjector() && mesh->Decals(), ErrorKind::ArgumentNull,
            "Active decal projector of decals mesh is not allowed to be null.");
}

OptimizeEdges EdgesOf(const Patch& patch) {
    OptimizeEdges edges;
    for (int triangle : patch.AllTriangles()) {
        const auto [a, b, c] = patch.Corners(triangle);
        for (auto [from, to] : {std::pair(a, b), {b, c}, {c, a}}) ++edges[std::minmax(from, to)];
    }
    return edges;
}

bool AreEdgesParallelOrIsAtLeastOneAPoint(const Patch& patch, const OptimizeEdge& first, const OptimizeEdge& second) {
    const auto direction = [&](const OptimizeEdge& edge) {
        return Normalized(patch.Position(edge.second) - patch.Position(edge.first));
    };
    return patch.AreClose(direction(first), Vec3(0)) || patch.AreClose(direction(second), Vec3(0)) ||
           patch.AreClose(std::abs(Dot(direction(first), direction(second))), 1.0f);
}

std::vector<int> VerticesOnStraightBorders(const Patch& patch, const std::vector<OptimizeEdge>& border) {
    std::vector<int> vertices;
    for (auto first = border.begin(); first != border.end(); ++first) {
        for (auto second = first + 1; second != border.end(); ++second) {
            const auto isShared = [&](int vertex) { return vertex == second->first || vertex == second->second; };
            const int shared = isShared(first->first) ? first->first : first->second;
            if (!isShared(shared) || std::ranges::count(vertices, shared) > 0) continue;
            if (AreEdgesParallelOrIsAtLeastOneAPoint(patch, *first, *second)) vertices.push_back(shared);
        }
    }
    return vertices;
}

Candidates ComputePotentialObsoleteVertices(const Patch& patch) {
    std::vector<OptimizeEdge> border;
    std::set<int> notInternal;
    for (const auto& [edge, uses] : EdgesOf(patch)) {
        if (uses == 1) border.push_back(edge);
        if (uses != 2) notInternal.insert({edge.first, edge.second});
    }
    Candidates candidates{.External = VerticesOnStraightBorders(patch, border)};
    const Block& vertices = patch.Projector().VertexBlock;
    for (int vertex = vertices.Lower; vertex <= vertices.Upper; ++vertex) {
        if (!notInternal.contains(vertex)) candidates.Internal.push_back(vertex);
    }
    return candidates;
}

void RemoveObsoleteVertices(const Patch& patch, const Candidates& obsolete) {
    const ObsoleteVertexRemover remover(patch);
    std::set<int> removed;
    for (auto vertex = obsolete.Internal.rbegin(); vertex != obsolete.Internal.rend(); ++vertex) {
        if (remover.RemoveObsoleteInternalVertex(*vertex)) removed.insert(*vertex);
    }
    for (auto vertex = obsolete.External.rbegin(); vertex != obsolete.External.rend(); ++vertex) {
        if (remover.RemoveObsoleteExternalVertex(*vertex)) removed.insert(*vertex);
    }

    RemovedIndices table;
    for (int vertex : removed) table.AddRemovedIndex(vertex);
    patch.Mesh.RemoveAndAdjustIndices(patch.Projector().TriangleBlock.Lower, table);
    patch.Projector().ForgetProjections();
}

}  // namespace

void DecalsMeshMinimizer::MinimizeActiveProjectorOfDecalsMesh(DecalsMesh* mesh) const {
    RequireMesh(mesh);
    MinimizeActiveProjectorOfDecalsMesh(mesh, mesh->Decals()->MeshMinimizerMaximumAbsoluteError(),
                                        mesh->Decals()->MeshMinimizerMaximumRelativeError());
}

void DecalsMeshMinimizer::MinimizeActiveProjectorOfDecalsMesh(DecalsMesh* mesh, float maximumAbsoluteError,
                                                              float maximumRelativeError) const {
    RequireMesh(mesh);
    const Patch patch{*mesh, CheckedAbsoluteError(maximumAbsoluteError), CheckedRelativeError(maximumRelativeError)};

    // Every candidate is judged on the geometry as it is before the first removal.
    Candidates candidates = ComputePotentialObsoleteVertices(patch);
    const auto carriesShape = [finder = ObsoleteVertexFinder(patch)](int vertex) {
        return !finder.IsVertexObsolete(vertex);
    };
    std::erase_if(candidates.Internal, carriesShape);
    std::erase_if(candidates.External, carriesShape);
    RemoveObsoleteVertices(patch, candidates);
}

}  // namespace Ovyn::DecalProjection
