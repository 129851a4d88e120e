/*
 * Checks the camera's arithmetic without drawing: points go to pixels and back through rays, and a
 * renderer is asked whether the camera sees it.
 */
#include "engine/render/Camera.h"

#include "engine/render/MeshRenderer.h"
#include "support/SceneTest.h"
#include "support/TestMeshes.h"

namespace Ovyn {
namespace {

using CameraTest = SceneTest;

TEST_F(CameraTest, TheRayThroughAPointsPixelMeetsThePoint) {
    Camera& camera = Make<Camera>();
    // So far from the origin, neighbouring floats are about 0.0001 apart, which is why the
    // comparisons allow a small error.
    camera.Node().SetPose({2000, 3, -5}, Euler(20, 40, 5));
    camera.Viewport = {0.33f, 0, 0.67f, 1};
    const Vec3 point = camera.Node().PointToWorld({1, -0.5f, 8});
    // Bit 0 selects orthographic and bit 1 mirrored, so 0 to 3 cover all four combinations.
    for (int variant = 0; variant < 4; ++variant) {
        camera.Orthographic = variant & 1;
        camera.Mirrored = variant & 2;
        const Vec3 pixel = camera.WorldToScreen(point);
        EXPECT_EQ(pixel.x < camera.PixelRect().Center().x, camera.Mirrored);
        EXPECT_NEAR(pixel.z, 8, 1e-3f);
        const Ray ray = camera.ScreenPointToRay(pixel);
        EXPECT_THAT(ray.At(Distance(ray.Origin, point)), IsNear(point, 2e-3f)) << variant;
    }
}

TEST_F(CameraTest, VisibilityIsKnownWithoutAGraphicsDevice) {
    Camera& camera = Make<Camera>();
    camera.FarClip = 100;
    MeshRenderer& ball = Make<MeshRenderer>();
    ball.Mesh = BallMesh(1, 4);
    const struct {
        Vec3 place;
        // The ball has radius 1, so at 102 its near side is at 101, still past the far clip of
        // 100.
        bool isSeen;
    } cases[] = {
        {{0, 0, 10}, true}, {{11, 0, 10}, true}, {{14, 0, 10}, false}, {{0, 0, -3}, false}, {{0, 0, 102}, false}};
    for (const auto& [place, isSeen] : cases) {
        ball.Node().SetPosition(place);
        EXPECT_EQ(ball.IsVisible(), isSeen) << place.x << ' ' << place.z;
    }
}

}  // namespace
}  // namespace Ovyn
