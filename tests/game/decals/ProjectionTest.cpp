/*
 * Projects decals onto balls, floors, a car body and a terrain, and compares the mesh with results
 * worked out another way. For random boxes the reference is a separate polygon clipper in double
 * precision, whose area and summed facing must match those of the mesh. The other tests fix what
 * surrounds the cut: the projectors' blocks of vertices and indices, texture coordinates,
 * tangents, colours, offsets, unusable boxes and terrain density. Where a test fills the mesh by
 * hand, it adds the projector before the target.
 */
#include "engine/core/Random.h"
#include "engine/render/Model.h"
#include "engine/render/Terrain.h"
#include "game/decals/DecalTesting.h"
#include "game/decals/utilities/Extensions.h"

namespace Ovyn::DecalProjection {
namespace {

using Point = glm::dvec3;
using ProjectionTest = DecalTest;

/// The part of a convex polygon, given in the world, that lies in the projector's box.
std::vector<Point> ClipToBox(std::vector<Point> polygon, const glm::dmat4& toBox) {
    // Cuts the polygon at one face after another. Half the side number picks the axis and its last
    // bit the end: side 2 is the low end of y, side 3 the high end.
    for (int side = 0; side < 6; ++side) {
        const auto room = [&](const Point& point) {
            // In its own space the box reaches from -1 to 0 in y, so the shift by 0.5 centres it
            // and one limit of 0.5 serves all six faces.
            const Point centred = Point(toBox * glm::dvec4(point, 1)) + Point(0, 0.5, 0);
            return 0.5 - (side % 2 ? centred[side / 2] : -centred[side / 2]);
        };
        const std::vector<Point> whole = std::exchange(polygon, {});
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const Point &from = whole[i], &to = whole[(i + 1) % whole.size()];
            if (room(from) >= 0) polygon.push_back(from);
            // A crossing lies where room falls to zero: from 0.3 to -0.1 it is 0.3 / 0.4, three
            // quarters of the way. The strict test adds no second point for a corner that lies on
            // the face.
            if (room(from) * room(to) < 0) polygon.push_back(glm::mix(from, to, room(from) / (room(from) - room(to))));
        }
    }
    return polygon;
}

struct Coverage {
    double Area = 0;
    Point Facing{0};  // the sum of normal times area: it turns round with the winding
};

Coverage ExpectedCoverage(const MeshData& target, const DecalProjector& projector) {
    Coverage coverage;
    for (std::size_t i = 0; i < target.Triangles.size(); i += 3) {
        std::vector<Point> corners;
        for (int corner : std::span(target.Triangles).subspan(i, 3)) {
            // One corner whose normal turns too far from the projector's up drops the whole
            // triangle, as fewer than three corners are then left.
            const bool faces = Angle(target.Normals[corner], projector.rotation * kUp) <= projector.cullingAngle;
            if (faces) corners.push_back(target.Vertices[corner]);
        }
        if (corners.size() < 3) continue;
        const std::vector<Point> polygon = ClipToBox(corners, projector.WorldToProjectorMatrix());
        for (std::size_t k = 2; k < polygon.size(); ++k) {
            const Point face = glm::cross(polygon[k - 1] - polygon[0], polygon[k] - polygon[0]) / 2.0;
            coverage.Area += glm::length(face);
            coverage.Facing += face;
        }
    }
    return coverage;
}

std::shared_ptr<DecalProjector> RandomBoxOn(const Mesh& target, RandomStream& random) {
    const int aim = random.Range(0, target.VertexCount());
    // The random part is at most 0.7 long and cannot cancel a unit normal, so there is a direction
    // to normalize, less than 45 degrees off the inward normal.
    const Vec3 direction = Normalized(random.InsideUnitSphere() * 0.7f - target.Data().Normals[aim]);
    const Vec3 size(random.Range(-1.5f, 1.5f), random.Range(0.2f, 2.0f), random.Range(0.2f, 1.5f));
    const Quat rotation = ProjectorRotationUtility::ProjectorRotation(direction, random.InsideUnitSphere());
    // Half the depth back along the direction puts the chosen vertex at mid-depth in the box.
    return std::make_shared<DecalProjector>(target.Vertices()[aim] - direction * size.y / 2.0f, rotation, size, 80, 0,
                                            0, 0);
}

TEST_F(ProjectionTest, RandomBoxesKeepExactlyWhatAPolygonClipperKeeps) {
    RandomStream random(3);
    for (const auto& target : {BallMesh(1), FloorMesh(3, 7), Assets::Load<Mesh>("Cars/Models/Sedan#Body")}) {
        ASSERT_TRUE(target);
        for (int round = 0; round < 25; ++round) {
            mesh.ClearAll();
            const auto projector = Project(*target, RandomBoxOn(*target, random));
            const Bounds box = Bounds::Around({0, -0.5f, 0}, Vec3(1.002f));
            const Mat4 toBox = projector->WorldToProjectorMatrix();
            for (const Vec3& vertex : mesh.Vertices()) ASSERT_TRUE(box.Contains(MultiplyPoint(toBox, vertex)));

            const Coverage expected = ExpectedCoverage(target->Data(), *projector);
            const std::vector<Vec3> faces = Faces(mesh.Vertices(), mesh.Triangles());
            EXPECT_NEAR(AreaOf(mesh), expected.Area, 1e-3);
            // Equal areas would not reveal reversed triangles, while the summed facing changes its
            // sign with them.
            EXPECT_THAT(std::accumulate(faces.begin(), faces.end(), Vec3(0)), IsNear(Vec3(expected.Facing), 1e-3f));
        }
    }
}

TEST_F(ProjectionTest, BlocksStayConsecutiveAndKeepTheirCoordinatesThroughAnyOrderOfAddingAndRemoving) {
    decals.SetUseVertexColors(true);
    decals.SetCurrentProjectionMode(ProjectionMode::BumpedDiffuse);
    const auto ball = BallMesh(1, 8);
    RandomStream random(5);
    for (int step = 0; step < 200; ++step) {
        const int count = static_cast<int>(mesh.Projectors().size());
        // The more projectors there are, the likelier is a removal: with none it cannot happen,
        // with two it has two chances in eight, and with eight it is certain, so the number stays
        // bounded.
        if (random.Range(0, 8) < count) {
            mesh.RemoveProjector(*mesh.Projectors()[random.Range(0, count)]);
        } else {
            // About one addition in five takes an empty mesh, so that projectors with empty blocks
            // also stand between the others.
            Project(random.Value() < 0.2f ? Mesh() : *ball, RandomBoxOn(*ball, random));
        }
        ASSERT_EQ(decals.IsLinkedWithADecalsMesh(), !mesh.Projectors().empty());
        // Coordinates are read only now and then, so that removals also meet lists that stop short.
        if (step % 3 != 0) continue;

        Block vertices, indices;
        for (const auto& projector : mesh.Projectors()) {
            ASSERT_EQ(projector->VertexBlock.Lower, vertices.Upper + 1);
            ASSERT_EQ(projector->TriangleBlock.Lower, indices.Upper + 1);
            vertices = projector->VertexBlock;
            indices = projector->TriangleBlock;
            for (int index : std::span(mesh.Triangles()).subspan(indices.Lower, indices.Count())) {
                ASSERT_TRUE(index >= vertices.Lower && index <= vertices.Upper);
                const Vec3 place = MultiplyPoint(projector->WorldToProjectorMatrix(), mesh.Vertices()[index]);
                // Maps x of the box from -0.5 to 0.5 onto 0.25 to 0.5, and z onto 0.5 to 0.75.
                ASSERT_THAT(mesh.UVs()[index], IsNear(Vec2(0.375f, 0.625f) + Vec2(place.x, place.z) / 4.0f, 1e-4f));
            }
        }
        ASSERT_EQ(std::ssize(mesh.Triangles()), indices.Upper + 1);
        for (std::size_t size :
             {mesh.Vertices().size(), mesh.VertexColors().size(), mesh.UVs().size(), mesh.Tangents().size()}) {
            ASSERT_EQ(static_cast<int>(size), vertices.Upper + 1);
        }
    }
}

TEST_F(ProjectionTest, CornersExactlyOnAFaceAndSharedEdgesAddNoVertices) {
    Project(*FloorMesh(2, 4));
    EXPECT_EQ(mesh.Vertices().size(), 9u);
    EXPECT_EQ(mesh.Triangles().size(), 8u * 3);

    mesh.ClearAll();
    mesh.AddProjector(BoxOverOrigin());
    mesh.Add(FloorMesh(2).get(), kInPlace, kInPlace);
    cutter.PlaneDecalsMeshCutter(mesh, {kRight, 0});
    // Of the four corners two remain, and the plane crosses two outer edges and the diagonal. Both
    // triangles share the point on the diagonal, so the sum is five, not six.
    EXPECT_EQ(mesh.Vertices().size(), 5u);
}

TEST_F(ProjectionTest, CopiedAttributesAreBlendedAtTheCutAndColoursAreMixed) {
    decals.SetCurrentProjectionMode(ProjectionMode::BumpOfTarget);
    decals.SetUseVertexColors(true);
    decals.SetVertexColorTint({1, 1, 1, 0.5f});
    const auto floor = FloorMesh(4);
    floor->Edit().Tangents.assign(4, Vec4(2, 0, 0, 1));
    floor->Edit().Colors.assign(4, Color{0, 0, 1});
    floor->Edit().Normals.clear();
    const auto projector = BoxOverOrigin();
    projector->vertexColor = {1, 0, 0};
    projector->SetVertexColorBlending(0.25f);
    Project(*floor, projector);

    ASSERT_FALSE(mesh.Vertices().empty());
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        EXPECT_THAT(mesh.UV2s()[i], IsNear(Vec2(mesh.Vertices()[i].x, mesh.Vertices()[i].z) / 4.0f + 0.5f, 1e-5f));
        EXPECT_EQ(mesh.Tangents()[i], Vec4(1, 0, 0, 0));
        // A quarter of the target's blue and three quarters of the projector's red, with the tint
        // halving the alpha.
        EXPECT_EQ(mesh.VertexColors()[i], (Color{0.75f, 0, 0.25f, 0.5f}));
    }
    EXPECT_TRUE(floor->Data().Normals.empty());
}

