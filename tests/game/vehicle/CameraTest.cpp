/*
 * Follows the car camera through its modes, its reaction to walls, impacts and drags, and the loss
 * of its target. The fixture spawns a resting car before it hands it to the rig, and the tests
 * read the eye's place in the car's own coordinates. The showroom orbit and the looser chase are
 * driven directly. The accessories' tests use the same fixture, since one of them switches the
 * car's sounds by its distance from the camera, and the others need a finished car with wheels.
 */
#include "engine/physics/Contact.h"
#include "engine/render/Camera.h"
#include "game/vehicle/CarTest.h"
#include "game/vehicle/accessories/TolvexCarLOD.h"
#include "game/vehicle/accessories/TolvexCarShadowRotConst.h"
#include "game/vehicle/accessories/WheelAccessories.h"
#include "game/vehicle/camera/CameraMounts.h"
#include "game/vehicle/camera/TolvexCarCamera.h"
#include "game/vehicle/camera/TolvexCarCameraCarSelection.h"
#include "game/vehicle/camera/TolvexCarMobileUIDrag.h"
#include "game/vehicle/settings/TolvexCarSettings.h"
#include "support/Fingers.h"

namespace Ovyn {
namespace {

using Mode = TolvexCarCamera::CameraMode;

class CarCamera : public CarTest {
protected:
    void SetUp() override {
        Spawn();
        rig = Instantiate("Cameras/CarCamera")->Get<TolvexCarCamera>();
        rig->SetTarget(car);
        // Gives the rig time to take its place behind the car before a test measures from it.
        RunFrames(2);
    }

    // In the car's space, so a negative z means that the eye is behind the car wherever the car is
    // heading.
    Vec3 EyeFromCar() const { return car->Node().PointToLocal(rig->actualCamera->Node().Position()); }

