/*
 * Puts a rigid box on four wheel colliders, steps the physics world and checks the pose, speed and
 * slip that come out. Torques, brakes and steering are plain fields on the wheels, so a test sets
 * them first, then runs for a time or until a condition holds, and reads the result last. A Cart
 * only refers to its scene objects, so the tests that loop over cases destroy its node before they
 * place the next one.
 */
#include "engine/physics/WheelCollider.h"

#include "PhysicsTest.h"
#include "engine/core/Random.h"

namespace Ovyn {
namespace {

constexpr float kTopSpeed = 240 / kKmhPerMps;
constexpr float kRadius = 0.35f;
constexpr float kTravel = 0.2f;

/// A box on four wheels, with its origin on the ground when it is at rest.
struct Cart {
    RigidBody& Body;
    std::vector<WheelCollider*> Wheels;

    explicit Cart(float mass = 1350, float travel = kTravel) : Body(SceneObject::Create("Cart").Add<RigidBody>()) {
        Body.Mass = mass;
        Body.SetCenterOfMass({0, 0.45f, 0.2f});
        auto& hull = Node().Add<BoxCollider>();
        hull.Center = {0, 0.8f, 0};
        hull.Size = {1.8f, 1.1f, 4.6f};
        // Front left, front right, rear left, rear right. Tests rely on this order when they steer
        // with wheels 0 and 1 and read slip at wheel 3.
        for (const Vec2& corner : {Vec2(-0.8f, 1.4f), Vec2(0.8f, 1.4f), Vec2(-0.8f, -1.4f), Vec2(0.8f, -1.4f)}) {
            auto& wheel = SceneObject::Create("Wheel", &Node()).Add<WheelCollider>();
            // The mount is half the travel above the wheel's resting centre: 0.35 + 0.1 = 0.45 m
            // for a travel of 0.2 m. The cart's origin therefore settles at height 0 only if the
            // springs rest at mid-travel.
            wheel.Node().SetLocalPosition({corner.x, kRadius + travel / 2, corner.y});
            wheel.Radius = kRadius;
            wheel.SuspensionDistance = travel;
            Wheels.push_back(&wheel);
        }
    }

    SceneObject& Node() const { return Body.Node(); }

