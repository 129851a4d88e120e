/*
 * Projects small hexagonal fans of triangles and minimizes them, checking which vertices go while
 * the covered area stays the same. A fan is added to the mesh, its area is measured, and the
 * minimizer then works on the active projector in place. The centre vertex is the one under test:
 * it can go when it lies flat, and has to stay when its height, an extra triangle or a seam in the
 * coordinates depends on it.
 */
#include "game/decals/DecalTesting.h"
#include "game/decals/minimizer/DecalsMeshMinimizer.h"

namespace Ovyn::DecalProjection {
namespace {

using MinimizerTest = DecalTest;

enum class Change { None, ThirdTriangleOnASpoke, TwinOfTheCentre };

/// Six triangles round a centre (vertex 0), on a hexagon of corners 1 to 6 that lies in the projector's box.
struct Fan {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;

    explicit Fan(float centreHeight, Change change = Change::None) {
        vertices.emplace_back(0, centreHeight, 0);
        for (int i = 0; i < 6; ++i) vertices.push_back(Euler(0, 60.0f * i, 0) * Vec3(0.4f, 0, 0));
        for (int i = 0; i < 6; ++i) triangles.insert(triangles.end(), {0, 1 + i, 1 + (i + 1) % 6});
        uvs.assign(vertices.size(), Vec2(0));
        if (change == Change::ThirdTriangleOnASpoke) {
            // The edge from 0 to 1 already belongs to the first and the last triangle, so this one
            // is its third.
            triangles.insert(triangles.end(), {0, 1, Add({0.1f, 0.2f, 0.3f})});
        } else if (change == Change::TwinOfTheCentre) {
            // The first triangle is split at the twin by a sliver without area.
            const int twin = Add(vertices[0], Vec2(1));
            triangles[0] = twin;
            triangles.insert(triangles.end(), {0, twin, 2});
        }
        // Normals are filled in last because Add leaves them out; filled earlier, the list would
        // be one short for a changed fan.
        normals.assign(vertices.size(), kUp);
    }

    int Add(const Vec3& vertex, const Vec2& uv = Vec2(0)) {
        vertices.push_back(vertex);
        uvs.push_back(uv);
        return static_cast<int>(vertices.size()) - 1;
    }

    // The result points at this fan's own lists, so the fan has to outlive its use.
    TargetArrays Arrays() const {
        return {.Vertices = &vertices, .Normals = &normals, .UVs = &uvs, .Triangles = &triangles};
    }
};

TEST_F(MinimizerTest, OnlyVerticesThatCarryNoShapeGoAndTheCoverStays) {
    const struct {
        const char* name;
        Fan fan;
        UVMode uvMode;
        int vertices, triangles;
    } cases[] = {
        {"a flat centre goes; its six corners take four triangles", Fan(0), UVMode::Project, 6, 4},
        {"a raised centre stays", Fan(0.1f), UVMode::Project, 7, 6},
        {"a spoke of three triangles keeps the centre", Fan(0, Change::ThirdTriangleOnASpoke), UVMode::Project, 8, 7},
        {"a twin of the centre with coordinates of its own keeps both", Fan(0, Change::TwinOfTheCentre),
         UVMode::TargetUV, 8, 7},
    };
    for (const auto& [name, fan, uvMode, vertices, triangles] : cases) {
        mesh.ClearAll();
        decals.SetCurrentProjectionMode(ProjectionMode::Advanced);
        decals.SetCurrentUVMode(uvMode);
        const auto projector = BoxOverOrigin();
        mesh.AddProjector(projector);
        mesh.Add(fan.Arrays(), kInPlace, kInPlace);
        const float area = AreaOf(mesh);
        // The coordinates are read before the minimizer runs, so that the flag checked at the end
        // is tested on a mesh whose coordinates were already asked for.
        mesh.UVs();

        DecalsMeshMinimizer().MinimizeActiveProjectorOfDecalsMesh(&mesh);
        EXPECT_EQ(std::ssize(mesh.Vertices()), vertices) << name;
        EXPECT_EQ(std::ssize(mesh.Triangles()), 3 * triangles) << name;
        // Upper is the last index itself, not one past it: four triangles take 12 indices and end
        // at 11.
        EXPECT_EQ(projector->TriangleBlock.Upper, std::ssize(mesh.Triangles()) - 1) << name;
        EXPECT_NEAR(AreaOf(mesh), area, 1e-5f) << name;
        EXPECT_FALSE(projector->IsUV1ProjectionCalculated) << name;
    }
}

TEST_F(MinimizerTest, ATwinWithProjectedCoordinatesIsNoSeam) {
    const Fan fan(0, Change::TwinOfTheCentre);
    mesh.AddProjector(BoxOverOrigin());
    mesh.Add(fan.Arrays(), kInPlace, kInPlace);
    const float area = AreaOf(mesh);

    DecalsMeshMinimizer().MinimizeActiveProjectorOfDecalsMesh(&mesh, 0.001f, 0);
    // The fan starts with seven vertices and the twin, so fewer than eight means that at least one
    // went.
    EXPECT_LT(mesh.Vertices().size(), 8u);
    EXPECT_NEAR(AreaOf(mesh), area, 1e-5f);
    EXPECT_EQ(DecalsMeshMinimizer::s_CurrentMaximumAbsoluteError, 0.001f);
    EXPECT_EQ(DecalsMeshMinimizer::s_CurrentMaximumRelativeError, 0);
}

}  // namespace
}  // namespace Ovyn::DecalProjection