    Ref<TolvexCarCamera> rig;
};

TEST_F(CarCamera, TheKeyCyclesThroughSixViewsOfTheMovingCar) {
    Build(R"({"position": [25, 0, 25], "BoxCollider": {"Size": 20}})");  // hides the car from the origin
    // The chase view comes last, so six presses lead through the other five modes and back to it.
    for (const Mode mode : {Mode::FPS, Mode::WHEEL, Mode::FIXED, Mode::CINEMATIC, Mode::TOP, Mode::TPS}) {
        Fingers::Strike({Key::C});
        Drive({.throttleInput = 0.6f}, 2);
        EXPECT_EQ(rig->cameraMode, mode);
        // A box around the front of the car. Testing for it catches a view that has the right mode
        // but looks elsewhere.
        const Bounds nose = Bounds::Around(car->Node().PointToWorld({0, 0.8f, 2}), Vec3(1.5f));
        EXPECT_TRUE(rig->actualCamera->Sees(nose)) << static_cast<int>(mode);
    }
}

TEST_F(CarCamera, LooksBackAtOnceAndWidensWithSpeed) {
    EXPECT_LT(EyeFromCar().z, -5);
    rig->SetLookBack(true);
    // One frame has to be enough: a smoothed turn would still show the eye behind the car here.
    RunFrames(1);
    EXPECT_GT(EyeFromCar().z, 5);

    rig->SetLookBack(false);
    Reach(155);
    EXPECT_LT(EyeFromCar().z, -5);
    EXPECT_NEAR(rig->actualCamera->FieldOfView, rig->TPSMaximumFOV, 0.5f);
}

TEST_F(CarCamera, AWallPullsTheChaseViewInAndEndsTheCinematicOne) {
    SceneObject& wall = Build(R"({"BoxCollider": {"Size": [40, 10, 0.2]}})");
    // The wall is 0.2 thick, so its near face is 3.9 behind the car. The eye has to stop at 3.7,
    // which keeps 0.2 between them.
    wall.SetPosition(kStart - kForward * 4.0f);
    RunFrames(3);
    EXPECT_NEAR(EyeFromCar().z, -3.7f, 0.01f);

    wall.SetPosition(kStart + kForward * 5.0f);
    rig->ChangeCamera(Mode::CINEMATIC);
    RunFor(2);
    EXPECT_EQ(rig->cameraMode, Mode::TPS);
}

TEST_F(CarCamera, OnlyAHardImpactFromTheSideOrFrontShakesIt) {
    const struct {
        // The normals stand for a light frontal knock, a heavy landing on the wheels and a heavy
        // frontal crash. The one that shakes comes last, so that its offset cannot leak into a
        // case that expects stillness.
        Vec3 normal;
        float speed;
        bool shakes;
    } cases[] = {{-kForward, 4, false}, {kUp, 20, false}, {-kForward, 20, true}};
    for (const auto& [normal, speed, shakes] : cases) {
        rig->Collision({.Points = {{Vec3(), normal}}, .RelativeVelocity = -normal * speed});
        RunFrames(5);
        EXPECT_EQ(Length(rig->pivot->LocalPosition()) > 0.01f, shakes) << speed;
    }
}

TEST_F(CarCamera, OutlivesTheCarItRidesInAndFallsBackWithoutAMount) {
    rig->ChangeCamera(Mode::FPS);
    RunFrames(2);
    // The rig now hangs below the car, so destroying the car would take the rig with it unless it
    // is let go in time. Spawn does that destroying, with DestroyNow.
    ASSERT_TRUE(rig->Node().IsUnder(car->Node()));
    car->canControl = false;
    Spawn();
    ASSERT_TRUE(rig);

    // The rig is still in the first-person mode here, and its mount is gone, so setting the target
    // has to choose the chase view instead.
    car->Node().GetInChildren<TolvexCarHoodCamera>()->RemoveNow();
    rig->SetTarget(car);
    EXPECT_EQ(rig->cameraMode, Mode::TPS);
    rig->ChangeCamera(Mode::TOP);
    rig->SetTarget(nullptr);
    // Passes if it gets through these frames without a target to look at.
    RunFrames(2);
}

TEST_F(CarCamera, TheSelectionOrbitRestsASecondAfterADrag) {
    auto& orbit = Make<TolvexCarCameraCarSelection>();
    orbit.target = car->Node();
    RunFor(1);
    EXPECT_NEAR(orbit.Node().EulerAngles().y, 125, 1);
    // The sideways 2 turns the orbit by 10, from 125 to 135, while the long vertical drag is held
    // at a pitch of 80.
    orbit.OnDrag({.Delta = {2, -100}});
    RunFor(0.9f);
    EXPECT_THAT(orbit.Node().EulerAngles(), IsNear(Vec3(80, 135, 0), 1));
    // Now 1.4 seconds have passed since the drag. The orbit has resumed and moved on, where at 0.9
    // it still stood at the dragged angle.
    RunFor(0.5f);
    EXPECT_GT(orbit.Node().EulerAngles().y, 170);
}

TEST_F(CarCamera, TheDragAreaOrbitsTheChaseViewOnlyWithTouchControls) {
    const char* area = R"({"Canvas": {}, "children": {"Area": {"Frame": {"Size": [400, 400]}, "Image": {},
                           "TolvexCarMobileUIDrag": {}}}})";
    const auto& hidden = *Build(area).GetInChildren<TolvexCarMobileUIDrag>(Inactive::Include);
    EXPECT_FALSE(hidden.Node().IsActive());
    hidden.Node().Parent()->Destroy();

    // Has to be set before the second build, because the area above was already inactive when it
    // was built, without a frame having run.
    TolvexCarSettings::Instance().mobileControllerEnabled = true;
    auto& drag = *Build(area).GetInChildren<TolvexCarMobileUIDrag>();
    RunFrames(1);
    const Vec2 stroke{150, -60};
    Fingers::Slide(Fingers::CenterOf(drag.Node()), stroke);
    EXPECT_TRUE(drag.isPressing);
    EXPECT_NEAR(rig->orbitX, stroke.x * rig->orbitXSpeed / 1000, 0.01f);
    // The vertical axis is reversed: a stroke of -60 raises orbitY.
    EXPECT_NEAR(rig->orbitY, -stroke.y * rig->orbitYSpeed / 1000, 0.01f);
    // The orbit values change at once, but the rig takes a while to swing round to them, measured
    // here as its yaw relative to the car.
    RunFor(0.5f);
    const float yaw = DeltaAngle(car->Node().EulerAngles().y, rig->Node().EulerAngles().y);
    EXPECT_NEAR(yaw, rig->orbitX, 0.5f);
    Fingers::Lift();
    EXPECT_FALSE(drag.isPressing);
}

