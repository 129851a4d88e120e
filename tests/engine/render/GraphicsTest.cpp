/*
 * Draws small scenes and judges the pictures by the colour found at chosen places. Scenes come
 * from JSON through Build or from meshes through Place; Shoot renders them, SeenAt finds the pixel
 * of a world point, and IsMostly names the expected channel: 0 for red, 1 for green, 2 for blue.
 * Plain, strong colours therefore tell which object was drawn where. Some tests read the device's
 * counts of triangles and pictures instead, which refer to the drawing just done, so a Shoot has
 * to come first.
 */
#include "engine/render/Atmosphere.h"
#include "engine/render/DebugLines.h"
#include "engine/render/FlatRenderer.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Trail.h"
#include "engine/render/gl/Uploads.h"
#include "support/PictureTest.h"
#include "support/TestMeshes.h"

namespace Ovyn {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// A sheet of 2 by 2 centred on its node: uv from 0 to 1 becomes -1 to 1 on both axes.
std::shared_ptr<Mesh> Wall() {
    return SheetMesh(1, 1, [](Vec2 uv) { return Vec3(uv * 2.0f - 1.0f, 0); });
}

/// Red at the top left, green at the top right, blue below.
std::shared_ptr<Texture> Quarters() {
    Bitmap pixels = Bitmap::Blank(16, 16);
    // Rows count from the top, so indices from 128 on are the lower eight rows.
    for (int i = 0; i < 256; ++i) pixels.Set(i % 16, i / 16, i >= 128 ? kBlue : i % 16 < 8 ? kRed : kGreen);
    return std::make_shared<Texture>(pixels);
}

using GraphicsTest = PictureTest;

TEST_F(GraphicsTest, TheSunThrowsShadowsPaintMirrorsTheSkyAndSmokeVeilsWhatIsBehind) {
    Build(R"({"rotation": [30, 70, 0], "Light": {"Kind": "Sun", "Intensity": 2, "Color": "#FFEBD0"}})");
    camera.Node().SetPose({0, 2.2f, -7}, Euler(8, 0, 0));
    Material sand;
    sand.Color = {0.75f, 0.62f, 0.45f};
    Material chrome;
    chrome.Metallic = chrome.Smoothness = 1;
    Material paint;
    paint.Color = {0.7f, 0.05f, 0.05f};
    paint.Metallic = 0.2f;
    paint.Smoothness = paint.ClearCoat = 1;
    Place(FloorMesh(4000, 8), sand);
    Place(BallMesh(1), chrome, {-3, 1, 0});
    Place(BallMesh(1), paint, {1, 1, 0});
    Build(R"({"position": [5, 0, 4], "rotation": [-90, 0, 0],
              "ParticleEmitter": {"Rate": 20, "StartColor": "#00FF0080", "Materials": [{"Blend": "Alpha"}]}})");
    RunFor(1);

    const Bitmap picture = Shoot();
    // The sun stands 30 degrees high and shines mostly along +x, so the paint ball's centre at (1,
    // 1, 0) throws its shadow near (2.6, 0, 0.6). The second point is open sand.
    EXPECT_LT(SeenAt(picture, {2.8f, 0, 0.6f}).r, SeenAt(picture, {2.8f, 0, -2}).r - 0.15f);
    // This spot on the chrome ball faces up and towards the camera, so it reflects the sky almost
    // overhead.
    const Vec3 top = SeenAt(picture, Vec3(-3, 1, 0) + Normalized(Vec3(0.2f, 0.7f, -0.7f)));
    EXPECT_GT(top.b, top.r + 0.2f);
    EXPECT_THAT(SeenAt(picture, {1, 0.9f, -1}), IsMostly(0));
    EXPECT_THAT(SeenAt(picture, {5, 0.3f, 4}), IsMostly(1));
}

TEST_F(GraphicsTest, TexturesStandUprightAndAMirrorCameraSwapsSidesWithoutLosingFaces) {
    Material picture = Unlit(kWhite);
    picture.Texture = Quarters();
    Place(Wall(), picture, {0, 0, 3});
    EXPECT_THAT(Vec3(Shoot().At(420, 200).ToVec4()), IsMostly(0));
    // Mirroring turns the winding of every triangle round, so without a correction the wall would
    // be culled as seen from behind. The same pixel must now show the green right-hand side.
    camera.Mirrored = true;
    EXPECT_THAT(Vec3(Shoot().At(420, 200).ToVec4()), IsMostly(1));
}

TEST_F(GraphicsTest, ARewrittenMeshOrTextureIsDrawnAnew) {
    camera.Background = kBlue;
    Material material = Unlit(kWhite);
    material.Texture = Quarters();
    MeshRenderer& wall = Place(Wall(), material, {0, 0, 5});
    EXPECT_THAT(SeenAt(Shoot(), {-0.5f, 0.5f, 5}), IsMostly(0));

    // The sheet moves from -1..1 to 2..4, so the old place shows the blue background and x = 2.5
    // the repainted texture.
    for (Vec3& vertex : wall.OwnMesh().Edit().Vertices) vertex.x += 3;
    Bitmap& pixels = material.Texture->Edit();
    for (int i = 0; i < 256; ++i) pixels.Set(i % 16, i / 16, kGreen);
    const Bitmap picture = Shoot();
    EXPECT_THAT(SeenAt(picture, {-0.5f, 0.5f, 5}), IsMostly(2));
    EXPECT_THAT(SeenAt(picture, {2.5f, 0.5f, 5}), IsMostly(1));

    wall.OwnMesh().Edit().Triangles[0] = 1'000'000;
    // A mesh with an index beyond its vertices is left out whole, so the background shows where
    // the wall was.
    EXPECT_THAT(SeenAt(Shoot(), {2.5f, 0.5f, 5}), IsMostly(2));
    EXPECT_TRUE(Logged("has indices outside its lists"));
}

/// Large enough that making its levels takes a while: red and green columns on the left, blue on the right.
std::shared_ptr<Texture> LargeStripes() {
    Bitmap pixels = Bitmap::Blank(2048, 1024);
    for (std::size_t pixel = 0; pixel < pixels.Bytes.size() / 4; ++pixel) {
        const std::size_t column = pixel % 2048;
        // Four bytes a pixel: offset 2 is blue for the right half, while on the left even columns
        // set red and odd ones green. Offset 3 is alpha.
        pixels.Bytes[4 * pixel + (column >= 1024 ? 2 : column % 2)] = pixels.Bytes[4 * pixel + 3] = 255;
    }
    return std::make_shared<Texture>(pixels);
}

TEST_F(GraphicsTest, ASurfaceThatReadiesInTheBackgroundIsLeftOutUntilItsPictureIsWhole) {
    camera.Background = kBlack;
    const Bitmap empty = Shoot();
    Material atOnce = Unlit(kWhite);
    atOnce.Texture = LargeStripes();
    MeshRenderer& wall = Place(Wall(), atOnce, {0, 0, 3});
    const Bitmap whole = Shoot();
    // If the wall did not show, the loop below would end at its first picture and prove nothing.
    ASSERT_TRUE(whole.Bytes != empty.Bytes);

    // The same picture again, to be readied in the background.
    Material readied = atOnce;
    // A new texture, since the first one is already on the device and would be ready at once.
    readied.Texture = LargeStripes();
    readied.ReadiesInBackground = true;
    wall.SetMaterial(std::make_shared<Material>(readied));
    int pictures = 1;
    // Each picture before the whole one must equal the empty scene, so a half-filled texture fails
    // at once. The cap keeps a surface that never gets ready from hanging the test.
    for (Bitmap picture = Shoot(); picture.Bytes != whole.Bytes && pictures < 1000; picture = Shoot(), ++pictures) {
        ASSERT_TRUE(picture.Bytes == empty.Bytes) << "picture " << pictures << " is half-made";
    }
    // One to start it, one to make room on the device and one to fill it, at the least.
    EXPECT_GE(pictures, 3);
    EXPECT_LT(pictures, 1000);

    // A picture that is kept waits for it.
    readied.Texture = LargeStripes();
    wall.SetMaterial(std::make_shared<Material>(readied));
    EXPECT_TRUE(Shoot(true).Bytes == whole.Bytes);
}

TEST_F(GraphicsTest, WhatIsBehindTooFarOrOnAnotherLayerCostsNothingAndFarThingsAreCoarse) {
    camera.Background = kBlack;
    camera.CullingMask = {1};
    Place(BallMesh(1), {}, {0, 0, -9});
    Place(BallMesh(1), {}, {0, 0, 40}).DrawDistance = 30;
    Place(BallMesh(1), {}, {0, 0, 9}).Node().Layer = 4;
    Place(BallMesh(1), {}, {0, 0, 40}).Mesh->Far = BallMesh(1, 3);
    Shoot();  // the first picture also rehearses what is new
    Shoot();
    // Just the fourth ball is drawn, by its coarse Far mesh: 4 * 3 * 3 = 36 triangles, and 37 with
    // the last one.
    EXPECT_EQ(screen.Device().Stats().Triangles, 4 * 3 * 3 + 1);  // and the one that puts the scene on the screen
}

TEST_F(GraphicsTest, ALampLightsOnlyItsConeAndItsLayers) {
    // Black light from above and below leaves the lamp as the wall's light, so darkness means that
    // the lamp does not reach it.
    Build(R"({"Atmosphere": {"LightFromAbove": "#000", "LightFromBelow": "#000"}})");
    Place(Wall(), {}, {0, 0, 3});
    Light& lamp = *Build(R"({"Light": {"Color": "#0F0", "Intensity": 3, "SpotAngle": 20}})").Get<Light>();
    const Bitmap lit = Shoot();
    EXPECT_THAT(SeenAt(lit, {0, 0, 3}), IsMostly(1));
    // The 20 degrees are the whole cone: 10 to each side reach 0.53 m at a distance of 3 m, so 0.8
    // m lies outside.
    EXPECT_LT(SeenAt(lit, {0.8f, 0, 3}).g, 0.1f);
    lamp.CullingMask = {2};
    EXPECT_LT(SeenAt(Shoot(), {0, 0, 3}).g, 0.1f);
}

TEST_F(GraphicsTest, ACameraKeepsToItsViewportAndTheOverlayToItsClip) {
    camera.Background = kRed;
    Build(R"({"Camera": {"Depth": 1, "Viewport": [0.5, 0.5, 0.5, 0.5], "Background": "#0F0"}})");
    ScreenOverlay().Subscribe(
        camera, [](FlatBatch& batch) { batch.AddRect({.Clip = Rect{0, 0, 100, 100}}, {0, 0, 200, 200}, kBlue); });
    const Bitmap picture = Shoot();
    const struct {
        // Picture rows count from the top, viewport and overlay from the bottom. (700, 100) is
        // thus in the upper right camera, (50, 490) inside the clip, and (150, 490) inside the
        // rectangle but clipped away.
        int x, y, channel;
    } cases[] = {{700, 100, 1}, {700, 400, 0}, {50, 490, 2}, {150, 490, 0}};
    for (auto [x, y, channel] : cases) EXPECT_THAT(Vec3(picture.At(x, y).ToVec4()), IsMostly(channel)) << x << ' ' << y;
}

TEST_F(GraphicsTest, AnInterfacePictureLeavesTheDeviceOnceUnseenWhileAPlacesPictureStays) {
    camera.Background = kBlack;
    // Two separate textures: the interface alone uses the icon, while the wall uses the painted
    // one as well.
    const auto icon = Quarters();
    Material painted = Unlit(kWhite);
    painted.Texture = Quarters();
    bool isShown = true;
    ScreenOverlay().Subscribe(camera, [&](FlatBatch& batch) {
        if (!isShown) return;
        batch.AddRect({.Texture = icon}, {0, 0, 200, 200}, kWhite);
        batch.AddRect({.Texture = painted.Texture}, {300, 0, 100, 100}, kWhite);  // shown by the interface too
    });
    MeshRenderer& wall = Place(Wall(), painted, {0, 0, 3});
    const Bitmap first = Shoot();
    const int pictures = screen.Device().Stats().Pictures;
    EXPECT_THAT(Vec3(first.At(50, 400).ToVec4()), IsMostly(0));

    isShown = false;
    wall.Node().SetPosition({0, 0, -3});  // behind the camera
    // One second short of the limit, both pictures must still be there. The two seconds after it
    // pass the limit, and the icon alone goes.
    RunFor(Gl::Uploads::kUnseenSeconds - 1, 0.25f);
    Shoot();
    EXPECT_EQ(screen.Device().Stats().Pictures, pictures);
    RunFor(2, 0.25f);
    Shoot();
    EXPECT_EQ(screen.Device().Stats().Pictures, pictures - 1);

    isShown = true;
    wall.Node().SetPosition({0, 0, 3});
    // The icon has to be sent to the device again, and nothing in the picture may differ for it.
    EXPECT_TRUE(Shoot().Bytes == first.Bytes);
    EXPECT_EQ(screen.Device().Stats().Pictures, pictures);
}

TEST_F(GraphicsTest, CanvasesFlaresTrailsAndLinesShowInTheWorldUnlessSomethingHidesThem) {
    camera.Background = kBlack;
    auto& canvas = Make<FlatRenderer>();
    canvas.Node().SetPosition({-3, 0, 6});
    canvas.LocalBounds = Bounds::Around({}, Vec3(1));
    canvas.Fill = [](FlatBatch& batch) { batch.AddRect({}, {-0.5f, -0.5f, 1, 1}, kGreen); };
    auto& flare = Make<LensFlare>();
    flare.Node().SetPosition({3, 0, 6});
    flare.Flare = Quarters();
    SceneObject& comet = Build(R"({"Trail": {"Lifetime": 9, "Width": 0.5, "StartColor": "#F00", "Materials": [{}]}})");
    for (int step = 0; step < 30; ++step) {
        // One frame at each place lets the trail gather points from x = -1.5 to 1.4, so (0, 2, 6)
        // is near its middle.
        comet.SetPosition({step * 0.1f - 1.5f, 2, 6});
        RunFrames(1);
    }
    DebugLines::IsShown = true;
    DebugLines::Line({-1, -2, 6}, {1, -2, 6}, kGreen);

    const Bitmap open = Shoot();
    EXPECT_THAT(SeenAt(open, {-3, 0, 6}), IsMostly(1));
    // Slightly below the centre, where the flare's picture is blue.
    EXPECT_THAT(SeenAt(open, {3, -0.3f, 6}), IsMostly(2));
    EXPECT_THAT(SeenAt(open, {0, 2, 6}), IsMostly(0));
    EXPECT_GT(SeenAt(open, {0, -2, 6}).g, 0.3f);
    // One metre from the camera the sheet covers 45 degrees to each side, and so all the points
    // checked at 6 m. It is black like the background, so any brightness comes from something
    // drawn through it.
    Place(Wall(), Unlit(kBlack), {0, 0, 1});
    const Bitmap hidden = Shoot();
    for (const Vec3& point : {Vec3(-3, 0, 6), Vec3(3, -0.3f, 6), Vec3(0, 2, 6)})
        EXPECT_LT(Length(SeenAt(hidden, point)), 0.1f);
    // The switch is static and would carry over into later tests.
    DebugLines::IsShown = false;
}

TEST_F(GraphicsTest, LowSmokeIsNotCutOffByTheGroundAndThickSmokeIsThinnedOut) {
    camera.Node().SetPose({0, 2, -5}, Euler(15, 0, 0));
    Place(FloorMesh(50), Unlit(kRed));
    Build(R"({"position": [0, 0.05, 0], "ParticleEmitter": {"Rate": 6000, "MaxParticles": 400, "StartSpeed": 0,
              "StartSize": 1.5, "StartColor": "#0F0", "Variation": 0, "Materials": [{"Blend": "Alpha", "Lit": false}]}})");
    RunFor(0.2f);
    Shoot();
    // The point is below the floor: sprites 1.5 across at height 0.05 reach down to -0.7, and that
    // lower part must still show over the red.
    EXPECT_THAT(SeenAt(Shoot(), {0, -0.45f, 0}), IsMostly(1));
    EXPECT_LT(screen.Device().Stats().Triangles, 400);  // each of the 400 has six
}

TEST_F(GraphicsTest, LowSmokeKeptClearOfTheGroundIsStillHiddenByASolidInFrontOfIt) {
    camera.Background = kBlack;
    // One low particle 10 m ahead and 1.5 m across: clearing the ground alone would take it 3 m nearer.
    Build(R"({"position": [0, -1.4, 10], "ParticleEmitter": {"Rate": 6000, "MaxParticles": 1, "Lifetime": 9,
              "StartSpeed": 0, "StartSize": 1.5, "StartColor": "#0F0", "Variation": 0,
              "Materials": [{"Blend": "Alpha", "Lit": false}]}})");
    MeshRenderer& wall = Place(Wall(), Unlit(kBlue), {5, -1, 8});
    RunFor(0.2f);
    // The line of sight through this point meets the smoke's distance at y = -1.25, inside a
    // sprite that spans -2.15 to -0.65.
    const Vec3 seen(0, -1, 8);
    EXPECT_THAT(SeenAt(Shoot(), seen), IsMostly(1));

    // 2 m in front of the smoke: more than the sprite's width, which is as near as it may come.
    wall.Node().SetPosition({0, -1, 8});
    EXPECT_THAT(SeenAt(Shoot(), seen), IsMostly(2));
}

TEST_F(GraphicsTest, AMirrorFloorShowsWhatStandsOnIt) {
    Build(R"({"Atmosphere": {"MirrorFloor": true}})");
    camera.Background = kBlack;
    camera.Node().SetPosition({0, 1, -6});
    Place(Wall(), Unlit(kRed), {0, 1, 0});
    // The point is the wall's centre at height 1 reflected in a floor at height 0.
    EXPECT_THAT(SeenAt(Shoot(), {0, -1, 0}), IsMostly(0));
}

TEST_F(GraphicsTest, APhotographIsTransparentAroundItsSubject) {
    camera.Background = kClear;
    Place(BallMesh(1), Unlit(kRed), {0, 0, 4});
    const Bitmap photograph = screen.Device().Photograph(camera, 64, 48);
    // A corner keeps the clear background's alpha of 0, while the middle of the 64 by 48 picture
    // is opaque.
    EXPECT_EQ(photograph.At(2, 2).a, 0);
    EXPECT_EQ(photograph.At(32, 24).a, 1);
    EXPECT_THAT(Vec3(photograph.At(32, 24).ToVec4()), IsMostly(0));
}

}  // namespace
}  // namespace Ovyn
