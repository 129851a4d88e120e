#include "game/decals/minimizer/ObsoleteVertexRemover.h"

namespace Ovyn::DecalProjection {
namespace {

constexpr float kLeastSine = 1e-4f;  // a smaller turn is rounding

}  // namespace

std::vector<ObsoleteVertexRemover::Rim> ObsoleteVertexRemover::RimsOf(const std::vector<int>& fan, int vertex) const {
    std::vector<Rim> rims;
    for (int triangle : fan) {
        const std::array<int, 3> corners = patch.Corners(triangle);
        const auto place = std::ranges::find(corners, vertex) - corners.begin();
        Require(place < 3, ErrorKind::InvalidOperation, "The vertex index argument is not in the provided triangle.");
        rims.push_back({corners[(place + 1) % 3], corners[(place + 2) % 3]});
    }
    return rims;
}

bool ObsoleteVertexRemover::RemoveObsoleteInternalVertex(int vertex) const {
    const std::vector<int> fan = patch.TrianglesAround(vertex);
    if (fan.size() < 2) return false;
    std::vector<Rim> unused = RimsOf(fan, vertex);
    std::deque<int> ring{unused.back().Follower, unused.back().SecondFollower};
    unused.pop_back();

    while (unused.size() > 1) {
        const auto next = std::ranges::find(unused, ring.back(), &Rim::Follower);
        if (next == unused.end()) return false;
        ring.push_back(next->SecondFollower);
        unused.erase(next);
    }
    Require(unused[0].Follower == ring.back(), ErrorKind::InvalidOperation,
            "The last triangle doesn't match the previous ones.");
    Require(unused[0].SecondFollower == ring.front(), ErrorKind::InvalidOperation,
            "The last triangle doesn't match to the first one.");
    Replace(fan, std::move(ring));
    return true;
}

bool ObsoleteVertexRemover::RemoveObsoleteExternalVertex(int vertex) const {
    const std::vector<int> fan = patch.TrianglesAround(vertex);
    if (fan.empty()) return false;
    std::vector<Rim> unused = RimsOf(fan, vertex);
    std::deque<int> chain{unused.back().Follower, unused.back().SecondFollower};
    unused.pop_back();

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
    Replace(fan, std::move(chain));
    return true;
}

Vec3 ObsoleteVertexRemover::ReferenceNormal(const std::vector<int>& fan) const {
    Vec3 normal;
    for (int triangle : fan) {
        normal = patch.Normal(patch.Corners(triangle));
        if (!patch.AreClose(normal, Vec3(0))) break;
    }
    return normal;
}

void ObsoleteVertexRemover::Replace(const std::vector<int>& fan, std::deque<int> outline) const {
    const Vec3 normal = ReferenceNormal(fan);
    for (auto triangle = fan.rbegin(); triangle != fan.rend(); ++triangle) patch.Mesh.RemoveTriangleAt(*triangle);
    AddNewTriangles(std::move(outline), normal);
    patch.Projector().TriangleBlock.ExtendTo(patch.Mesh.Triangles().size());
}

bool ObsoleteVertexRemover::IsEar(const std::array<int, 3>& corners, const std::deque<int>& outline,
                                  const Vec3& normal) const {
    // 1 for a vertex on the inner side of the edge, -1 for one on the outer, 0 for one in line with it.
    const auto sideOf = [&](int from, int to, int vertex) {
        const Vec3 origin = patch.Position(from);
        const Vec3 turn = Cross(Normalized(patch.Position(to) - origin), Normalized(patch.Position(vertex) - origin));
        const float sine = Dot(turn, normal);
        return (sine > kLeastSine) - (sine < -kLeastSine);
    };
    const auto [a, b, c] = corners;
    const auto isCovered = [&](int vertex) {
        return std::ranges::count(corners, vertex) == 0 &&
               std::min({sideOf(a, b, vertex), sideOf(b, c, vertex), sideOf(c, a, vertex)}) >= 0;
    };
    return sideOf(a, b, c) > 0 && std::ranges::none_of(outline, isCovered);
}

std::optional<std::array<int, 3>> ObsoleteVertexRemover::NextTriangle(const std::deque<int>& outline,
                                                                      const Vec3& normal) const {
    // A corner that merely faces the right way may cover a part of the outline, so it is only the second choice.
    std::optional<std::array<int, 3>> secondChoice;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::array corners{outline[i], outline[(i + 1) % outline.size()], outline[(i + 2) % outline.size()]};
        if (IsEar(corners, outline, normal)) return corners;
        if (!secondChoice && Dot(patch.Normal(corners), normal) >= 0) secondChoice = corners;
    }
    return secondChoice;
}

void ObsoleteVertexRemover::AddNewTriangles(std::deque<int> outline, const Vec3& referenceNormal) const {
    while (outline.size() > 2) {
        const auto corners = NextTriangle(outline, referenceNormal);
        if (!corners) return;  // the rest of the hole stays open
        patch.Mesh.Triangles().insert(patch.Mesh.Triangles().end(), corners->begin(), corners->end());
        outline.erase(std::ranges::find(outline, (*corners)[1]));
    }
}

}  // namespace Ovyn::DecalProjection