    void Set(float WheelCollider::* field, float value) const {
        for (WheelCollider* wheel : Wheels) wheel->*field = value;
    }
};

using Wheels = PhysicsTest;

TEST(FrictionCurve, RisesToItsExtremumAndFallsToItsAsymptote) {
    const FrictionCurve curve{0.4f, 1, 0.8f, 0.5f, 2};
    // The last number, 2, scales the grip: the peak at slip 0.4 is 1 * 2, and from 0.8 on it stays
    // at 0.5 * 2. A slip of 0.6 is halfway between them, so 1.5. The sign of the slip makes no
    // difference.
    const Vec2 cases[] = {{0, 0}, {0.4f, 2}, {-0.4f, 2}, {0.6f, 1.5f}, {0.8f, 1}, {9, 1}};
    for (const Vec2& point : cases) EXPECT_NEAR(curve.Grip(point.x), point.y, 1e-5f) << point.x;
}

TEST_F(Wheels, ADroppedCartComesToRestAtTheTargetWhateverItsMassAndTravel) {
    AddGround();
    const struct {
        float mass, travel;
    } cases[] = {{1350, kTravel}, {700, kTravel}, {6000, kTravel}, {1350, 0.03f}, {1350, 0.4f}};
    for (const auto [mass, travel] : cases) {
        SCOPED_TRACE(fmt::format("{} kg, {} m", mass, travel));
        const Cart cart(mass, travel);
        cart.Node().SetPose({0, 0.5f, 0}, Euler(3, 0, 4));
        cart.Set(&WheelCollider::BrakeTorque, 3000);
        RunFor(8);

        // Gathers the wheel's positions over sixty frames, since a single reading could miss a
        // jitter about the right height.
        Bounds swept;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            swept.Include(cart.Wheels[0]->Node().Position());
        }
        EXPECT_LT(Length(swept.Size()), 1e-4f);
        EXPECT_NEAR(cart.Node().Position().y, 0, 2e-3f);
        EXPECT_LT(Angle(cart.Node().Up(), kUp), 0.1f);
        EXPECT_NEAR(cart.Wheels[0]->WorldPosition().y, kRadius, 2e-3f);
        cart.Node().DestroyNow();
    }
}

TEST_F(Wheels, ABrakedCartHoldsOnASlopeAndRollsAwayWhenReleased) {
    const Quat slope = Euler(15, 0, 0);
    AddGround().SetRotation(slope);
    for (const float heading : {90.0f, 40.0f, 180.0f, 0.0f}) {
        const Cart cart;
        cart.Node().SetRotation(slope * Euler(0, heading, 0));
        cart.Set(&WheelCollider::BrakeTorque, 2000);
        RunFor(4);
        const Vec3 parked = cart.Node().Position();
        RunFor(60, Time::kPhysicsStep);
        EXPECT_THAT(cart.Node().Position(), IsNear(parked, 0.01f)) << heading;

        cart.Set(&WheelCollider::BrakeTorque, 0);
        RunFor(2);
        // At 90 degrees the wheels point across the slope and cannot roll down it, so the cart
        // must stay even without brakes. Facing straight down, about 2.5 m/s² along the slope
        // gives some 5 m in 2 s, well past the limit.
        EXPECT_EQ(Distance(cart.Node().Position(), parked) > 2, heading != 90) << heading;
        cart.Node().DestroyNow();
    }
}

TEST_F(Wheels, ACartRunsStraightAtTopSpeedAcrossTriangles) {
    AddSheet("Road", {60, 4000}, 100);
    const Cart cart;
    cart.Node().SetPosition({0.3f, 0, -1900});
    cart.Set(&WheelCollider::MotorTorque, 500);
    ASSERT_TRUE(RunUntil([&] { return cart.Body.Velocity().z > kTopSpeed; }, 30));

    cart.Set(&WheelCollider::MotorTorque, 50);
    // One lifted wheel is enough, so a hop at the seam of two triangles fails the run even if the
    // cart lands well.
    const auto isAirborne = [&] { return !std::ranges::all_of(cart.Wheels, &WheelCollider::IsGrounded); };
    EXPECT_FALSE(RunUntil(isAirborne, 30));
    EXPECT_NEAR(cart.Body.Velocity().z, kTopSpeed, 1);
    EXPECT_NEAR(cart.Node().Position().x, 0.3f, 0.5f);
    EXPECT_NEAR(cart.Node().Position().y, 0, 0.01f);
}

TEST_F(Wheels, AWallWithoutThicknessStopsACartAtTopSpeed) {
    AddGround();
    AddSheet("Wall", {200, 20}, 8).SetPose({0, 0, 20}, Euler(-90, 0, 0));
    for (const float heading : {0.0f, 45.0f, 90.0f}) {
        // At 66.7 m/s a sixtieth of a second covers 1.1 m. Shifting the start by 0.3 m makes the
        // steps end at different distances from the wall, so a pass does not hang on one lucky
        // position.
        for (const float start : {0.0f, 0.3f, 0.6f, 0.9f, 1.2f}) {
            const Cart cart;
            cart.Node().SetPose({0, 0, start}, Euler(0, heading, 0));
            cart.Body.SetVelocity(kForward * kTopSpeed);
            EXPECT_FALSE(RunUntil([&] { return cart.Body.WorldCenterOfMass().z > 20; }, 1)) << heading << " " << start;
            cart.Node().DestroyNow();
        }
    }
}

TEST_F(Wheels, SlipHasTheSignsThatCounterSteeringReliesOn) {
    AddGround();
    const Cart cart;
    const GroundHit& ground = cart.Wheels[3]->Ground();
    cart.Set(&WheelCollider::MotorTorque, 3000);
    RunFor(0.2f);
    EXPECT_GT(ground.ForwardSlip, 0.5f);

    cart.Set(&WheelCollider::MotorTorque, 0);
    cart.Set(&WheelCollider::BrakeTorque, 50000);
    cart.Body.SetVelocity({10, 0, 20});
    // Long enough for the brakes to lock the wheels, too short for the slide to turn much from its
    // 10 to 20 direction, which the angle below depends on.
    RunFrames(4, Time::kPhysicsStep);
    EXPECT_EQ(cart.Wheels[3]->Rpm(), 0);
    EXPECT_FLOAT_EQ(ground.ForwardSlip, -1);
    EXPECT_NEAR(ground.SidewaysSlip, std::atan(0.5f), 0.05f);
    EXPECT_EQ(ground.Collider->Node().Name, "Ground");
}

TEST_F(Wheels, APositiveSteerAngleTurnsRight) {
    AddGround();
    const Cart cart;
    cart.Wheels[0]->SteerAngle = cart.Wheels[1]->SteerAngle = 20;
    cart.Set(&WheelCollider::MotorTorque, 100);
    RunFor(4);
    EXPECT_GT(cart.Node().Position().x, 1);
    EXPECT_GT(cart.Body.AngularVelocity().y, 0.2f);
}

TEST(WheelRun, RepeatsExactly) {
    const auto run = [] {
        World world;
        world.AddSystem<PhysicsSystem>();
        RandomStream random(7);
        SceneObject::Create("Ground").Add<BoxCollider>().Size = {400, 0.01f, 400};
        const Cart carts[2];
        // Faces the first cart from 12 m ahead, half a metre aside, so that driving forward can
        // bring the two into contact.
        carts[1].Node().SetPose({0.5f, 0, 12}, Euler(0, 180, 0));
        for (int frame = 0; frame < 600; ++frame) {
            for (const Cart& cart : carts) {
                cart.Set(&WheelCollider::MotorTorque, random.Range(0.0f, 900.0f));
                cart.Wheels[0]->SteerAngle = random.Range(-30.0f, 30.0f);
            }
            world.RunFrame(1.0f / 60);
        }
        return std::pair(carts[0].Node().Position(), carts[1].Node().Position());
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace Ovyn
