/*
 * Places props around a car and checks how they act on it: trailers that hitch and let go, a chase
 * camera that widens for a hitched trailer, a fuel station, hinged machines and a launcher. Most
 * steps change one thing, let the simulation run long enough to settle and then compare with a
 * value taken earlier. One test instead calls Reset on components by name, as an authoring step,
 * and looks at what it filled in.
 */
#include "engine/physics/Joint.h"
#include "engine/render/Light.h"
#include "engine/scene/Binding.h"
#include "game/vehicle/CarTest.h"
#include "game/vehicle/camera/CameraMounts.h"
#include "game/vehicle/camera/TolvexCarCamera.h"
#include "game/vehicle/damage/TolvexCarDetachablePart.h"
#include "game/vehicle/lights/TolvexCarControllerLight.h"
#include "game/vehicle/props/CrashProps.h"
#include "game/vehicle/props/TolvexCarTruckTrailer.h"
#include "game/vehicle/props/WeaponShooter.h"
#include "support/Fingers.h"

namespace Ovyn {
namespace {

using Props = CarTest;

TEST_F(Props, TheTrailerHitchesFollowsAndGoesDarkWhenLeft) {
    Spawn("Truck");
    // Nine units back is out of hitching range, so the truck has to reverse to its trailer. The
    // tests that want an immediate hitch use 6.75 instead.
    auto& trailer = *Place("Props/Trailer", kStart - kForward * 9.0f).Get<TolvexCarTruckTrailer>();
    const Light& brakeLamp = *trailer.Node().GetInChildren<Light>();
    EXPECT_LT(DriveUntil({.brakeInput = 1}, [&] { return trailer.attached; }), 5);
    EXPECT_EQ(car->attachedTrailer.Get(), &trailer);
    EXPECT_FALSE(trailer.legs->IsActive());

    Drive({.throttleInput = 0.8f}, 5);
    Drive({.throttleInput = 0.5f, .steerInput = 0.3f}, 6);
    EXPECT_GT(Distance(kStart, trailer.Node().Position()), 30);
    // The hitch must hold through the turn: the two origins stay between 6.4 and 7.6 units apart.
    EXPECT_NEAR(Distance(car->Node().Position(), trailer.Node().Position()), 7, 0.6f);
    EXPECT_LT(Angle(trailer.Node().Up(), kUp), 10);
    Drive({.brakeInput = 1}, 0.3f);
    EXPECT_GT(brakeLamp.Intensity, 0.9f);

    car->DetachTrailer();
    // Attaching again right after letting go must be refused. The brake is held during the next
    // frames, so the dark lamp also proves that the trailer no longer follows the truck's brakes.
    trailer.AttachTrailer(*car);
    Drive({.brakeInput = 1}, 0.1f);
    EXPECT_FALSE(trailer.attached);
    EXPECT_EQ(brakeLamp.Intensity, 0);
    // Letting go of a trailer that is already loose has to be accepted too.
    trailer.DetachTrailer();
}

TEST_F(Props, TheTrailerIsLetGoWhenItsTruckIsDestroyed) {
    Spawn("Truck");
    auto& trailer = *Place("Props/Trailer", kStart - kForward * 6.75f).Get<TolvexCarTruckTrailer>();
    ASSERT_TRUE(RunUntil([&] { return trailer.attached; }, 1));
    // The truck goes without a call to DetachTrailer, so the trailer has to notice by itself,
    // within four frames, that its truck is gone.
    car->Node().Destroy();
    RunFrames(4);
    EXPECT_TRUE(trailer.legs->IsActive());
    // The joint component stays on the trailer; with its motions all free it no longer holds
    // anything.
    EXPECT_TRUE(trailer.Node().Get<Joint>()->AllMotionsAre(JointMotion::Free));
}

TEST_F(Props, TheChaseViewFramesTheFollowedTrucksTrailerUntilItIsLetGoOrAnotherCarIsFollowed) {
    // Puts a truck at the given place with a trailer close enough behind it to hitch without
    // driving.
    const auto hitched = [&](const Vec3& at) {
        auto& truck = *Place("Player-Cars/Truck", at).Get<TolvexCarControllerV>();
        Place("Props/Trailer", at - kForward * 6.75f);
        return Ref(truck);
    };
    Spawn("Truck");
    auto& rig = *Instantiate("Cameras/CarCamera")->Get<TolvexCarCamera>();
    rig.SetTarget(car);
    RunFor(1);
    const std::pair view(rig.TPSDistance, rig.TPSHeight);
    // The comparison is exact, so returning to the plain view must restore the very same numbers
    // and not merely approach them.
    const auto isAsBefore = [&] { return std::pair(rig.TPSDistance, rig.TPSHeight) == view; };

    // A hitch on a truck that the camera does not follow must leave the view alone.
    const Ref<TolvexCarControllerV> other = hitched(kStart + kRight * 20.0f);
    RunFor(4);
    ASSERT_TRUE(other->attachedTrailer);
    EXPECT_TRUE(isAsBefore());

    Place("Props/Trailer", kStart - kForward * 6.75f);
    RunFor(4);
    ASSERT_TRUE(car->attachedTrailer);
    const float framed = rig.TPSDistance;
    EXPECT_GT(framed, view.first + 3);

    auto& sedan = *Place("Player-Cars/Sedan", kStart - kRight * 20.0f).Get<TolvexCarControllerV>();
    rig.SetTarget(&sedan);
    // No frame runs between SetTarget and this check, so the trailer framing must be dropped at
    // once. Going back to the truck may take time, hence the wait of four seconds below.
    EXPECT_TRUE(isAsBefore());
    rig.SetTarget(car);
    RunFor(4);
    EXPECT_NEAR(rig.TPSDistance, framed, 0.1f);

    car->DetachTrailer();
    RunFor(4);
    EXPECT_TRUE(isAsBefore());
}

TEST_F(Props, TheFuelStationFillsOnlyACarInsideIt) {
    Spawn();
    car->fuelTank = 0;
    Place("Props/FuelStation", kStart);
    RunFor(1);
    EXPECT_GE(car->fuelTank, 1.9f);
    // Also a car that burns no fuel is filled only to the brim.
    car->fuelTank = car->fuelTankCapacity - 1;
    // At the rate seen above, two seconds would add about 3.8 to a tank that lacks 1, so the fill
    // has to be capped at capacity.
    RunFor(2);
    EXPECT_EQ(car->fuelTank, car->fuelTankCapacity);

    car->fuelTank = 0;
    // Reaching this speed carries the car out of the station. The level is read only after that,
    // because the tank may still fill on the way out.
    Reach(60);
    const float filled = car->fuelTank;
    RunFor(1);
    EXPECT_EQ(car->fuelTank, filled);
}

TEST_F(Props, HammerPressAndShredderMoveOnTheirHinges) {
    const SceneObject& head = *Place("Props/Hammer", {0, 0, 0}, 30).Find("Head");
    const SceneObject& ram = *Place("Props/Press", {30, 0, 0}).Find("Ram");
    const SceneObject& drum = *Place("Props/Shredder", {60, 0, 0}).Find("Drum");
    // Gives the machines time to get into their steady motion before samples are taken.
    RunFor(15);
    Bounds swing;
    Bounds stroke;
    for (int i = 0; i < 400; ++i) {
        RunFrames(1);
        // Turning the down vector by the head's rotation gives the direction in which the pendulum
        // hangs, as a unit vector. A swing of 30 degrees to both sides would span 2 * sin(30) = 1
        // in x, so the test asks for more than that, with almost no movement out of the plane.
        swing.Include(head.LocalRotation() * -kUp);
        stroke.Include(ram.LocalPosition());
    }
    EXPECT_GT(swing.Size().x, 1);
    EXPECT_LT(swing.Size().z, 0.02f);
    EXPECT_THAT(head.LocalPosition(), IsNear(Vec3(0, 8.2f, 0), 0.15f));
    // The ram travels 3.6 units straight up and down; growth in x or z would mean that it strays
    // from its guide.
    EXPECT_THAT(stroke.Size(), IsNear(Vec3(0, 3.6f, 0), 0.3f));
    EXPECT_GT(drum.Get<RigidBody>()->AngularVelocity().x, 5);
    // The drum has to spin in place, so its position is held far more tightly than the hammer's.
    EXPECT_THAT(drum.LocalPosition(), IsNear(Vec3(0, 1.2f, 0), 0.01f));
}

TEST_F(Props, ResettingAPieceWhileAuthoringFillsInWhatItLacks) {
    Spawn();
    // Calls Reset by its name and fails the test if the component has no such method.
    const auto reset = [](Component& component) { EXPECT_TRUE(CallMethod(component, "Reset", {})); };
    const auto child = [&](const char* name, const Vec3& position) -> SceneObject& {
        SceneObject& object = SceneObject::Create(name, &car->Node());
        object.SetLocalPosition(position);
        return object;
    };

    // A hood mount hangs on the car without weighing on it.
    SceneObject& mount = child("Mount", {0, 1, 1});
    mount.Add<RigidBody>();
    auto& mountJoint = mount.Add<Joint>();
    auto& hood = mount.Add<TolvexCarHoodCamera>();
    // Cleared so that the check below can pass only if Reset itself connects the joint.
    mountJoint.ConnectedBody = nullptr;
    reset(hood);
    EXPECT_EQ(mountJoint.ConnectedBody.Get(), car->rigid());
    EXPECT_EQ(mountJoint.ConnectedMassScale, 0);

    // A lamp at the back turns to face out, and its lens glows plainly.
    SceneObject& lampObject = child("Lamp", {0.5f, 1, -2});
    lampObject.Add<Light>();
    auto& lamp = lampObject.Add<TolvexCarControllerLight>();
    lamp.emission.resize(2);
    lamp.emission[1].multiplier = 3;
    // The lamp sits at z = -2, behind the car's origin. Starting from no rotation, the half turn
    // expected below can come only from Reset.
    lampObject.SetLocalRotation(Quat());
    reset(lamp);
    EXPECT_LT(Angle(lampObject.LocalRotation(), Euler(0, 180, 0)), 0.01f);
    EXPECT_EQ(lamp.emission[1].multiplier, 1);

    // A part gets its centre of mass, a joint to the car and its collider.
    SceneObject& partObject = child("Flap", {0, 1, -2.2f});
    auto& box = partObject.Add<BoxCollider>();
    auto& part = partObject.Add<TolvexCarDetachablePart>();
    reset(part);
    ASSERT_TRUE(part.COM);
    EXPECT_EQ(part.COM->Parent(), &partObject);
    EXPECT_EQ(part.COM->Name, "COM");
    EXPECT_EQ(part.partCollider.Get(), &box);
    ASSERT_TRUE(partObject.Get<Joint>());
    EXPECT_EQ(partObject.Get<Joint>()->ConnectedBody.Get(), car->rigid());

    // A trailer gets its markers and folders, and its authored weight.
    auto& trailer = *Build(R"({"TolvexCarTruckTrailer": {}})").Get<TolvexCarTruckTrailer>();
    reset(trailer);
    ASSERT_TRUE(trailer.COM);
    EXPECT_EQ(trailer.COM->Name, "COM");
    EXPECT_TRUE(trailer.Node().Find("Wheel Models") && trailer.Node().Find("Wheel Colliders"));
    EXPECT_EQ(trailer.Node().Get<RigidBody>()->Mass, 5000);

    // An attach point becomes a trigger once, and a prop gets its hinge.
    auto& point = *Build(R"({"TolvexCarTrailerAttachPoint": {}})").Get<TolvexCarTrailerAttachPoint>();
    reset(point);
    // The second call must find the collider that the first one added and not add another.
    reset(point);
    EXPECT_EQ(point.Node().GetAll<BoxCollider>().size(), 1u);
    EXPECT_TRUE(point.Node().Get<BoxCollider>()->IsTrigger);
    auto& hammer = *Build(R"({"position": [3, 4, 5], "TolvexCarCrashHammer": {}})").Get<TolvexCarCrashHammer>();
    reset(hammer);
    ASSERT_TRUE(hammer.hingePoint);
    EXPECT_EQ(hammer.hingePoint->Name, "Hinge Point");
    // The new hinge point has to lie at the hammer's own world position, not at the origin.
    EXPECT_EQ(hammer.hingePoint->Position(), Vec3(3, 4, 5));
}

TEST_F(Props, TheLauncherFiresAtItsOwnPaceWhileThePointerIsHeld) {
    Build(R"({"position": [0, 50, 0], "WeaponShooter": {"ActiveWeapon": "."},
              "WeaponLauncher": {"projectile": "Scenery/Cone", "reloadTime": 0.4}})");
    // Waiting longer than the reload time makes the first shot ready when the pointer goes down.
    // Held for one second with a reload of 0.4, the launcher fires at about 0, 0.4 and 0.8
    // seconds, which makes three.
    RunFor(0.5f);
    Fingers::Press({10, 10});
    RunFor(1);
    const auto shots = Scenes::FindAll<RigidBody>();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_NEAR(shots[0]->Node().Position().z, 40, 2);
}

}  // namespace
}  // namespace Ovyn
