#pragma once

#include "game/decals/mesh/DecalsMesh.h"
#include "game/decals/utilities/Extensions.h"
#include "game/decals/utilities/GeometryUtilities.h"

namespace Ovyn::DecalProjection {

/// The active projector's geometry during one run of the minimizer, with that run's error bounds.
/// A triangle is named by the place of its first entry in the mesh's indices.
struct Patch {
    DecalsMesh& Mesh;
    float MaximumAbsoluteError;
    float MaximumRelativeError;

    DecalProjectorBase& Projector() const { return *Mesh.ActiveDecalProjector(); }
    const Vec3& Position(int vertex) const { return Mesh.Vertices()[vertex]; }

    std::array<int, 3> Corners(int triangle) const {
        const int* first = &Mesh.Triangles()[triangle];
        return {first[0], first[1], first[2]};
    }

    Vec3 Normal(const std::array<int, 3>& corners) const {
        return GeometryUtilities::TriangleNormal(Position(corners[0]), Position(corners[1]), Position(corners[2]));
    }

    std::vector<int> AllTriangles() const {
        std::vector<int> triangles;
        for (int i = Projector().TriangleBlock.Lower; i < std::ssize(Mesh.Triangles()); i += 3) triangles.push_back(i);
        return triangles;
    }

    bool Contains(int triangle, int vertex) const { return std::ranges::count(Corners(triangle), vertex) > 0; }

    /// In the order of the mesh's indices.
    std::vector<int> TrianglesAround(int vertex) const {
        std::vector<int> triangles;
        for (int i = Projector().TriangleBlock.Lower; i < std::ssize(Mesh.Triangles()); i += 3) {
            if (Contains(i, vertex)) triangles.push_back(i);
        }
        return triangles;
    }

    /// For numbers and vectors.
    template <class Value>
    bool AreClose(const Value& a, const Value& b) const {
        using MathExtension::Approximately;
        using VectorExtension::Approximately;
        return Approximately(a, b, MaximumAbsoluteError, MaximumRelativeError);
    }
};

}  // namespace Ovyn::DecalProjection