TEST_F(ProjectionTest, AMirroredTargetStillFacesOutAndTheOffsetIsInMetresOfTheWorld) {
    decals.Node().SetLocalScale({2, 5, 3});
    decals.Node().SetLocalEulerAngles({90, 0, 0});
    const auto projector = BoxOverOrigin();
    projector->meshOffset = 0.01f;
    mesh.AddProjector(projector);
    // Mirroring x reverses the winding, so the triangles have to be turned for the faces below to
    // point up.
    const Mat4 mirror = Compose({}, {}, {-1, 1, 1});
    mesh.Add(FloorMesh(1).get(), mirror, mirror);
    mesh.OffsetActiveProjectorVertices();

    std::vector<Vec3> inWorld;
    for (const Vec3& vertex : mesh.Vertices()) inWorld.push_back(decals.Node().PointToWorld(vertex));
    EXPECT_NEAR(inWorld.at(0).y, 0.01f, 1e-5f);
    // The floor is a square of side 1, hence two faces of area 0.5, whatever the scale of the
    // node.
    EXPECT_THAT(Faces(inWorld, mesh.Triangles()), testing::Each(IsNear(Vec3(0, 0.5f, 0), 1e-4f)));
}

TEST_F(ProjectionTest, WrappedCoordinatesStayInTheirRectangleAndTangentsFollowTheProjector) {
    decals.SetCurrentProjectionMode(ProjectionMode::Advanced);
    decals.SetCurrentUVMode(UVMode::ProjectWrapped);
    decals.SetCurrentTangentsMode(TangentsMode::Project);
    Project(*BallMesh(0.45f));
    const Bounds rectangle{{0.25f, 0.5f, 0}, {0.5f, 0.75f, 0}};
    for (const Vec2& uv : mesh.UVs()) EXPECT_TRUE(rectangle.Contains(Vec3(uv, 0)));
    Project(*FloorMesh(1));
    EXPECT_EQ(mesh.Tangents().back(), Vec4(1, 0, 0, -1));
}

