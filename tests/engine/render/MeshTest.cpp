#include "engine/render/Mesh.h"

#include <gmock/gmock.h>

namespace Ovyn {
namespace {

// The normals of a reshaped mesh are made when they are read, from the shape that it had then; a change that comes in
// between sees them as they would have been made at once.
TEST(Mesh, MakesTheNormalsOfAReshapeWhenTheyAreRead) {
    Mesh mesh(MeshData{.Vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, .Triangles = {0, 1, 2}});
    int made = 0;
    const auto tilt = [&](float height) {
        mesh.Reshape([&](MeshData& data) { data.Vertices[1].z = height; },
                     [&made](MeshData& data) {
                         ++made;
                         data.Normals = SmoothNormals(data.Vertices, data.Triangles);
                     });
    };

    tilt(1);
    tilt(0);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(mesh.Data().Normals, SmoothNormals(mesh.Vertices(), mesh.Triangles()));
    EXPECT_EQ(made, 1);

    tilt(1);
    const std::vector<Vec3> tilted = SmoothNormals(mesh.Vertices(), mesh.Triangles());
    mesh.Edit().Vertices[1].z = 0;
    EXPECT_EQ(mesh.Data().Normals, tilted);
    EXPECT_EQ(made, 2);

    tilt(1);
    mesh.Clear();
    EXPECT_TRUE(mesh.Data().Normals.empty());
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace Ovyn
