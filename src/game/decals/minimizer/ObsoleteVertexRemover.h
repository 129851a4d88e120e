#pragma once

#include <deque>

#include "game/decals/minimizer/Patch.h"

namespace Ovyn::DecalProjection {

/// Takes the fan of triangles around a vertex out, and closes the hole without that vertex.
class ObsoleteVertexRemover {
public:
    explicit ObsoleteVertexRemover(const Patch& patch) : patch(patch) {}

    /// Both answer false, and change nothing, when the triangles do not form one fan.
    bool RemoveObsoleteInternalVertex(int vertex) const;
    bool RemoveObsoleteExternalVertex(int vertex) const;

private:
    /// A triangle's side opposite the vertex, in winding order.
    struct Rim {
        int Follower;
        int SecondFollower;
    };

    std::vector<Rim> RimsOf(const std::vector<int>& fan, int vertex) const;
    Vec3 ReferenceNormal(const std::vector<int>& fan) const;
    void Replace(const std::vector<int>& fan, std::deque<int> outline) const;
    bool IsEar(const std::array<int, 3>& corners, const std::deque<int>& outline, const Vec3& normal) const;
    std::optional<std::array<int, 3>> NextTriangle(const std::deque<int>& outline, const Vec3& normal) const;
    void AddNewTriangles(std::deque<int> outline, const Vec3& referenceNormal) const;

    const Patch& patch;
};

}  // namespace Ovyn::DecalProjection