TEST_F(ProjectionTest, AStoredBoxThatIsFlatOrNotFiniteTakesNothing) {
    const float nan = std::nanf("");
    // 3e38 is still finite, but its products overflow, and those of 1e-30 underflow to zero.
    const struct {
        Vec3 position, scale;
    } boxes[] = {
        {kUp, {0, 3, 1}}, {kUp, {1, nan, 1}}, {{kInfinity, 0, 0}, Vec3(1)}, {kUp, Vec3(3e38f)}, {kUp, Vec3(1e-30f)}};
    for (const auto& [position, scale] : boxes) {
        Project(*BallMesh(1), std::make_shared<DecalProjector>(position, Quat(), scale, 90, 0.01f, 0, 0));
        EXPECT_TRUE(mesh.Vertices().empty());
    }
    // A zero quaternion counts as no rotation: the box of side 2 still covers 2 by 2 of the floor,
    // an area of 4.
    Project(*FloorMesh(4), std::make_shared<DecalProjector>(kUp, Quat(0, 0, 0, 0), Vec3(2), 90, 0, 0, 0));
    EXPECT_NEAR(AreaOf(mesh), 4, 1e-4f);
}

TEST_F(ProjectionTest, ATerrainGivesTheSamplesUnderTheBoxAtTheDensityAskedFor) {
    auto& terrain = Make<Terrain>();
    terrain.Node().SetPosition({-10, 0, -10});
    terrain.Size = {20, 2, 20};
    // Along each side 21 samples over 20 metres stand one metre apart, and 0.25 of the height 2
    // gives 0.5.
    terrain.Heights.assign(21 * 21, 0.25f);
    // The box covers 10 by 6 of the terrain, which is 11 * 7 = 77 samples and 10 * 6 * 2 = 120
    // triangles at full density. Density 0 leaves a single rectangle, and 0.2 a grid of 3 by 2
    // with 4 * 3 vertices.
    const struct {
        std::optional<float> density;
        std::size_t vertices, triangles;
    } cases[] = {{std::nullopt, 77, 120}, {1, 77, 120}, {0, 4, 2}, {0.2f, 12, 12}};
    for (auto [density, vertices, triangles] : cases) {
        mesh.ClearAll();
        mesh.AddProjector(BoxOverOrigin({10, 4, 6}));
        const Mat4 toDecals = terrain.Node().LocalToWorld();
        density ? mesh.Add(&terrain, *density, toDecals) : mesh.Add(&terrain, toDecals);
        EXPECT_EQ(mesh.Vertices().size(), vertices);
        EXPECT_EQ(mesh.Triangles().size(), triangles * 3);
        EXPECT_EQ(mesh.Vertices().at(0), Vec3(-5, 0.5f, -3));
        EXPECT_GT(Faces(mesh.Vertices(), mesh.Triangles()).at(0).y, 0);
        EXPECT_NEAR(AreaOf(mesh), 60, 1e-3f);
    }
}

}  // namespace
}  // namespace Ovyn::DecalProjection
