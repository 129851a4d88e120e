/*
 * Drives the garage cameras with simulated fingers and frames, and checks where they end up, then
 * does the same for lamp effects. MakeCamera sets up a camera with its target and a touch pad; the
 * tests then feed input, let time pass and read yaw, pitch, distance or field of view. Motion is
 * smoothed, so most checks come after enough time for it to settle and allow a small tolerance.
 * Checks of exact values are kept for what must not move at all or is set at once.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/text/LanguageSelector.h"
#include "game/customization/cameras/GarageOrbitCamera.h"
#include "game/customization/cameras/LightEffects.h"
#include "game/customization/cameras/SimpleOrbitCamera.h"
#include "support/Fingers.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

using namespace Fingers;
using Common::SimpleOrbitCamera;

class OrbitCamerasTest : public GameTest {
protected:
    /// Ten metres behind a target at the origin, under a touch pad.
    template <class T>
    T& MakeCamera() {
        // The pad comes first and the target is set before frames run, so that the camera finds
        // both on its first update. Two frames let it take up its starting distance of 10.
        Build(R"({"Canvas": {}, "TouchPad": {"AxisX": "TouchPad-X", "AxisY": "TouchPad-Y"}})");
        SceneObject& object = SceneObject::Create("Camera");
        object.Add<Camera>();
        T& camera = object.Add<T>();
        camera.Target = SceneObject::Create("Target");
        RunFrames(2);
        return camera;
    }

    // Euler angles may come back as 350 where -10 is meant. DeltaAngle from 0 gives the signed
    // turn, so that the tests can compare with less and greater.
    static float Yaw(const Component& camera) { return DeltaAngle(0, camera.Node().EulerAngles().y); }
    static float Pitch(const Component& camera) { return DeltaAngle(0, camera.Node().EulerAngles().x); }
};

TEST_F(OrbitCamerasTest, AFlickKeepsTurningAndStopsAtThePitchLimit) {
    const auto& camera = MakeCamera<GarageOrbitCamera>();
    Slide({600, 600}, {10, -500}, 2);
    Lift();
    // Taken after the finger is lifted, so any further turning comes from momentum.
    const float yawAtRelease = Yaw(camera);
    RunFor(2);
    EXPECT_GT(Yaw(camera), yawAtRelease + 5);
    EXPECT_NEAR(Pitch(camera), camera.YMaxLimit, 0.01f);
    // The target is at the origin, so the length of the position is the orbit distance.
    EXPECT_NEAR(Length(camera.Node().Position()), 10, 0.01f);
}

TEST_F(OrbitCamerasTest, TwoFingersZoomAndDoNotTurn) {
    const auto& camera = MakeCamera<GarageOrbitCamera>();
    Press({500, 300}, 1);
    Press({700, 300}, 2);
    // Despite its name, StartDistance is the current distance: it is 10 here and 5 after the zoom.
    EXPECT_EQ(camera.StartDistance, 10);
    // The fingers move from 200 to 300 apart, which brings the camera closer.
    InputFeed::FingerMove(1, {400, 300});
    RunFor(2);
    EXPECT_NEAR(camera.StartDistance, 5, 0.01f);
    EXPECT_NEAR(camera.Fov(), 55, 0.01f);
    EXPECT_EQ(Yaw(camera), 0);
}

TEST_F(OrbitCamerasTest, TurnsByItselfEitherWayAndComesBack) {
    auto& camera = MakeCamera<GarageOrbitCamera>();
    camera.AutoRotateOn = true;
    for (const bool reverse : {false, true}) {
        camera.AutoRotateReverse = reverse;
        RunFor(1);
        // Changing the sign for the reverse turn lets one check serve both directions. The reset
        // below brings the yaw back to 0, so the second pass starts level.
        EXPECT_GT(reverse ? -Yaw(camera) : Yaw(camera), 0.5f);
        camera.ResetInitialValue();
        EXPECT_EQ(Yaw(camera), 0);
    }
}

TEST_F(OrbitCamerasTest, BacksAwayFromAnObstacle) {
    auto& camera = MakeCamera<GarageOrbitCamera>();
    // The box reaches from z = -9.25 to -8.25, which puts its face 0.75 in front of the camera at
    // z = -10.
    Build(R"({"position": [0, 0, -8.75], "BoxCollider": {"Size": [4, 4, 1]}})");
    // Waiting ends at the first change of the distance, so 10.8 is the result of that one step and
    // not a settled value.
    ASSERT_TRUE(RunUntil([&] { return camera.StartDistance != 10; }, 0.1f));
    EXPECT_NEAR(camera.StartDistance, 10.8f, 0.02f);
}

// A 4:3 screen is 1440 units across: a third of it would be too narrow for the panel's controls.
TEST_F(OrbitCamerasTest, LeavesTheSidePanelItsThirdOrTheRoomItHasAt16By9) {
    auto& camera = MakeCamera<GarageOrbitCamera>();
    camera.UpdateViewportWidth(true);
    // In the language the test starts with, the panel is on the left and the view begins at 0.33.
    // English puts it on the right, where the view ends at 0.67.
    EXPECT_THAT(camera.MainCamera->Viewport.Min(), IsNear(Vec2(0.33f, 0), 1e-6f));
    LanguageSelector::SetSelectedLanguage(LanguageSelector::Languages::English);
    camera.UpdateViewportWidth(true);
    EXPECT_THAT(camera.MainCamera->Viewport.Max(), IsNear(Vec2(0.67f, 1), 1e-6f));

    // The size is shared by the whole program, so it is kept here and put back at the end.
    const int width = Screen::Width(), height = Screen::Height();
    Screen::SetSize(1024, 768);
    camera.UpdateViewportWidth(true);
    // On 1440 units the panel keeps the width it has on 1920: 0.33 * 1920 / 1440 = 0.44, so the
    // view ends at 0.56. A wider screen, as in the next step, stays at a third.
    EXPECT_THAT(camera.MainCamera->Viewport.Max(), IsNear(Vec2(1 - 0.33f * 1920 / 1440, 1), 1e-5f));
    Screen::SetSize(2400, 1080);
    camera.UpdateViewportWidth(true);
    EXPECT_THAT(camera.MainCamera->Viewport.Max(), IsNear(Vec2(0.67f, 1), 1e-6f));
    Screen::SetSize(width, height);
}

TEST_F(OrbitCamerasTest, ARestoredViewStaysEvenFromBelowTheHorizon) {
    auto& camera = MakeCamera<SimpleOrbitCamera>();
    const Quat rotation = Euler(-10, 200, 0);
    // Four metres behind the target along the view, so position, rotation and distance agree. With
    // a pitch of -10 the camera looks up from below.
    const Vec3 position = rotation * Vec3(0, 0, -4);
    camera.SetCameraPosition({.Rotation = rotation, .Position = position, .Distance = 4});
    RunFor(2);
    EXPECT_THAT(camera.GetCameraPosition().Position, IsNear(position, 1e-3f));
    EXPECT_NEAR(camera.Fov(), camera.MaxFov, 0.01f);
    EXPECT_EQ(SimpleOrbitCamera::ClampAngle(370, -20, 80), 10);
    // Angles past 360 are wrapped, but 350 is not read as -10: it is held at the upper limit. A
    // restored pitch of -10 therefore has to be kept signed, or the view would jump to 80.
    EXPECT_EQ(SimpleOrbitCamera::ClampAngle(350, -20, 80), 80);
}

TEST_F(OrbitCamerasTest, GlidesToALockedViewAndIsFreedAgain) {
    auto& camera = MakeCamera<SimpleOrbitCamera>();
    // Equal limits of 90 with LimitX hold the yaw in place, so the slide below must not move the
    // camera.
    const Common::LockedCameraPosition side{.CameraPoint = {.Rotation = Euler(0, 90, 0), .Position = {-10, 1, 0}},
                                            .FOV = 40,
                                            .ScreenOffset = kUp,
                                            .XRotationLimits = {90, 90},
                                            .LimitX = true};
    camera.SetCameraLockedPosition(side, true, true);
    RunFor(1);
    Slide({600, 300}, {300, 0});
    EXPECT_THAT(camera.Node().Position(), IsNear(Vec3(-10, 1, 0), 1e-3f));
    EXPECT_NEAR(camera.Fov(), 40, 1e-3f);

    camera.ResetCamera();
    Slide({600, 300}, {300, 0});
    RunFor(1);
    // The same slide that had no effect before now turns the camera more than 30 degrees away from
    // 90, which shows that the reset lifted the limits.
    EXPECT_GT(Yaw(camera), 120);
    EXPECT_EQ(camera.ScreenOffset, Vec3(0));
}

using LightEffectsTest = GameTest;

TEST_F(LightEffectsTest, FlaresFlashInALoopUntilKilled) {
    const SceneObject& lamp = Build(R"({"LensFlare": {}, "LightsController": {"TimeScale": 2,
        "Lights": [{"Flare": ".", "ShowDelay": 1, "ShowTime": 1, "MaxBrightness": 4}]}})");
    const LensFlare& flare = *lamp.Get<LensFlare>();
    // At a time scale of 2, delay and show time last half a second each. The samples at 0.45, 0.9,
    // 1.35 and 1.8 seconds fall into off, on, off and on.
    for (const float expected : {0, 2, 0, 2}) {
        RunFor(0.45f);
        EXPECT_EQ(flare.Brightness, expected);
    }
    lamp.Get<LightsController>()->KillLights();
    RunFor(0.2f);
    EXPECT_FALSE(flare.IsEnabled());
}

TEST_F(LightEffectsTest, TintsTheLowerHalfOfALamp) {
    MeshRenderer& lamp = Make<MeshRenderer>();
    // The v coordinate decides: 0.2 lies in the lower half and takes the colour, while 0.5 is
    // already outside and stays white.
    lamp.Mesh = std::make_shared<Mesh>(MeshData{.Vertices = {Vec3(0), kUp}, .UVs = {{0, 0.2f}, {0, 0.5f}}});
    lamp.Node().Add<HeadlightsVertexColor>().SetColor(kBlack);
    EXPECT_THAT(lamp.Mesh->Data().Colors, testing::ElementsAre(kBlack, kWhite));
}

}  // namespace
}  // namespace Ovyn