TEST_F(CarCamera, TheLooserChaseJumpsBehindTheCarAndThenTrailsIt) {
    rig->SetEnabled(false);  // so that only the law under test moves it
    const auto behind = [&] { return car->Node().PointToWorld({0, 0, -rig->TPSDistance}) + kUp * rig->TPSHeight; };
    const auto looksAtTheCar = [&] {
        const Vec3 offset = car->Node().PointToWorld(rig->TPSOffset) - rig->Node().Position();
        return Angle(rig->Node().Forward(), offset) < 0.1f;
    };
    // The share of the remaining gap that one call closes.
    const float step = 3 * kFrame;

    // So far off that a single call has to put the camera in place without easing.
    rig->Node().SetPosition(kStart + Vec3(60, 10, 0));
    rig->TPS2();
    EXPECT_THAT(rig->Node().Position(), IsNear(behind(), 1e-3f));
    EXPECT_TRUE(looksAtTheCar());

    rig->Node().SetPosition(behind() + kRight * 10.0f);
    rig->TPS2();
    // Within reach it eases instead: with a kFrame of 1/60, step is 0.05 and the gap of 10 shrinks
    // to 9.5.
    EXPECT_NEAR(Distance(rig->Node().Position(), behind()), 10 * (1 - step), 1e-3f);

    // Under way it aims ahead of that, by a fifteenth of the speed.
    Reach(54);
    rig->Node().SetPosition(behind());
    rig->TPS2();
    const Vec3 moved = rig->Node().Position() - behind();
    // At 54 the aim lies 3.6 ahead, of which one call covers step. The length below has to match
    // this forward part, which rules out any drift to the side.
    EXPECT_NEAR(Dot(moved, car->Node().Forward()), car->speed / 15 * step, 1e-3f);
    EXPECT_NEAR(Length(moved), car->speed / 15 * step, 1e-3f);
    EXPECT_TRUE(looksAtTheCar());
}

using Accessories = CarCamera;

TEST_F(Accessories, AFarCarLosesItsSoundsUntilItComesBack) {
    // Without a target the rig stays where the loop puts it, so the distance to the car is exactly
    // the one in the table.
    rig->RemoveTarget();
    const SceneObject& sounds = *car->Node().Find("All Audio Sources");
    const struct {
        float distance;
        bool isHeard;
    } cases[] = {{60, true}, {150, false}, {500, false}, {10, true}};
    for (const auto [distance, isHeard] : cases) {
        rig->Node().SetPosition(kStart + kUp * distance);
        RunFrames(2);
        EXPECT_EQ(sounds.IsActive(), isHeard) << distance;
    }
}

TEST_F(Accessories, CalipersSteerWithoutSpinningAndArmsFollowTheTravel) {
    const std::vector<TolvexCarCaliper*> calipers = car->Node().GetAllInChildren<TolvexCarCaliper>();
    ASSERT_EQ(calipers.size(), 4u);
    const TolvexCarCaliper& caliper = **std::ranges::find_if(
        calipers, [&](const TolvexCarCaliper* each) { return each->wheelCollider == car->FrontLeftWheelCollider; });
    auto& arm = SceneObject::Create("Arm", &car->Node()).Add<TolvexCarSuspensionArm>();
    arm.wheelcollider = car->FrontLeftWheelCollider;
    arm.axis = TolvexCarSuspensionArm::Axis::Y;
    const auto* bumper = car->Node().Get<TolvexCarSuspensionBumper>();
    ASSERT_TRUE(bumper);
    EXPECT_EQ(bumper->rearRightWheel.wheelCollider.Get(), &car->RearRightWheelCollider->wheelCollider());
    // The bumper has found its wheel by itself and kept the suspension length it had at the start.
    EXPECT_EQ(bumper->rearRightWheel.defaultSuspensionDistance,
              car->RearRightWheelCollider->wheelCollider().SuspensionDistance);

    Drive({.throttleInput = 0.4f, .steerInput = 1}, 2);
    // Relative to the car, so that its own turning drops out. The y angle has to follow the
    // steering, while x stays at 0 although the wheel has been rolling for two seconds.
    const Vec3 angles = EulerAngles(Inverse(car->Node().Rotation()) * caliper.Node().Rotation());
    EXPECT_NEAR(angles.y, car->FrontLeftWheelCollider->wheelCollider().SteerAngle, 0.1f);
    EXPECT_NEAR(DeltaAngle(0, angles.x), 0, 0.1f);

    // Lifted clear of the ground, the wheels drop to the end of their travel and the arm has to go
    // down with them.
    car->Node().SetPosition(kStart + kUp * 5.0f);
    RunFrames(4);
    EXPECT_NEAR(arm.Node().LocalPosition().y, -0.07f, 0.005f);
}

TEST_F(Accessories, ABlobShadowLiesFlatAndTurnsOnlyWithTheHeading) {
    const SceneObject& shadow = SceneObject::Create("Shadow", &car->Node()).Add<TolvexCarShadowRotConst>().Node();
    // Keeps physics from righting the car before the shadow is compared.
    car->rigid()->IsKinematic = true;
    car->Node().SetRotation(Euler(12, 35, -20));
    RunFrames(1);
    // Of the car's rotation only the heading of 35 survives. The pitch and roll give way to the 90
    // degrees that lay the shadow flat.
    EXPECT_LT(Angle(shadow.Rotation(), Euler(90, 35, 0)), 0.01f);
}

}  // namespace
}  // namespace Ovyn
