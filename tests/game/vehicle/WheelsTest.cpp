/*
 * Drives cars over asphalt and sand and checks what their wheels do: particles, skid marks,
 * punctures, camber and anti-lock braking. The skid mark managers and the ground materials are
 * shared by all cars in the scene, so the tests compare mark counts before and after a manoeuvre.
 * The mark buffer is also tested alone, without a car.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/vehicle/CarTest.h"
#include "game/vehicle/wheels/TolvexSkidmarksManager.h"

namespace Ovyn {
namespace {

using Wheels = CarTest;

TEST_F(Wheels, EachGroundHasItsOwnParticlesAndMarksAndSpikesPuncture) {
    Spawn();
    const TolvexCarControllerWheelCollider& wheel = *car->RearLeftWheelCollider;
    Reach(60);
    Drive({.handbrakeInput = 1}, 0.5f);
    EXPECT_TRUE(wheel.allWheelParticles[0]->Emitting);
    EXPECT_GT(TolvexSkidmarksManager::Instance()->skidmarks[0]->numMarks, 10);

    // Changes the ground under the moving car, so the wheel must notice the new material and
    // switch from the first set of particles and marks to the second.
    Scenes::FindFirst<MeshCollider>()->Material = Assets::Load<PhysicsMaterial>("Sand");
    Drive({.handbrakeInput = 1}, 0.5f);
    EXPECT_FALSE(wheel.allWheelParticles[0]->Emitting);
    EXPECT_TRUE(wheel.allWheelParticles[1]->Emitting);
    EXPECT_GT(TolvexSkidmarksManager::Instance()->skidmarks[1]->numMarks, 5);

    const float radius = wheel.wheelCollider().Radius;
    // Multiplying by (1, 0, 1) drops the car's height, which puts the strip on the ground six
    // units ahead.
    Place("Props/SpikeStrip", car->Node().Position() * Vec3(1, 0, 1) + kForward * 6.0f);
    Drive({.throttleInput = 1}, 2);
    // A puncture shrinks the wheel to 0.8 of its radius, and Inflate must restore the original
    // value exactly.
    EXPECT_FLOAT_EQ(wheel.wheelCollider().Radius, 0.8f * radius);
    car->RearLeftWheelCollider->Inflate();
    EXPECT_EQ(wheel.wheelCollider().Radius, radius);
}

TEST_F(Wheels, AModelLeansByTheCamberItHasNow) {
    Spawn();
    TolvexCarControllerWheelCollider& wheel = *car->FrontLeftWheelCollider;
    // Undoing the car's rotation leaves the axle's direction relative to the body, so body roll
    // does not count as camber.
    const auto axle = [&] { return Inverse(car->Node().Rotation()) * wheel.wheelModel->Rotation() * kRight; };
    // The last step goes down on purpose: if the lean were added up from frame to frame, it would
    // read 8 instead of 2.
    for (const float camber : {0.0f, 6.0f, 2.0f}) {
        wheel.camber = camber;
        RunFrames(1, frame);
        EXPECT_NEAR(Angle(axle(), kRight), camber, 0.1f) << camber;
    }
}

TEST_F(Wheels, SkidMarksSkipCloseSectionsAndGapsAndOverwriteTheOldest) {
    auto& marks = *Build(R"({"TolvexCarSkidmarks": {"maxMarks": 8}})").Get<TolvexCarSkidmarks>();
    int last = -1;
    // Passes on the index returned by the previous call, which is how marks link into one strip.
    const auto add = [&](float z) { return last = marks.AddSkidMark({5, 0, z}, kUp, 2.5f, 0.2f, last); };
    const auto segments = [&] {
        RunFrames(1);
        return marks.Node().Get<MeshRenderer>()->Mesh->VertexCount() / 4;
    };

    EXPECT_EQ(add(0), 0);
    EXPECT_EQ(add(0.5f), 1);
    // Only 0.3 from the mark at 0.5, so nothing is added and the old index comes back. At 0.83 the
    // distance is 0.33, which is enough.
    EXPECT_EQ(add(0.8f), 1);
    EXPECT_EQ(add(0.83f), 2);
    EXPECT_EQ(add(2.5f), 3);
    // The strip runs 0 to 0.5 and 0.5 to 0.83. The jump of 1.67 to the next mark is left open.
    EXPECT_EQ(segments(), 2);
    // Twenty more marks go round the eight slots more than once, so the early segments must vanish
    // from the mesh.
    for (float z = 3; z < 13; z += 0.5f) add(z);
    EXPECT_EQ(segments(), 6);
    marks.Clean();
    EXPECT_EQ(segments(), 0);
}

TEST_F(Wheels, TwoCarsOnTwoGroundsEachLayTheirOwnStrips) {
    // Sand beside the asphalt, just above it: one car on each.
    auto& sand = SceneObject::Create("Sand").Add<MeshCollider>();
    sand.Mesh = FloorMesh(400, 20);
    sand.Material = Assets::Load<PhysicsMaterial>("Sand");
    sand.Node().SetPosition(kStart + Vec3(-220, -0.01f, 0));
    auto& other = *Place("Player-Cars/Sedan", kStart - kRight * 30.0f).Get<TolvexCarControllerV>();
    Spawn();
    // Confirms that the wheels really stand on different grounds before their marks are compared.
    ASSERT_EQ(other.RearLeftWheelCollider->groundIndex(), 1);
    ASSERT_EQ(car->RearLeftWheelCollider->groundIndex(), 0);

    // Drive steers only the fixture's car, so the other one gets its inputs directly and moves
    // along while frames run.
    other.inputs = {.throttleInput = 1};
    Reach(60);
    const auto& marks = TolvexSkidmarksManager::Instance()->skidmarks;
    const int onAsphalt = marks[0]->numMarks;
    const int onSand = marks[1]->numMarks;
    other.inputs = {.handbrakeInput = 1};
    Drive({.steerInput = 1, .handbrakeInput = 1}, 1);
    EXPECT_GT(marks[0]->numMarks - onAsphalt, 25);
    EXPECT_GT(marks[1]->numMarks - onSand, 25);

    // A ground without marks lays nothing.
    for (const int ground : {3, 9}) {
        EXPECT_EQ(TolvexSkidmarksManager::Instance()->AddSkidMark({5, 0, 5}, kUp, 1, 0.2f, -1, ground), -1);
    }
}

TEST_F(Wheels, AntiLockBrakesLetALockingWheelTurnAgain) {
    for (const bool abs : {false, true}) {
        Spawn();
        car->ABS = abs;
        car->brakeTorque = 8000;  // as much as locks a wheel
        Reach(90);
        // One frame of braking passes before counting, so the brake torque is already applied in
        // the first frame that is sampled.
        Drive({.brakeInput = 1}, frame);
        const TolvexCarControllerWheelCollider& wheel = *car->FrontLeftWheelCollider;
        int released = 0;
        int locked = 0;
        bool hasActed = false;
        Drive({.brakeInput = 1}, 1, [&] {
            // Each comparison adds 0 or 1, so both counters end up as numbers of frames.
            released += wheel.wheelCollider().BrakeTorque == 0;
            locked += std::abs(wheel.wheelCollider().Rpm()) < 1;
            hasActed = hasActed || car->ABSAct;
        });
        // Of the second's 60 frames: without ABS the wheel stays locked, with it the brake lets go again and again.
        EXPECT_EQ(hasActed, abs);
        EXPECT_GT(abs ? released : locked, 40) << abs;
        EXPECT_LT(abs ? locked : released, 3) << abs;
    }
}

}  // namespace
}  // namespace Ovyn
