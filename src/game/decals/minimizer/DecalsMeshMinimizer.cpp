/*
 * Thins out the active projector's part of a decals mesh by taking away vertices that its surface
 * does not need. Edges are sorted by how many triangles use them, which yields candidates inside
 * the patch and on its border. The finder strikes out those that are needed, and the remover
 * closes the hole that each of the others leaves. The vertices themselves go in one step at the
 * end, so their indices hold while triangles are rebuilt. The working lists are members, so one
 * minimizer can not do two runs at once.
 */
#include "game/decals/minimizer/DecalsMeshMinimizer.h"

namespace Ovyn::DecalProjection {
namespace {

void RequireMesh(const DecalsMesh* mesh) {
    Require(mesh, ErrorKind::ArgumentNull, "Decals mesh argument is not allowed to be null.");
    Require(mesh->ActiveDecalProjector() && mesh->Decals(), ErrorKind::ArgumentNull,
            "Active decal projector of decals mesh is not allowed to be null.");
}

bool AreEdgesParallelOrIsAtLeastOneAPoint(const Patch& patch, const OptimizeEdge& first, const OptimizeEdge& second) {
    const auto direction = [&](const OptimizeEdge& edge) {
        return Normalized(patch.Position(edge.vertex2Index) - patch.Position(edge.vertex1Index));
    };
    const Vec3 one = direction(first), other = direction(second);
    // The sign is dropped because edges may run either way: (1, 0, 0) and (-1, 0, 0) give -1 and
    // count as parallel. An edge without length has no direction to compare and passes.
    return patch.AreClose(one, Vec3(0)) || patch.AreClose(other, Vec3(0)) ||
           patch.AreClose(std::abs(Dot(one, other)), 1.0f);
}

/// Removes from the end, so that the places of the others hold.
template <class Removal>
void RemoveFromTheEnd(std::vector<int>& candidates, Removal removes) {
    for (auto vertex = candidates.rbegin(); vertex != candidates.rend(); ++vertex) {
        // A candidate that was turned down is marked with -1, which is no vertex index, and struck
        // out after the walk. What stays in the list is what was really removed.
        if (!removes(*vertex)) *vertex = -1;
    }
    std::erase(candidates, -1);
}

}  // namespace

void DecalsMeshMinimizer::MinimizeActiveProjectorOfDecalsMesh(DecalsMesh* mesh) {
    RequireMesh(mesh);
    MinimizeActiveProjectorOfDecalsMesh(mesh, mesh->Decals()->MeshMinimizerMaximumAbsoluteError(),
                                        mesh->Decals()->MeshMinimizerMaximumRelativeError());
}

void DecalsMeshMinimizer::MinimizeActiveProjectorOfDecalsMesh(DecalsMesh* mesh, float maximumAbsoluteError,
                                                              float maximumRelativeError) {
    // Everything is checked before the shared bounds are overwritten, so a refused call leaves
    // those of the last run.
    RequireMesh(mesh);
    CheckedAbsoluteError(maximumAbsoluteError);
    CheckedRelativeError(maximumRelativeError);

    ClearAll();
    s_CurrentMaximumAbsoluteError = maximumAbsoluteError;
    s_CurrentMaximumRelativeError = maximumRelativeError;
    const Patch patch{*mesh, s_CurrentMaximumAbsoluteError, s_CurrentMaximumRelativeError};
    // Every candidate is judged on the geometry as it is before the first removal.
    ComputePotentialObsoleteVertices(patch);
    ComputeObsoleteInternalVertices(patch);
    ComputeObsoleteExternalVertices(patch);
    RemoveObsoleteVertices(patch);
    ClearAll();
}

void DecalsMeshMinimizer::ClearAll() {
    m_RedundantExternalEdges.Clear();
    m_RedundantInternalEdges.Clear();
    m_OverusedInternalEdges.Clear();
    m_NonInternalVertexIndices.clear();
    m_ObsoleteInternalVertexIndices.clear();
    m_ObsoleteExternalVertexIndices.clear();
    m_RemovedIndices.Clear();
}

// Moves an edge on with each triangle that uses it: the first enters it as border, the second
// makes it an inner edge, the third an overused one, and there it stays. The overused list must be
// asked first, or a fourth triangle would enter the edge as border again.
void DecalsMeshMinimizer::AddEdge(const OptimizeEdge& edge) {
    if (m_OverusedInternalEdges.HasEdge(edge)) return;
    if (m_RedundantInternalEdges.HasEdge(edge)) {
        m_RedundantInternalEdges.RemoveEdge(edge);
        m_OverusedInternalEdges.AddEdge(edge);
    } else if (m_RedundantExternalEdges.HasEdge(edge)) {
        OptimizeEdge internal = m_RedundantExternalEdges[edge];
        // The stored edge keeps its first triangle and takes the new one as its second, so that
        // both can be offered to their corners later.
        internal.triangle2Index = edge.triangle1Index;
        m_RedundantExternalEdges.RemoveEdge(edge);
        m_RedundantInternalEdges.AddEdge(internal);
    } else {
        m_RedundantExternalEdges.AddEdge(edge);
    }
}

void DecalsMeshMinimizer::ComputePotentialObsoleteVertices(const Patch& patch) {
    ClearAll();
    for (int triangle : patch.AllTriangles()) {
        const auto [a, b, c] = patch.Corners(triangle);
        for (auto [from, to] : {std::pair(a, b), {b, c}, {c, a}}) AddEdge({from, to, triangle});
    }
    // The ends of border and overused edges are not surrounded by triangles in one simple ring, so
    // they are kept out of the inner candidates.
    for (const OptimizeEdges* edges : {&m_RedundantExternalEdges, &m_OverusedInternalEdges}) {
        for (const auto& [key, edge] : *edges)
            m_NonInternalVertexIndices.insert({edge.vertex1Index, edge.vertex2Index});
    }

    const Block& vertices = patch.Projector().VertexBlock;
    for (int vertex = vertices.Lower; vertex <= vertices.Upper; ++vertex) {
        // A vertex without triangles also gets in here, but the finder later turns it down because
        // it has no neighbours.
        if (!m_NonInternalVertexIndices.contains(vertex)) m_ObsoleteInternalVertexIndices.push_back(vertex);
    }

    // A border vertex between two edges in line.
    const std::vector<OptimizeEdge> border = m_RedundantExternalEdges.OptimizedEdgeList();
    for (auto first = border.begin(); first != border.end(); ++first) {
        for (auto second = first + 1; second != border.end(); ++second) {
            const auto isShared = [&](int vertex) {
                return vertex == second->vertex1Index || vertex == second->vertex2Index;
            };
            // With edges 3-4 and 4-5 the end 3 is not shared, so 4 is taken. For edges that do not
            // meet, the test below fails and the pair is passed over.
            const int shared = isShared(first->vertex1Index) ? first->vertex1Index : first->vertex2Index;
            if (!isShared(shared) || std::ranges::count(m_ObsoleteExternalVertexIndices, shared) > 0) continue;
            if (AreEdgesParallelOrIsAtLeastOneAPoint(patch, *first, *second)) {
                m_ObsoleteExternalVertexIndices.push_back(shared);
            }
        }
    }
    m_RedundantExternalEdges.Clear();
    m_OverusedInternalEdges.Clear();
    m_NonInternalVertexIndices.clear();
}

void DecalsMeshMinimizer::ComputeObsoleteInternalVertices(const Patch& patch) {
    // Each inner edge offers its two triangles to every vertex; a vertex takes those that it is in. Sorted by vertex
    // once, the offers need not be walked again for each candidate.
    const Block& vertices = patch.Projector().VertexBlock;
    // Counted from the lower end of the block: if that is 100, the offers for vertex 103 are at 3.
    // The corners of the projector's triangles must therefore lie within its vertex block.
    std::vector<std::vector<int>> offers(vertices.Count());
    for (const auto& [key, edge] : m_RedundantInternalEdges) {
        for (int triangle : {edge.triangle1Index, edge.triangle2Index}) {
            // A triangle with several inner edges is offered several times; the finder drops the
            // repeats.
            for (int corner : patch.Corners(triangle)) offers[corner - vertices.Lower].push_back(triangle);
        }
    }
    std::erase_if(m_ObsoleteInternalVertexIndices, [&](int vertex) {
        return !m_ObsoleteVertexFinder.IsInternalVertexObsolete(patch, vertex, offers[vertex - vertices.Lower]);
    });
}

void DecalsMeshMinimizer::ComputeObsoleteExternalVertices(const Patch& patch) {
    std::erase_if(m_ObsoleteExternalVertexIndices,
                  [&](int vertex) { return !m_ObsoleteVertexFinder.IsExternalVertexObsolete(patch, vertex); });
}

void DecalsMeshMinimizer::RemoveObsoleteVertices(const Patch& patch) {
    std::ranges::sort(m_ObsoleteInternalVertexIndices);
    RemoveFromTheEnd(m_ObsoleteInternalVertexIndices,
                     [&](int vertex) { return m_ObsoleteVertexRemover.RemoveObsoleteInternalVertex(patch, vertex); });
    RemoveFromTheEnd(m_ObsoleteExternalVertexIndices,
                     [&](int vertex) { return m_ObsoleteVertexRemover.RemoveObsoleteExternalVertex(patch, vertex); });

    // The two lists share no vertex, since the ends of border edges were kept out of the inner
    // one. That matters: an index added twice would mark the one after it as removed too.
    std::vector<int> removed = m_ObsoleteInternalVertexIndices;
    removed.insert(removed.end(), m_ObsoleteExternalVertexIndices.begin(), m_ObsoleteExternalVertexIndices.end());
    // The table of new indices is built in ascending order. After 2 and 4 it reads 0, 1, -1, 2,
    // -1, and vertex 5 beyond it becomes 3.
    std::ranges::sort(removed);
    for (int vertex : removed) m_RemovedIndices.AddRemovedIndex(vertex);
    patch.Mesh.RemoveAndAdjustIndices(patch.Projector().TriangleBlock.Lower, m_RemovedIndices);
    patch.Projector().ForgetProjections();
}

}  // namespace Ovyn::DecalProjection
