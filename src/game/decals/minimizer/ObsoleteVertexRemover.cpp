/*
 * Takes a vertex out of the triangles around it and covers the hole with fewer triangles. The rims
 * of those triangles, the two corners besides the vertex, are joined end to end into an outline: a
 * closed ring for an inner vertex, an open chain for one on the border. Only if that works are the
 * old triangles removed and new ones cut from the outline; otherwise the answer is false and the
 * mesh is left as it was. The vertex stays in the mesh's lists, for the caller to remove.
 */
#include "game/decals/minimizer/ObsoleteVertexRemover.h"

namespace Ovyn::DecalProjection {
namespace {

constexpr float kLeastSine = 1e-4f;  // a smaller turn is rounding

}  // namespace

bool ObsoleteVertexRemover::RemoveObsoleteInternalVertex(const Patch& patch, int vertex) {
    InitializeNeighboringTriangles(patch, vertex);
    const bool isFan = InitializeSortedNeighboringInternalVertices(patch, vertex);
    if (isFan) {
        RemoveUnneededTriangles(patch);
        AddNewTriangles(patch);
    }
    Clear();
    return isFan;
}

bool ObsoleteVertexRemover::RemoveObsoleteExternalVertex(const Patch& patch, int vertex) {
    InitializeNeighboringTriangles(patch, vertex);
    // An earlier removal may have turned the vertex into a corner, which a cover without it would cut off.
    const bool isFan = InitializeSortedNeighboringExternalVertices(patch, vertex) && IsBetweenChainEnds(patch, vertex);
    if (isFan) {
        RemoveUnneededTriangles(patch);
        AddNewTriangles(patch);
    }
    Clear();
    return isFan;
}

void ObsoleteVertexRemover::Clear() {
    m_NeighboringTriangles.clear();
    m_UnusedNeighboringTriangles.clear();
    m_SortedNeighboringVertices.clear();
}

// The two other corners in winding order, which lets rims be joined by comparing ends. In triangle
// (7, 4, 9), vertex 4 has the rim 9, 7 and vertex 9 the rim 7, 4.
ObsoleteVertexRemover::Rim ObsoleteVertexRemover::RimOf(const Patch& patch, int triangle, int vertex) {
    const std::array<int, 3> corners = patch.Corners(triangle);
    const auto place = std::ranges::find(corners, vertex) - corners.begin();
    Require(place < 3, ErrorKind::InvalidOperation, "The vertex index argument is not in the provided triangle.");
    return {corners[(place + 1) % 3], corners[(place + 2) % 3]};
}

void ObsoleteVertexRemover::InitializeNeighboringTriangles(const Patch& patch, int vertex) {
    Clear();
    // Looked up afresh for each vertex, since earlier removals have changed the list of triangles.
    m_NeighboringTriangles = patch.TrianglesAround(vertex);
    for (int triangle : m_NeighboringTriangles) {
        // The first normal that is not zero sets which way the cover has to face; a triangle
        // without area could not tell.
        m_ReferenceTriangleNormal = patch.Normal(patch.Corners(triangle));
        if (!patch.AreClose(m_ReferenceTriangleNormal, Vec3(0))) break;
    }
    for (int triangle : m_NeighboringTriangles) m_UnusedNeighboringTriangles.push_back(RimOf(patch, triangle, vertex));
}

// Starts with the last rim and goes on from its end. Rims 1-2, 2-3, 3-4 and 4-1 grow the ring 4,
// 1, then 2, then 3; the remaining 3-4 adds no vertex and only has to close it.
bool ObsoleteVertexRemover::InitializeSortedNeighboringInternalVertices(const Patch&, int) {
    if (m_UnusedNeighboringTriangles.size() < 2) return false;
    std::vector<Rim>& unused = m_UnusedNeighboringTriangles;
    std::deque<int>& ring = m_SortedNeighboringVertices;
    ring = {unused.back().Follower, unused.back().SecondFollower};
    unused.pop_back();

    while (unused.size() > 1) {
        const auto next = std::ranges::find(unused, ring.back(), &Rim::Follower);
        // A gap in the ring means that the triangles do not form one fan, and the vertex is kept.
        if (next == unused.end()) return false;
        ring.push_back(next->SecondFollower);
        unused.erase(next);
    }
    Require(unused[0].Follower == ring.back(), ErrorKind::InvalidOperation,
            "The last triangle doesn't match the previous ones.");
    Require(unused[0].SecondFollower == ring.front(), ErrorKind::InvalidOperation,
            "The last triangle doesn't match to the first one.");
    return true;
}

bool ObsoleteVertexRemover::InitializeSortedNeighboringExternalVertices(const Patch&, int) {
    if (m_UnusedNeighboringTriangles.empty()) return false;
    std::vector<Rim>& unused = m_UnusedNeighboringTriangles;
    std::deque<int>& chain = m_SortedNeighboringVertices;
    chain = {unused.back().Follower, unused.back().SecondFollower};
    unused.pop_back();

    // The first rim may come from the middle of the chain, so it grows at both ends. From 2-3, the
    // rim 1-2 is put in front and gives 1, 2, 3.
    while (!unused.empty()) {
        const auto next = std::ranges::find_if(unused, [&](const Rim& rim) {
            return rim.Follower == chain.back() || rim.SecondFollower == chain.front();
        });
        if (next == unused.end()) return false;
        if (next->Follower == chain.back()) {
            chain.push_back(next->SecondFollower);
        } else {
            chain.push_front(next->Follower);
        }
        unused.erase(next);
    }
    return true;
}

bool ObsoleteVertexRemover::IsBetweenChainEnds(const Patch& patch, int vertex) const {
    const Vec3& place = patch.Position(vertex);
    const Vec3 toFirst = patch.Position(m_SortedNeighboringVertices.front()) - place;
    const Vec3 toLast = patch.Position(m_SortedNeighboringVertices.back()) - place;
    const Vec3 one = Normalized(toFirst), other = Normalized(toLast);
    const bool isInLine = patch.AreClose(one, Vec3(0)) || patch.AreClose(other, Vec3(0)) ||
                          patch.AreClose(std::abs(Dot(one, other)), 1.0f);
    // Being in line is not enough: ends at -1 and 2 along the line give -2 and lie on either side,
    // but ends at 1 and 2 give 2, and the vertex is then a tip that has to stay.
    return isInLine && Dot(toFirst, toLast) <= 0;
}

void ObsoleteVertexRemover::RemoveUnneededTriangles(const Patch& patch) {
    // From the last, so that the places of the others hold.
    for (auto triangle = m_NeighboringTriangles.rbegin(); triangle != m_NeighboringTriangles.rend(); ++triangle) {
        patch.Mesh.RemoveTriangleAt(*triangle);
    }
}

bool ObsoleteVertexRemover::CoversOutline(const Patch& patch, const std::array<int, 3>& corners) const {
    // 1 for a vertex on the inner side of the edge, -1 for one on the outer, 0 for one in line with it.
    const auto sideOf = [&](int from, int to, int vertex) {
        const Vec3& origin = patch.Position(from);
        // Both directions have length 1, so the result is the sine of the angle, and the limit for
        // rounding does not depend on the size of the triangle.
        const Vec3 turn = Cross(Normalized(patch.Position(to) - origin), Normalized(patch.Position(vertex) - origin));
        const float sine = Dot(turn, m_ReferenceTriangleNormal);
        return (sine > kLeastSine) - (sine < -kLeastSine);
    };
    const auto [a, b, c] = corners;
    // A vertex on an edge counts as covered. For corners (0, 0), (1, 0) and (0, 1), seen against a
    // normal towards the viewer, (0.5, 0.5) is covered, while (1, 1) lies outside the second edge
    // and is not.
    return std::ranges::any_of(m_SortedNeighboringVertices, [&](int vertex) {
        return std::ranges::count(corners, vertex) == 0 &&
               std::min({sideOf(a, b, vertex), sideOf(b, c, vertex), sideOf(c, a, vertex)}) >= 0;
    });
}

void ObsoleteVertexRemover::AddNewTriangles(const Patch& patch) {
    std::deque<int>& outline = m_SortedNeighboringVertices;
    // Each round cuts off one corner and shortens the outline by one vertex, so a ring of 5 gives
    // up to three triangles in place of five. In an open chain, the last edge runs straight from
    // end to end through the place of the removed vertex.
    while (outline.size() > 2) {
        const std::size_t count = outline.size();
        const auto cornersAt = [&](std::size_t i) {
            return std::array{outline[i], outline[(i + 1) % count], outline[(i + 2) % count]};
        };
        const auto faces = [&](std::size_t i) {
            // Zero passes as well, so corners are still found where the reference normal is zero.
            return Dot(patch.Normal(cornersAt(i)), m_ReferenceTriangleNormal) >= 0;
        };
        // The first corner that faces the right way; but one that would lay its triangle over another part of the
        // outline only when no other corner is left, for the cover would overlap the rest of the patch.
        std::optional<std::size_t> chosen, overlapping;
        for (std::size_t i = 0; i < count && !chosen; ++i) {
            if (!faces(i)) continue;
            if (!CoversOutline(patch, cornersAt(i))) {
                chosen = i;
            } else if (!overlapping) {
                overlapping = i;
            }
        }
        if (!chosen) chosen = overlapping;
        if (!chosen) break;  // the rest of the hole stays open

        const std::array corners = cornersAt(*chosen);
        patch.Mesh.Triangles().insert(patch.Mesh.Triangles().end(), corners.begin(), corners.end());
        // Only the middle corner goes; the outer two stay joined by the new triangle's third edge.
        // The remainder handles the wrap: with 5 vertices and a choice of 4, the corners are 4, 0
        // and 1, and 0 is erased.
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>((*chosen + 1) % count));
    }
    // New triangles were put at the end of the mesh's list, so the projector's block is carried on
    // to there. This needs the active projector's triangles to be the last in the list.
    patch.Projector().TriangleBlock.ExtendTo(patch.Mesh.Triangles().size());
}

}  // namespace Ovyn::DecalProjection
