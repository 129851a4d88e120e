/*
 * Hinges a lid to a car and checks the joint while it is locked, loose and removed, and then as a
 * hitch between two bodies of equal mass. The fixture locks every motion of the hinge, so a test
 * that wants the lid to swing has to free its axis first. The car has no gravity, so whatever
 * changes its velocity must come from the test, a contact or a joint.
 */
#include "engine/physics/Joint.h"

#include "PhysicsTest.h"

namespace Ovyn {
namespace {

/// A weightless car with a lid that is hinged along x at its rear edge.
class Joints : public PhysicsTest {
protected:
    SceneObject& car = Build(R"({
        "RigidBody": {"Mass": 100, "UseGravity": false}, "BoxCollider": {},
        "children": {"Lid": {
            "position": [0, 0.4, 0.5], "RigidBody": {"Mass": 20}, "BoxCollider": {"Center": [0, 0, 1], "Size": [1, 0.1, 2]},
            "Joint": {"ConnectedBody": "..", "ConnectedMassScale": 0, "LowAngularXLimit": -10, "HighAngularXLimit": 40}
        }}})");
    RigidBody& body = *car.Get<RigidBody>();
    SceneObject& lid = car.Child(0);
    Joint& hinge = *lid.Get<Joint>();

    Joints() { hinge.SetAllMotions(JointMotion::Locked); }
    float LidAngle() const { return DeltaAngle(0, lid.LocalEulerAngles().x); }
};

TEST_F(Joints, ALockedPartRidesAlongAndItsContactsAreTheCars) {
    AddBox("Wall", {0, 0, 10}, {10, 10, 1});
    auto& toCar = car.Add<TouchLog>();
    body.SetVelocity({0, 0, 10});
    RunFor(0.3f);
    EXPECT_THAT(lid.Get<RigidBody>()->Velocity(), IsNear(Vec3(0, 0, 10), 0.01f));

    ASSERT_TRUE(RunUntil([&] { return !toCar.Hits.empty(); }, 1));
    // The lid reaches 2 m beyond the car's front and meets the wall first. The car's log is told,
    // and the contact's own collider is still the lid's.
    EXPECT_EQ(&toCar.Hits[0].Own->Node(), &lid);
    // Compared exactly: a locked part may not drift at all.
    EXPECT_EQ(lid.LocalPosition(), Vec3(0, 0.4f, 0.5f));
}

TEST_F(Joints, ALoosePartSwingsWithinItsLimitsWithoutPullingAndLocksBackInPlace) {
    RunFor(0.1f);
    hinge.AngularMotionX = JointMotion::Limited;
    body.SetVelocity({30, 0, 0});
    RunFor(2);
    // A positive angle about x turns the lid down, so its weight brings it to rest at the upper
    // limit.
    EXPECT_NEAR(LidAngle(), 40, 1);
    EXPECT_THAT(lid.LocalPosition(), IsNear(Vec3(0, 0.4f, 0.5f), 0.02f));
    // ConnectedMassScale is 0, so the swinging lid does not act back on the car.
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(30, 0, 0), 1e-3f));

    hinge.AngularMotionX = JointMotion::Locked;
    RunFor(0.1f);
    EXPECT_NEAR(LidAngle(), 0, 0.01f);
}

TEST_F(Joints, APartFallsOffWhenItsJointGoesAndOutlivesTheCar) {
    body.SetVelocity({5, 0, 0});
    RunFor(0.5f);
    hinge.RemoveNow();
    // Without this the lid would still be the car's child when the car is destroyed.
    lid.SetParent(nullptr);
    car.Destroy();
    RunFor(1);
    EXPECT_THAT(lid.Get<RigidBody>()->Velocity(), IsNear(Vec3(5, -9.81f, 0), 0.3f));
}

TEST_F(Joints, AHitchedBodySharesTheLoadAndSwingsRightRound) {
    RigidBody& trailer = AddCrate({0, 0, -3}, 100);
    trailer.UseGravity = false;
    auto& hitch = trailer.Node().Add<Joint>();
    hitch.ConnectedBody = body;
    // 3 m ahead of the trailer is the centre of the car.
    hitch.Anchor = {0, 0, 3};
    hitch.SetAllMotions(JointMotion::Locked);
    hitch.AngularMotionY = JointMotion::Free;
    body.AddForce({0, 0, 1000}, ForceMode::Impulse);
    RunFor(1);
    // 1000 shared by 100 and 100 kg gives 5 m/s; the lid adds nothing to the load.
    EXPECT_THAT(trailer.Velocity(), IsNear(Vec3(0, 0, 5), 0.1f));

    body.SetAngularVelocity({0, 2, 0});
    const auto isWrenched = [&] {
        return Distance(trailer.Node().PointToWorld(hitch.Anchor), car.Position()) > 0.05f ||
               Angle(trailer.Node().Up(), kUp) > 2;
    };
    // At 1.6 rad/s or more, 4 s take the car through over 6.28 rad, a full circle.
    EXPECT_FALSE(RunUntil(isWrenched, 4));
    EXPECT_NEAR(body.AngularVelocity().y, 1.6f, 0.2f);
}

}  // namespace
}  // namespace Ovyn
