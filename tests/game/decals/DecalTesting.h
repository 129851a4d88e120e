/*
 * Gives the decal tests a small scene and the means to measure it. Project runs a target through
 * the usual steps: the projector becomes the active one, the target's triangles are added to it,
 * and the cutter trims them to the projector's box. Faces and AreaOf measure what is left. The
 * renderers change when the decals are updated from the mesh, so Shown needs that call first.
 */
#pragma once

#include "game/decals/mesh/DecalsMesh.h"
#include "game/decals/mesh/DecalsMeshCutter.h"
#include "game/decals/projectors/DecalProjector.h"
#include "support/SceneTest.h"
#include "support/TestMeshes.h"

namespace Ovyn::DecalProjection {

inline const Mat4 kInPlace(1);

/// Looks down from half its depth above the origin.
template <class Projector = DecalProjector>
std::shared_ptr<Projector> BoxOverOrigin(const Vec3& size = Vec3(1)) {
    // The origin is the middle of the box, so a floor at y = 0 is cut to size.x by size.z.
    return std::make_shared<Projector>(Vec3(0, size.y / 2, 0), Quat(), size, 90, 0, 0, 0);
}

/// Each triangle's normal times its area.
inline std::vector<Vec3> Faces(const std::vector<Vec3>& vertices, const std::vector<int>& triangles) {
    std::vector<Vec3> faces;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vec3& corner = vertices.at(triangles[i]);
        // Corners (0,0,0), (0,0,1) and (1,0,0) give (0, 0.5, 0): half a unit of area, facing up.
        // The index count must be a multiple of three.
        faces.push_back(Cross(vertices.at(triangles[i + 1]) - corner, vertices.at(triangles[i + 2]) - corner) / 2.0f);
    }
    return faces;
}

inline float AreaOf(const GenericDecalsMeshBase& mesh) {
    float area = 0;
    for (const Vec3& face : Faces(mesh.Vertices(), mesh.Triangles())) area += Length(face);
    return area;
}

// Other exception types pass through and fail the test.
inline void ExpectRefusal(const std::function<void()>& action, ErrorKind kind, const std::string& words) {
    try {
        action();
        ADD_FAILURE() << "not refused: " << words;
    } catch (const DecalError& error) {
        EXPECT_EQ(error.Kind, kind) << words;
        EXPECT_THAT(error.what(), testing::HasSubstr(words));
    }
}

/// A decals component with one atlas rectangle, and its mesh.
class DecalTest : public SceneTest {
protected:
    // One rectangle in both sets makes index 0 valid and 1 out of range.
    DecalTest() { decals.uvRectangles = decals.uv2Rectangles = {{"Test", {0.25f, 0.5f}, {0.5f, 0.75f}}}; }

    std::shared_ptr<DecalProjector> Project(const Mesh& target,
                                            std::shared_ptr<DecalProjector> projector = BoxOverOrigin()) {
        mesh.AddProjector(projector);
        mesh.Add(&target, kInPlace, kInPlace);
        cutter.CutDecalsPlanes(&mesh);
        return projector;
    }

    const MeshData& Shown(int renderer = 0) const {
        return decals.DecalsMeshRenderers().at(renderer)->MeshRenderer().Mesh->Data();
    }

    // Declared before the mesh, which takes its address.
    GameDecals& decals = Make<GameDecals>();
    DecalsMesh mesh{&decals};
    DecalsMeshCutter cutter;
};

}  // namespace Ovyn::DecalProjection
