/*
 * Damages a car, repairs it and checks that shape, parts, wheels and lamps come back, then watches
 * lamps and exhaust while driving. Damage arrives through real collisions or through HitAt, which
 * calls the damage component directly. Dents are measured against the body mesh that SetUp stored
 * before the first hit. A repair may need several frames, so the tests let time pass before they
 * look at the result.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/vehicle/CarTest.h"
#include "game/vehicle/damage/TolvexCarDetachablePart.h"
#include "game/vehicle/lights/TolvexCarControllerExhaust.h"
#include "game/vehicle/lights/TolvexCarControllerLight.h"

namespace Ovyn {
namespace {

class Damage : public CarTest {
protected:
    void SetUp() override {
        // The car must exist first, because Piece searches below it.
        Spawn();
        bumper = Piece<TolvexCarDetachablePart>("BumperFront");
        // Keeps the undented mesh. The measure works because a dent gives the renderer a different
        // mesh; if this one were changed in place, DeepestDent would compare it with itself and
        // report 0.
        wholeBody = Piece<MeshRenderer>("Body")->Mesh;
    }

    template <class T>
    T* Piece(const char* name) const {
        // The name has to exist below the car, since the found node is used straight away. The
        // component may sit on a descendant of that node.
        return car->Node().FindBelow(name)->GetInChildren<T>();
    }

    float DeepestDent() const {
        const std::vector<Vec3>& now = Piece<MeshRenderer>("Body")->Mesh->Vertices();
        float deepest = 0;
        // Vertices are paired by index, so both meshes need the same count and order. The result
        // is the largest single shift, not a sum.
        for (size_t i = 0; i < now.size(); ++i) deepest = std::max(deepest, Distance(now[i], wholeBody->Vertices()[i]));
        return deepest;
    }

    void HitAt(const Vec3& point, float impulse) {
        // A test may hit the car before the damage component has been set up, so this does it on
        // demand and leaves an initialised one alone. The point is given in the car's own space
        // and converted to world space.
        if (!car->damage.carController) car->damage.Initialize(*car);
        car->damage.Hit(impulse, {car->Node().PointToWorld(point)});
    }

    // Belongs to the car from SetUp and is not renewed when a test calls Spawn again.
    Ref<TolvexCarDetachablePart> bumper;
    std::shared_ptr<Mesh> wholeBody;
};

TEST_F(Damage, AWallDentsBreaksAndTearsOffWhatTheRepairStationPutsBack) {
    Reach(90);
    SceneObject& wall = Build(R"({"BoxCollider": {"Size": [30, 4, 1], "Material": "Wall"}})");
    // At 90 km/h the car covers 25 m a second, so it meets a wall 10 m ahead well within the two
    // seconds that follow.
    wall.SetPosition(car->Node().Position() + kForward * 10.0f);
    Drive({}, 2);
    const auto lamps = car->Node().GetAllInChildren<TolvexCarControllerLight>();
    EXPECT_GT(DeepestDent(), 0.05f);
    EXPECT_LE(DeepestDent(), car->damage.maximumDamage + 1e-4f);
    EXPECT_TRUE(std::ranges::any_of(lamps, &TolvexCarControllerLight::broken));
    EXPECT_TRUE(bumper->broken);
    EXPECT_EQ(bumper->Node().Parent(), nullptr);

    // The station appears where the car stands, so no driving is needed to reach it.
    Place("Props/RepairStation", car->Node().Position());
    Drive({}, 6);
    EXPECT_TRUE(car->damage.repaired);
    // Compared exactly: the vertices have to return to their recorded places, not just close to
    // them.
    EXPECT_EQ(DeepestDent(), 0);
    EXPECT_TRUE(std::ranges::none_of(lamps, &TolvexCarControllerLight::broken));
    EXPECT_TRUE(bumper->Node().IsUnder(car->Node()) && bumper->Node().IsActive());
}

TEST_F(Damage, TheRepairStationMendsAFlatTyreOnACarThatWasNeverHit) {
    const TolvexCarControllerWheelCollider& wheel = *car->FrontLeftWheelCollider;
    const float radius = wheel.wheelCollider().Radius;
    // A visit with nothing to mend leaves nothing pending for the puncture that follows.
    Place("Props/RepairStation", car->Node().Position());
    RunFor(1);
    // The multiplication clears the height, which puts the strip on the ground 25 m ahead of the
    // car.
    Place("Props/SpikeStrip", car->Node().Position() * Vec3(1, 0, 1) + kForward * 25.0f);
    Drive({.throttleInput = 1}, 3);
    // The car is brought almost to rest so that it stays on the station placed next.
    DriveUntil({.brakeInput = 1}, [&] { return car->speed < 1; });
    EXPECT_TRUE(wheel.deflated);
    EXPECT_LT(wheel.wheelCollider().Radius, radius);

    Place("Props/RepairStation", car->Node().Position());
    Drive({}, 1);
    EXPECT_FALSE(wheel.deflated);
    EXPECT_EQ(wheel.wheelCollider().Radius, radius);
    EXPECT_TRUE(car->damage.repaired);
}

TEST_F(Damage, ALightKnockLeavesNothingAndADentStaysOnItsOwnCar) {
    HitAt({0.9f, 0.8f, 0}, 4999);
    RunFor(0.5f);
    EXPECT_TRUE(car->damage.repaired);

    HitAt({0.9f, 0.8f, -1.4f}, 30000);
    RunFor(1.2f);
    EXPECT_GT(DeepestDent(), 0.1f);
    Spawn();
    // The new body is compared with the first car's original mesh, so 0 shows that the dent did
    // not leak into the shape new cars start from.
    EXPECT_EQ(DeepestDent(), 0);
}

TEST_F(Damage, AOneFrameRepairLocksALostPartAtFullStrengthAndKeepsItShown) {
    car->damage.deformationMode = TolvexCarDamage::DeformationMode::Fast;
    const Vec3 place = bumper->Node().LocalPosition();
    HitAt({0, 0.4f, 2.3f}, 100000);
    ASSERT_TRUE(bumper->broken);
    // Gives the torn-off bumper time to move away, so that the repair has a real distance to undo.
    RunFor(1);

    car->Repair();
    RunFrames(1);
    EXPECT_TRUE(car->damage.repaired);
    EXPECT_FALSE(bumper->broken);
    EXPECT_EQ(bumper->strength, bumper->orgStrength);
    const Joint& joint = *bumper->Node().Get<Joint>();
    EXPECT_TRUE(joint.AllMotionsAre(JointMotion::Locked));
    EXPECT_EQ(joint.ConnectedMassScale, 0);

    // Five seconds of driving would reveal a late hiding of the lost part or a joint that gives
    // way after the repair.
    Drive({.throttleInput = 1}, 5);
    EXPECT_TRUE(bumper->Node().IsActive());
    EXPECT_THAT(bumper->Node().LocalPosition(), IsNear(place, 1e-5f));
}

TEST_F(Damage, ALooseHoodFlapsUpOnItsHinge) {
    TolvexCarDetachablePart& hood = *Piece<TolvexCarDetachablePart>("Hood");
    const Vec3 hinge = hood.Node().LocalPosition();
    // Just enough to pass the loose point if a collision costs five times its argument. With a
    // strength of 100 and a loose point of 50, for example, it would be 10.01, which takes off
    // 50.05.
    hood.OnCollision((hood.strength - static_cast<float>(hood.loosePoint)) / 5 + 0.01f);
    Reach(120);
    EXPECT_THAT(hood.Node().LocalPosition(), IsNear(hinge, 0.05f));
    // DeltaAngle makes the angle signed, so 350 degrees counts as -10. The position check above
    // shows that the hood turns without leaving its hinge.
    EXPECT_LT(DeltaAngle(0, hood.Node().LocalEulerAngles().x), -5);
}

TEST_F(Damage, AWheelPushedTooFarComesOffUntilARepair) {
    car->damage.wheelDamageMultiplier = 1;
    const TolvexCarControllerWheelCollider& wheel = *car->FrontLeftWheelCollider;
    const Vec3 place = wheel.Node().LocalPosition();
    HitAt(place, 100000);
    EXPECT_FALSE(wheel.Node().IsActive());
    EXPECT_TRUE(car->ESPBroken);
    // The path starts at the scene root, so the lost wheel lies there as an object of its own
    // while the car's wheel is inactive.
    EXPECT_NE(SceneObject::FindActive("/Pivot_WheelFrontLeft/Mesh Collider"), nullptr);

    RunFor(1.5f);
    car->Repair();
    ASSERT_TRUE(RunUntil([&] { return car->damage.repaired; }));
    EXPECT_TRUE(wheel.Node().IsActive() && wheel.wheelModel->IsActive());
    EXPECT_FALSE(car->ESPBroken);
    EXPECT_THAT(wheel.Node().LocalPosition(), IsNear(place, 0.002f));
}

TEST_F(Damage, AMeshSwappedAfterADentIsRecordedAfresh) {
    HitAt({0.9f, 0.8f, -1.4f}, 30000);
    RunFrames(3);
    // With a single vertex this mesh cannot match what was recorded for the old body, so the
    // second hit has to record it anew. The final check compares pointers: the repair must hand
    // back this very mesh.
    const auto swapped = std::make_shared<Mesh>(MeshData{.Vertices = {{0.9f, 0.8f, -1.4f}}});
    Piece<MeshRenderer>("Body")->Mesh = swapped;
    HitAt({0.9f, 0.8f, -1.4f}, 30000);
    car->Repair();
    ASSERT_TRUE(RunUntil([&] { return car->damage.repaired; }));
    EXPECT_EQ(Piece<MeshRenderer>("Body")->Mesh, swapped);
}

using Lamps = Damage;

TEST_F(Lamps, FollowBrakesGearAndIndicators) {
    const auto intensity = [&](const char* name) { return Piece<Light>(name)->Intensity; };
    EXPECT_NEAR(intensity("BrakeLightLeft"), 0.25f, 0.01f);
    EXPECT_EQ(intensity("ReverseLight"), 0);
    Reach(40);
    Drive({.brakeInput = 1}, 0.4f);
    EXPECT_NEAR(intensity("BrakeLightLeft"), 1, 0.01f);
    EXPECT_GT(Piece<MeshRenderer>("BrakeLamps")->SharedMaterial()->Emission.r, 1);
    // Holding the brake on past standstill selects reverse, which lights the lamp.
    Drive({.brakeInput = 1}, 3);
    EXPECT_NEAR(intensity("ReverseLight"), 1, 0.01f);

    car->RUZ_InputManager_OnIndicatorRight();
    // Samples fall at 0.25, 0.75 and 1.25 s, in the middle of half-second phases, so small timing
    // errors do not matter.
    for (const bool isLit : {true, false, true}) {
        RunFor(0.25f);
        EXPECT_EQ(intensity("IndicatorRearRight") > 0.5f, isLit);
        EXPECT_EQ(intensity("IndicatorRearLeft"), 0);
        RunFor(0.25f);
    }
}

TEST_F(Lamps, TheExhaustSmokesAtACrawlBackfiresOnceAndBurnsBlueUnderNitrous) {
    const TolvexCarControllerExhaust& exhaust = *Piece<TolvexCarControllerExhaust>("ExhaustLeft");
    const ParticleEmitter& smoke = *exhaust.Node().Get<ParticleEmitter>();
    EXPECT_TRUE(smoke.Emitting);

    DriveUntil({.throttleInput = 1}, [&] { return car->currentGear == 1 && car->engineRPM > 5350 && car->speed > 65; });
    EXPECT_FALSE(smoke.Emitting);
    float burning = 0;
    // Adds up the time during which the flame burns. One backfire gives about 0.5 s; a second of
    // the same length would give 1 and fail.
    Drive({}, 3, [&] { burning += exhaust.flame->Emitting ? frame : 0; });
    EXPECT_NEAR(burning, 0.5f, 0.05f);
    EXPECT_EQ(exhaust.flame->StartColor, exhaust.flameColor);

    Drive({.throttleInput = 1, .boostInput = 1}, 0.1f);
    EXPECT_TRUE(exhaust.flame->Emitting);
    EXPECT_EQ(exhaust.flame->StartColor, exhaust.boostFlameColor);
}

}  // namespace
}  // namespace Ovyn
